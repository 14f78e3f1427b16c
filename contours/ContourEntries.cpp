/*
 * Formats the contour settings into the dialog's six texts and turns edited texts back into
 * settings. The texts are parsed in page order, and the first failure decides the terrain message,
 * so later texts are not examined. The settings change only when all six texts are valid.
 */
#include "contours/ContourEntries.h"

#include <optional>

#include "base/Numbers.h"

namespace varn {
ContourEntryTexts ShowContourEntries(const ContourSettings& settings) {
  // The order matches ContourEntryTexts, which ValidateContourEntries reads by position.
  return {FormatFixed(settings.StartLevel, 2),      FormatFixed(settings.EndLevel, 2),
          FormatFixed(settings.ContourInterval, 2), FormatFixed(settings.LabelSpacing, 2),
          std::to_string(settings.LabelEvery),      FormatFixed(settings.LabelTextSize, 2)};
}

std::variant<ContourEntries, Terrain> ValidateContourEntries(const ContourEntryTexts& texts) {
  const std::optional<double> start = ParseReal(texts[0]);
  if (!start) return Terrain::kBadStart;
  const std::optional<double> end = ParseReal(texts[1]);
  if (!end) return Terrain::kBadEnd;
  const std::optional<double> interval = ParseReal(texts[2]);
  if (!interval) return Terrain::kBadInterval;
  // This check comes after parsing has succeeded, so a text that is not a number gets
  // kBadInterval, while 0 or -1 gets kZeroInterval.
  if (*interval <= 0) return Terrain::kZeroInterval;
  const std::optional<double> labelSpacing = ParseReal(texts[3]);
  if (!labelSpacing) return Terrain::kBadLabelSpacing;
  const std::optional<std::int32_t> labelEvery = ParseInteger(texts[4]);
  if (!labelEvery) return Terrain::kBadLabelEvery;
  const std::optional<double> labelSize = ParseReal(texts[5]);
  if (!labelSize) return Terrain::kBadLabelSize;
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

std::optional<Terrain> TakeContourEntries(const ContourEntryTexts& texts,
                                          ContourSettings& settings) {
  const auto checked = ValidateContourEntries(texts);
  // On a message the settings stay untouched; ApplyContourEntries is reached only with all six
  // values parsed.
  if (const Terrain* message = std::get_if<Terrain>(&checked)) return *message;
  ApplyContourEntries(std::get<ContourEntries>(checked), settings);
  return std::nullopt;
}

}  // namespace varn
