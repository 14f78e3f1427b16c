#include "model/ProjectParameters.h"

#include <algorithm>
#include <stdexcept>

#include "base/Real48.h"

namespace varn {
namespace {

using P = ProjectParameters;

constexpr std::int16_t kDefaultPickBoxSize = 5;
constexpr float kDefaultTextHeight = 2.0f;
constexpr std::int16_t kDefaultTextFontId = 1;  // the built-in vector font
constexpr float kDefaultZoomFactor = 1.2f;

template <class... Fields>
void SetEach(P& p, auto value, Fields... fields) {
  (p.raw.Set(fields, value), ...);
}
template <class... Fields>
void SetEachText(P& p, const std::string& text, Fields... fields) {
  (p.SetText(fields, text), ...);
}
template <class... Fields>
void SwitchOn(P& p, Fields... switches) {
  (p.SetFlag(switches, true), ...);
}

}  // namespace

// A new project starts from the values the family's programs fall back on when
// a setting is missing, plus the repair values for the settings that must not
// stay zero:
// - scale 1:1000, with the text display factor 1000 / scale = 1;
// - pick box 5 pixels, zoom factor 1.2, central meridian 27, mouse wheel on,
//   status-bar questions on, selection lines 1 pixel wide;
// - texts 2 mm high and 2 mm wide in the built-in vector font;
// - label fonts Arial at 8 points, neither bold nor italic, the point-number
//   and elevation labels included; colours as the family's defaults;
// - every kind of entity drawn, except the coordinate grid, the contours, the
//   control lines and the map-sheet index, which are overlays the user asks
//   for; hatching clipped to its region;
// - parcel texts on layer 2, new entities on layer 1, "ROff" 2.0, no auto-save.
ProjectParameters ProjectParameters::ForNewProject() {
  ProjectParameters p;
  p.raw.Set(kDrawingScale, 1000);
  p.raw.Set(kTextDisplayFactor, 1.0f);
  p.raw.Set(kPickBoxSize, kDefaultPickBoxSize);
  p.raw.Set(kZoomFactor, kDefaultZoomFactor);
  p.raw.Set(kCentralMeridian, static_cast<std::int16_t>(kFirstCentralMeridian));
  p.SetFlag(kMouseWheelActive, true);
  p.SetFlag(kConfirmEnabled, true);
  p.raw.Set(kSelectionLineWidth, 1);

  p.raw.Set(kTextHeight, kDefaultTextHeight);
  p.raw.Set(kTextWidth, kDefaultTextHeight);
  p.raw.Set(kTextFontId, kDefaultTextFontId);

  SetEach(p, 8, kPointNumberFontSize, kTraverseFontSize, kTriangulationFontSize, kElevationFontSize,
          kGridFontSize);
  SetEachText(p, "Arial", kPointNumberFontName, kElevationFontName, kTraverseFontName,
              kTriangulationFontName, kGridFontName);
  p.raw.Set(kBackgroundColour, 0);
  p.raw.Set(kPointNumberColour, 65535);
  p.raw.Set(kTraverseColour, 255);
  p.raw.Set(kTriangulationColour, 16776960);
  p.raw.Set(kGridLabelColour, 16777215);
  p.raw.Set(kThinContourColour, 12632256);
  p.raw.Set(kIndexContourColour, 16777215);
  p.raw.Set(kGridLineColour, 8421504);
  p.raw.Set(kFenceColour, 255);
  p.raw.Set(kSelectionColour, 8421504);

  SwitchOn(p, kDrawPointNumbers, kDrawTexts, kDrawSymbols, kDrawElevations, kDrawTraversePoints,
           kDrawTriangulationPoints, kDrawLines, kDrawCircles, kDrawArcs, kDrawBuildings,
           kDrawParcels, kDrawSlopes, kDrawHatching, kDrawLineSymbols, kDrawStraightLines,
           kDrawPolylines, kClipHatching, kDrawImages, kDrawClothoids, kDrawPointMarkers);

  p.raw.Set(kParcelTextLayer, 2);
  p.raw.Set(kActiveLayer, 1);
  p.SetROff(2.0);
  return p;
}

std::string ProjectParameters::ReadShortString(std::size_t offset, int capacity) const {
  RecordReader reader(ByteView(raw.bytes).subspan(offset, static_cast<std::size_t>(capacity) + 1));
  std::string text;
  reader.ShortString(text, capacity);
  return text;
}

void ProjectParameters::WriteShortString(std::size_t offset, int capacity,
                                         const std::string& text) {
  Bytes field;
  RecordWriter writer(field);
  writer.ShortString(text, capacity);
  std::ranges::copy(field, raw.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::string ProjectParameters::TextAt(std::size_t offset, int capacity) const {
  if (capacity < 0 || offset + static_cast<std::size_t>(capacity) + 1 > kSize) {
    throw std::out_of_range("string outside the parameter block");
  }
  return ReadShortString(offset, capacity);
}

void ProjectParameters::SetTextAt(std::size_t offset, int capacity, const std::string& text) {
  if (capacity < 0 || offset + static_cast<std::size_t>(capacity) + 1 > kSize) {
    throw std::out_of_range("string outside the parameter block");
  }
  WriteShortString(offset, capacity, text);
}

void ProjectParameters::SetProjectFolder(const std::filesystem::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  SetText(kProjectDirectory, text);
}

double ProjectParameters::ROff() const {
  Real48Bytes stored{};
  std::copy_n(raw.bytes.begin() + kROffOffset, stored.size(), stored.begin());
  return DecodeReal48(stored);
}

void ProjectParameters::SetROff(double value) {
  std::ranges::copy(EncodeReal48(value), raw.bytes.begin() + kROffOffset);
}

void ProjectParameters::RepairAfterReading() {
  if (raw.Get(kTextFontId) < 1) raw.Set(kTextFontId, kDefaultTextFontId);
  // "Not above zero" also catches a NaN left by a damaged block.
  if (!(raw.Get(kTextHeight) > 0)) raw.Set(kTextHeight, kDefaultTextHeight);
  if (!(raw.Get(kTextWidth) > 0)) raw.Set(kTextWidth, raw.Get(kTextHeight));
  if (raw.Get(kFloatRow<1>) >= 1) raw.Set(kFloatRow<1>, 0.2f);
  if (raw.Get(kCentralMeridian) < 1) {
    raw.Set(kCentralMeridian, static_cast<std::int16_t>(kFirstCentralMeridian));
  }
  SetFlag(kMouseWheelActive, true);
}

void ProjectParameters::RepairOnOpening() {
  const std::int16_t pickBox = raw.Get(kPickBoxSize);
  if (pickBox < 0 || pickBox > 16) raw.Set(kPickBoxSize, kDefaultPickBoxSize);
  if (raw.Get(kFloatRow<8>) > 2) raw.Set(kFloatRow<8>, 1.0f);
  if (!(raw.Get(kZoomFactor) > 0)) raw.Set(kZoomFactor, kDefaultZoomFactor);
}

}  // namespace varn
