/*
 * Pure helpers behind each drawn contour: label decimals from the contour interval, dashing from
 * the level and scale, the label text, and the label's anchor and angle in a stretch.
 */
#include "graphics/ContourLabels.h"

#include <cmath>
#include <numbers>

#include "base/Numbers.h"

namespace varn {
namespace {

// The dash tolerance is ten times the label one, so a level of 100.005 counts as whole for dashing
// but still gets decimals in its label.
constexpr double kDashWholeTolerance = 0.01;
constexpr double kLabelWholeTolerance = 0.001;
constexpr int kLabelWidth = 4;
// A north-south stretch still needs a direction for its text.
constexpr double kVerticalStretch = 0.00001;

bool IsWhole(double level, double tolerance) {
  return std::abs(level - std::round(level)) <= tolerance;
}

bool DashedScale(std::int32_t drawingScale) {
  return drawingScale == 2000 || drawingScale == 5000;
}

}  // namespace

int LabelDecimals(double storedInterval) {
  // Example: interval 0.25 gives 25 hundredths, and since 25 is not a multiple of 10 the result is
  // 2. Interval 1.2 gives 20, so 1. Interval 2.0 gives 0, so 0.
  const double hundredths = std::round((storedInterval - Trunc(storedInterval)) * 100);
  if (hundredths == 0) return 0;
  return std::fmod(hundredths, 10) != 0 ? 2 : 1;
}

bool ContourDashed(double level, std::int32_t drawingScale) {
  if (!IsWhole(level, kDashWholeTolerance)) return true;
  // Example: at scale 2000, level 101 is dashed and 100 is not; 100.5 is dashed at any scale.
  return DashedScale(drawingScale) && std::fmod(std::round(level), 2) != 0;
}

std::string ContourLabelText(double level, int decimals) {
  return FormatFixed(level, IsWhole(level, kLabelWholeTolerance) ? 0 : decimals, kLabelWidth);
}

LabelPlacement PlaceContourLabel(WorldPoint start, WorldPoint end, double halfHeight) {
  // Of two ends on one easting the southern one anchors, so the text reads upward.
  const bool startFirst = start.y < end.y || (start.y == end.y && start.x <= end.x);
  const WorldPoint anchor = startFirst ? start : end;
  const WorldPoint far = startFirst ? end : start;
  double dy = far.y - anchor.y;
  if (dy == 0) dy = kVerticalStretch;
  const double dx = far.x - anchor.x;
  // The anchor is the western end, so dy is never negative, and a zero dy is replaced by a tiny
  // positive value. Adding 2π when dx < 0 maps atan's (-90°, 90°) onto [0, 90) or (270, 360).
  // Example: far end 10 east and 10 south gives -45°, stored as 315°.
  double a = std::atan(dx / dy);
  if (dy > 0 && dx < 0) a += 2 * std::numbers::pi;
  // Shifts the anchor by halfHeight across the stretch; a level stretch (a = 0) moves it
  // halfHeight south.
  const WorldPoint moved{anchor.y + std::sin(a) * halfHeight, anchor.x - std::cos(a) * halfHeight};
  return {moved, a * 180 / std::numbers::pi};
}

}  // namespace varn
