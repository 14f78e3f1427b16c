#include "contours/ContourEntries.h"

#include <optional>

#include "base/Numbers.h"

namespace varn {
namespace {

constexpr int kBadStart = 28;
constexpr int kBadEnd = 29;
constexpr int kBadInterval = 30;
constexpr int kZeroInterval = 31;
constexpr int kBadLabelSpacing = 32;
constexpr int kBadLabelEvery = 33;
constexpr int kBadLabelSize = 34;

}  // namespace

ContourEntryTexts ShowContourEntries(const ContourSettings& settings) {
  return {FormatFixed(settings.StartLevel, 2),      FormatFixed(settings.EndLevel, 2),
          FormatFixed(settings.ContourInterval, 2), FormatFixed(settings.LabelSpacing, 2),
          std::to_string(settings.LabelEvery),      FormatFixed(settings.LabelTextSize, 2)};
}

std::variant<ContourEntries, int> ValidateContourEntries(const ContourEntryTexts& texts) {
  const std::optional<double> start = ParseReal(texts[0]);
  if (!start) return kBadStart;
  const std::optional<double> end = ParseReal(texts[1]);
  if (!end) return kBadEnd;
  const std::optional<double> interval = ParseReal(texts[2]);
  if (!interval) return kBadInterval;
  if (*interval <= 0) return kZeroInterval;
  const std::optional<double> labelSpacing = ParseReal(texts[3]);
  if (!labelSpacing) return kBadLabelSpacing;
  const std::optional<std::int32_t> labelEvery = ParseInteger(texts[4]);
  if (!labelEvery) return kBadLabelEvery;
  const std::optional<double> labelSize = ParseReal(texts[5]);
  if (!labelSize) return kBadLabelSize;
  return ContourEntries{*start, *end, *interval, *labelSpacing, *labelEvery, *labelSize};
}

void ApplyContourEntries(const ContourEntries& entries, ContourSettings& settings) {
  settings.StartLevel = entries.startLevel;
  settings.EndLevel = entries.endLevel;
  settings.ContourInterval = entries.interval;
  settings.StoredInterval = entries.interval;
  settings.LabelSpacing = entries.labelSpacing;
  settings.LabelEvery = entries.labelEvery;
  settings.LabelTextSize = entries.labelTextSize;
}

std::optional<int> TakeContourEntries(const ContourEntryTexts& texts, ContourSettings& settings) {
  const auto checked = ValidateContourEntries(texts);
  if (const int* message = std::get_if<int>(&checked)) return *message;
  ApplyContourEntries(std::get<ContourEntries>(checked), settings);
  return std::nullopt;
}

}  // namespace varn
