/*
 * Runs contour generation for a project from the command line as the contour dialog would. The
 * method comes from --method. The dialog's entry texts start from the project's settings, are
 * overwritten by any options given, and are then taken back into the settings. A bad method or bad
 * entries print usage or the message and return kUsage. Too many levels without --force, a project
 * that cannot be opened or a failed run return kFailed. On success one JSON line gives the contour
 * file, method, level count and contour count.
 */
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QJsonObject>

#include "base/Paths.h"
#include "cli/JobPort.h"
#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "cli/JsonOutput.h"
#include "commands/ContourCommands.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "contours/ContourEntries.h"
#include "contours/ElevationRange.h"
#include "messages/Catalogues.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText =
    "kullanım: varn-cli contours PROJE --method control|polynomial|spline|dspline (veya 3|1|2|4)\n"
    "          [--interval D] [--start Z] [--end Z] [--label-spacing M] [--label-every K]\n"
    "          [--label-size MM] [--force]   (--force: 100000 seviyeden fazlası da çizilir)\n";

// Each method can be named by its word or its number; MethodOf accepts either, so "spline" and "2"
// both give 2.
constexpr struct {
  std::string_view name;
  std::string_view number;
  int method;
} kMethods[] = {
    {"polynomial", "1", 1}, {"spline", "2", 2}, {"control", "3", 3}, {"dspline", "4", 4}};

// The method, then the options in the order of the dialog's entries; other
// options follow them.
constexpr JobOption kOptions[] = {{"method"},     {"start"},         {"end"},
                                  {"interval"},   {"label-spacing"}, {"label-every"},
                                  {"label-size"}, {"force", false}};
// kOptions[kFirstEntryOption + i] is the option for entry text i, so the assert keeps every entry
// of ContourEntryTexts reachable by an option.
constexpr std::size_t kFirstEntryOption = 1;
static_assert(std::size(kOptions) - kFirstEntryOption >= std::tuple_size_v<ContourEntryTexts>);

std::optional<int> MethodOf(std::string_view text) {
  for (const auto& m : kMethods) {
    if (text == m.name || text == m.number) return m.method;
  }
  return std::nullopt;
}

}  // namespace

// Writes the contour file as the contour command does when its dialog is
// confirmed with the given entries; the entries not given keep the values the
// dialog would show.
int ContoursJob(Args args) {
  const std::optional<JobWords> words = JobWords::Parse(args, kOptions, 1, 1);
  const std::optional<std::string> methodText = words ? words->Value("method") : std::nullopt;
  const std::optional<int> method = methodText ? MethodOf(*methodText) : std::nullopt;
  if (!method) {
    std::cerr << kUsageText;
    return kUsage;
  }
  JobPort port;
  Session session(port);
  if (!OpenProjectForJob(session, words->File(0))) return kFailed;
  ContourEntryTexts texts = ShowContourEntries(session.contours);
  // Only options actually given replace an entry; with just --interval 2, only the interval text
  // changes and the rest stay as the dialog would show them.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (const auto given = words->Value(kOptions[kFirstEntryOption + i].name)) texts[i] = *given;
  }
  RefreshElevationRange(session.contours, session.tin);
  if (const std::optional<Terrain> message = TakeContourEntries(texts, session.contours)) {
    std::cerr << TerrainMessage(*message) << '\n';
    return kUsage;
  }
  // The level count is checked after the entries are taken; above kLevelsWithoutQuestion the job
  // stops unless --force is given.
  if (const double levels = ContourLevelCount(session);
      levels > kLevelsWithoutQuestion && !words->Has("force")) {
    std::cerr << TooManyLevelsText(levels) << " (--force ile yine de çizilir)\n";
    return kFailed;
  }
  try {
    const ContourRunSummary summary = GenerateContours(session, *method);
    // The contour file sits beside the project, with the .MUN5 extension.
    const std::string contourFile = WithExtension(session.projectPath, ".MUN5").string();
    PrintJson(std::cout,
              {{"contourFile", QString::fromStdString(contourFile)},
               {"method", *method},
               {"levels", summary.levels},
               {"contours", summary.contours}},
              JsonLayout::Line);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return kFailed;
  } catch (const std::exception& error) {
    // A TIN whose records point nowhere; whatever stopped the run, the old
    // contour file is still in place.
    std::cerr << "Münhani oluşturma işlemi yarıda kaldı; üçgen bilgileri bozuk olabilir ("
              << error.what() << "). Eski münhani dosyası korundu.\n";
    return kFailed;
  }
  return kDone;
}

}  // namespace varn::cli
