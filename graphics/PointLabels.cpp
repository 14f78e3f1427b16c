/*
 * Formatting and colouring helpers for point labels: the number cut to a digit count, the
 * elevation with a blank for its decimal point, how far to shift that label left, and a palette
 * colour by height. DrawElevationLabel combines these: it sets the font in the height colour,
 * shifts left by the lead count times the width of "1", and lifts the text by its height.
 */
#include "graphics/PointLabels.h"

#include <cmath>

#include "base/Numbers.h"
#include "model/Palette.h"

namespace varn {
namespace {

using P = ProjectParameters;

constexpr int kMaxCutDigits = 5;
constexpr int kElevationBands = 15;
constexpr double kLargestStep = 1e9;

// Rounds half to even, a value beyond a billion to a billion of its sign.
std::int64_t RoundClamped(double value) {
  // NaN also ends up here, since the comparison is false; because NaN > 0 is false, it becomes
  // -1000000000.
  if (!(std::abs(value) < kLargestStep)) return value > 0 ? 1000000000 : -1000000000;
  return RoundToInt(value);
}

}  // namespace

std::string PointNumberText(std::int32_t number, int digits) {
  if (digits < 1) return {};
  if (digits > kMaxCutDigits) return std::to_string(number);
  std::int32_t modulus = 1;
  // With 3 digits the modulus is 1000: 12345 gives "345", and -12345 gives "-345" because % keeps
  // the sign.
  for (int i = 0; i < digits; ++i) modulus *= 10;
  return std::to_string(number % modulus);
}

std::string ElevationText(double z) {
  std::string text = FormatFixed(z, 2);
  for (char& c : text) {
    if (c == '.') c = ' ';
  }
  return text;
}

int ElevationLeadCharacters(double z) {
  const double size = std::abs(z);
  // For 123.45 whole is 5 and the lead is 3, the characters of "123"; for -5.2 the lead is 3 − 2 +
  // 1 = 2, the characters of "-5".
  const int whole = size < 10 ? 3 : size < 100 ? 4 : size < 1000 ? 5 : 6;
  return whole - 2 + (z < 0 ? 1 : 0);
}

Colour ElevationColour(double z, double zMin, double zMax) {
  // The step is one fifteenth of the range, at least 1: with zMin 100 and zMax 250 the step is 10,
  // so z 180 gives c = 8.
  std::int64_t step = RoundClamped((zMax - zMin) / kElevationBands);
  if (step < 1) step = 1;
  std::int64_t c = RoundClamped((z - zMin) / static_cast<double>(step));
  // Values just above the top band are wrapped down by one band count.
  if (c > kElevationBands) c -= kElevationBands;
  // An elevation far above the project's range would leave the palette.
  if (c > kElevationBands) c = kElevationBands;
  // Bands 0 and 1, and negative results from elevations below zMin, all become entry 2.
  if (c <= 1) c = 2;
  return kPalette16[static_cast<std::size_t>(c)];
}

FontSpec PointNumberFont(const ProjectParameters& parameters) {
  return {parameters.Text(P::kPointNumberFontName), parameters.raw.Get(P::kPointNumberFontSize),
          parameters.Flag(P::kPointNumberBold), parameters.Flag(P::kPointNumberItalic)};
}

FontSpec ElevationFont(const ProjectParameters& parameters) {
  return {parameters.Text(P::kElevationFontName), parameters.raw.Get(P::kElevationFontSize),
          parameters.Flag(P::kElevationBold), parameters.Flag(P::kElevationItalic)};
}

void DrawElevationLabel(Canvas& canvas, const FontSpec& font, double z, const ViewRecord& view,
                        ScreenPoint at) {
  canvas.SetFont(font, ElevationColour(z, view.ZMin, view.ZMax));
  const int left = at.x - ElevationLeadCharacters(z) * canvas.TextWidth("1");
  // The canvas places text by its top, so the label's foot is put on the row.
  canvas.Text({left, at.y - canvas.TextHeight()}, ElevationText(z));
}

}  // namespace varn
