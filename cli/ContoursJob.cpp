#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "base/Paths.h"
#include "cli/Jobs.h"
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

constexpr struct {
  std::string_view name;
  std::string_view number;
  int method;
} kMethods[] = {
    {"polynomial", "1", 1}, {"spline", "2", 2}, {"control", "3", 3}, {"dspline", "4", 4}};

// The options in the order of the dialog's entries.
constexpr std::string_view kEntryOptions[] = {"--start",         "--end",         "--interval",
                                              "--label-spacing", "--label-every", "--label-size"};

std::optional<int> MethodOf(std::string_view text) {
  for (const auto& m : kMethods) {
    if (text == m.name || text == m.number) return m.method;
  }
  return std::nullopt;
}

std::optional<std::size_t> EntryOf(std::string_view option) {
  for (std::size_t i = 0; i < std::size(kEntryOptions); ++i) {
    if (option == kEntryOptions[i]) return i;
  }
  return std::nullopt;
}

}  // namespace

// Writes the contour file as the contour command does when its dialog is
// confirmed with the given entries; the entries not given keep the values the
// dialog would show.
int ContoursJob(Args allArgs) {
  std::vector<std::string_view> kept(allArgs.begin(), allArgs.end());
  const bool force = std::erase(kept, std::string_view("--force")) > 0;
  const Args args(kept);
  if (args.empty()) {
    std::cerr << kUsageText;
    return kUsage;
  }
  std::optional<int> method;
  std::optional<std::string> entries[std::size(kEntryOptions)];
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) {
      std::cerr << kUsageText;
      return kUsage;
    }
    if (args[i] == "--method") {
      method = MethodOf(args[i + 1]);
      if (!method) {
        std::cerr << kUsageText;
        return kUsage;
      }
    } else if (const std::optional<std::size_t> entry = EntryOf(args[i])) {
      entries[*entry] = std::string(args[i + 1]);
    } else {
      std::cerr << kUsageText;
      return kUsage;
    }
  }
  if (!method) {
    std::cerr << kUsageText;
    return kUsage;
  }
  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, args[0])) return kFailed;
  ContourEntryTexts texts = ShowContourEntries(session.contours);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (entries[i]) texts[i] = *entries[i];
  }
  const auto checked = ValidateContourEntries(texts);
  if (const int* message = std::get_if<int>(&checked)) {
    std::cerr << TerrainMessage(*message) << '\n';
    return kUsage;
  }
  RefreshElevationRange(session.contours, session.tin);
  ApplyContourEntries(std::get<ContourEntries>(checked), session.contours);
  if (const double levels = ContourLevelCount(session); levels > kLevelsWithoutQuestion && !force) {
    std::cerr << TooManyLevelsText(levels) << " (--force ile yine de çizilir)\n";
    return kFailed;
  }
  try {
    const ContourRunSummary summary = GenerateContours(session, *method);
    std::cout << "{\"contourFile\": \"" << WithExtension(session.projectPath, ".MUN5").string()
              << "\", \"method\": " << *method << ", \"levels\": " << summary.levels
              << ", \"contours\": " << summary.contours << "}\n";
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
