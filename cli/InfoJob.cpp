/*
 * Prints one indented JSON report of an opened project. Report gathers table counts, TIN figures
 * and counters from the Session, and two helpers scan the tables for counts that need a pass. The
 * status is 1 when the project cannot be opened.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <iostream>
#include <optional>

#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "cli/JsonOutput.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "terrain/VoidTriangle.h"

namespace varn::cli {
namespace {

int CountTexts(const Project& project) {
  int n = 0;
  // A text slot counts only when it tests true, so empty slots in the table are skipped.
  for (const auto& slot : project.TextTable.Records()) n += slot ? 1 : 0;
  return n;
}

// The void records that forcing edges leaves behind are cancelled too, but
// they were never triangles the user took out of the surface.
int CountCancelled(const TinStore& tin) {
  int n = 0;
  // A triangle counts only when it is cancelled and is not one of those void records.
  for (const TriangleRecord& t : tin.Triangles()) n += t.Cancelled() && !IsVoidTriangle(t) ? 1 : 0;
  return n;
}

QJsonObject Report(const Session& s) {
  const Project& p = s.project;
  const TinStore& tin = s.tin;
  QJsonObject report{
      {"points", p.PointTable.Count()},
      {"traversePoints", p.TraverseTable.Count()},
      {"triangulationPoints", p.TriangulationTable.Count()},
      {"lines", p.LineTable.Count()},
      {"texts", CountTexts(p)},
      {"regions", p.RegionTable.Count()},
      {"symbols", p.SymbolTable.Count()},
      {"elements", p.ElementTable.Count()},
      {"layers", p.LayerTable.Count()},
      {"triangles", tin.TriangleCount()},
      {"cancelledTriangles", CountCancelled(tin)},
      {"tinPointCount", tin.TinPointCount},
      {"namedPointsUsed", tin.NamedPointsUsed},
      {"contourFile", s.contours.ContoursAvailable},
      {"entityCounter", p.EntityCounter()},
      {"maxPointNumber", p.MaxPointNumber()},
      {"activeLayer", p.ActiveLayer()},
  };
  // For a TIN without triangles the range is JSON null; otherwise it is the array [smallest,
  // largest].
  report.insert("elevationRange", tin.TriangleCount() > 0
                                      ? QJsonValue(QJsonArray{tin.ElevationRange.smallest,
                                                              tin.ElevationRange.largest})
                                      : QJsonValue(QJsonValue::Null));
  return report;
}

}  // namespace

int InfoJob(Args args) {
  // Exactly one word, the project, and no options.
  const std::optional<JobWords> words = JobWords::Parse(args, {}, 1, 1);
  if (!words) {
    std::cerr << "kullanım: varn-cli info PROJE\n";
    return kUsage;
  }
  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, words->File(0))) return kFailed;
  // The indented layout puts one field on each line.
  PrintJson(std::cout, Report(session), JsonLayout::Report);
  return kDone;
}

}  // namespace varn::cli
