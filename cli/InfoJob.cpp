#include <iostream>
#include <sstream>

#include "base/Numbers.h"
#include "cli/Jobs.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "terrain/VoidTriangle.h"

namespace varn::cli {
namespace {

int CountTexts(const Project& project) {
  int n = 0;
  for (const auto& slot : project.TextTable.Records()) n += slot ? 1 : 0;
  return n;
}

// The void records that forcing edges leaves behind are cancelled too, but
// they were never triangles the user took out of the surface.
int CountCancelled(const TinStore& tin) {
  int n = 0;
  for (const TriangleRecord& t : tin.Triangles()) n += t.Cancelled() && !IsVoidTriangle(t) ? 1 : 0;
  return n;
}

std::string Json(const Session& s) {
  const Project& p = s.project;
  const TinStore& tin = s.tin;
  std::ostringstream out;
  out << "{\n"
      << "  \"points\": " << p.PointTable.Count() << ",\n"
      << "  \"traversePoints\": " << p.TraverseTable.Count() << ",\n"
      << "  \"triangulationPoints\": " << p.TriangulationTable.Count() << ",\n"
      << "  \"lines\": " << p.LineTable.Count() << ",\n"
      << "  \"texts\": " << CountTexts(p) << ",\n"
      << "  \"regions\": " << p.RegionTable.Count() << ",\n"
      << "  \"symbols\": " << p.SymbolTable.Count() << ",\n"
      << "  \"elements\": " << p.ElementTable.Count() << ",\n"
      << "  \"layers\": " << p.LayerTable.Count() << ",\n"
      << "  \"triangles\": " << tin.TriangleCount() << ",\n"
      << "  \"cancelledTriangles\": " << CountCancelled(tin) << ",\n"
      << "  \"tinPointCount\": " << tin.TinPointCount << ",\n"
      << "  \"namedPointsUsed\": " << (tin.NamedPointsUsed ? "true" : "false") << ",\n"
      << "  \"elevationRange\": ";
  if (tin.TriangleCount() > 0) {
    out << '[' << FormatShortest(tin.ElevationRange.smallest) << ", "
        << FormatShortest(tin.ElevationRange.largest) << ']';
  } else {
    out << "null";
  }
  out << ",\n"
      << "  \"contourFile\": " << (s.contours.ContoursAvailable ? "true" : "false") << ",\n"
      << "  \"entityCounter\": " << p.EntityCounter() << ",\n"
      << "  \"maxPointNumber\": " << p.MaxPointNumber() << ",\n"
      << "  \"activeLayer\": " << p.ActiveLayer() << "\n"
      << "}\n";
  return out.str();
}

}  // namespace

int InfoJob(Args args) {
  if (args.size() != 1) {
    std::cerr << "kullanım: varn-cli info PROJE\n";
    return kUsage;
  }
  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, args[0])) return kFailed;
  std::cout << Json(session);
  return kDone;
}

}  // namespace varn::cli
