#pragma once
// The project's display and editing settings: which entity kinds are drawn,
// label fonts and colours, text defaults, number formats, the pick box, the
// auto-save interval, the projection zone and the datum shift, the entity
// counters and the active layer. The family's programs keep them as one packed
// 1696-byte block and store it in the project file as it lies in memory. Only
// some of its bytes are understood here, so the block is kept whole and read
// through the fields below; every other byte goes back to the file unchanged.
//
// Booleans are one byte, 0 or 1; colours are Windows RGB values (red in the
// low byte) in 32-bit integers; strings are short strings in code page 1254.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/ArithmeticError.h"
#include "model/RawBlock.h"

namespace varn {

// A short string (a length byte, then `Capacity` places) at `Offset` of a block.
template <std::size_t Offset, int Capacity>
struct ShortStringField {};

struct ProjectParameters {
  static constexpr std::size_t kSize = 1696;

  static constexpr ShortStringField<0, 100> kProjectDirectory{};
  static constexpr RawField<std::int32_t, 101> kDrawingScale{};  // 1000 for 1:1000
  // Pixels, 0..16; also the number of the pick cursor.
  static constexpr RawField<std::int16_t, 105> kPickBoxSize{};
  static constexpr RawField<std::int16_t, 107> kPointNumberDigits{};
  static constexpr RawField<float, 113> kTextDisplayFactor{};
  static constexpr RawField<float, 138> kTextHeight{};  // mm
  static constexpr RawField<float, 142> kTextAngle{};   // degrees
  static constexpr ShortStringField<146, 20> kPointNumberFontName{};
  static constexpr ShortStringField<167, 20> kElevationFontName{};

  static constexpr RawField<std::uint8_t, 193> kDrawPointNumbers{};
  static constexpr RawField<std::uint8_t, 195> kDrawTexts{};
  static constexpr RawField<std::uint8_t, 196> kDrawSymbols{};
  static constexpr RawField<std::uint8_t, 197> kDrawElevations{};
  static constexpr RawField<std::uint8_t, 198> kDrawGrid{};
  static constexpr RawField<std::uint8_t, 199> kDrawContours{};
  static constexpr RawField<std::uint8_t, 200> kDrawTraversePoints{};
  static constexpr RawField<std::uint8_t, 201> kDrawTriangulationPoints{};

  // Name of the point-symbol library, without its extension.
  static constexpr ShortStringField<212, 8> kSymbolLibraryName{};
  // The organisation's address on printouts, four lines.
  static constexpr ShortStringField<221, 25> kAddressLine1{};
  static constexpr ShortStringField<247, 25> kAddressLine2{};
  static constexpr ShortStringField<273, 25> kAddressLine3{};
  static constexpr ShortStringField<299, 25> kAddressLine4{};

  // A row of 13 floats of which only a few are understood; see the repairs.
  static constexpr std::size_t kFloatRowLength = 13;
  template <std::size_t K>
  requires(K < kFloatRowLength) static constexpr RawField<float, 378 + 4 * K> kFloatRow{};
  static constexpr auto kBlastroRadius = kFloatRow<10>;  // mm

  static constexpr RawField<std::uint8_t, 430> kPointsFollowLayers{};
  static constexpr RawField<std::uint8_t, 432> kDashedContours{};
  // Decimals shown for coordinates of points, traverse and triangulation
  // points, and for elevations.
  static constexpr RawField<std::uint8_t, 433> kPointDecimals{};
  static constexpr RawField<std::uint8_t, 434> kTraverseDecimals{};
  static constexpr RawField<std::uint8_t, 435> kTriangulationDecimals{};
  static constexpr RawField<std::uint8_t, 436> kElevationDecimals{};
  static constexpr RawField<std::int16_t, 437> kDisplayOffset{};

  static constexpr RawField<std::uint8_t, 483> kDrawSheetIndex{};
  static constexpr RawField<std::uint8_t, 484> kDrawControlLines{};
  static constexpr RawField<std::uint8_t, 485> kFastHatching{};
  static constexpr RawField<std::uint8_t, 486> kDrawLines{};
  static constexpr RawField<std::uint8_t, 487> kDrawCircles{};
  static constexpr RawField<std::uint8_t, 488> kDrawArcs{};

  // Labels of traverse points: a circle with the number, the elevation above
  // or beside it, on their own layer.
  static constexpr RawField<float, 490> kTraverseLabelRadius{};
  static constexpr RawField<float, 494> kTraverseLabelNumberSize{};
  static constexpr RawField<float, 498> kTraverseLabelElevationSize{};
  static constexpr RawField<std::uint8_t, 502> kTraverseLabelLayer{};
  static constexpr RawField<std::uint8_t, 503> kTraverseLabelElevationAbove{};
  static constexpr RawField<std::uint8_t, 504> kDrawTraverseLabels{};

  // Label fonts: sizes in points, names, bold and italic.
  static constexpr RawField<std::uint8_t, 505> kPointNumberFontSize{};
  static constexpr RawField<std::uint8_t, 506> kTraverseFontSize{};
  static constexpr RawField<std::uint8_t, 507> kTriangulationFontSize{};
  static constexpr RawField<std::uint8_t, 508> kElevationFontSize{};
  static constexpr RawField<std::uint8_t, 509> kGridFontSize{};
  static constexpr ShortStringField<510, 20> kTraverseFontName{};
  static constexpr ShortStringField<531, 20> kTriangulationFontName{};
  static constexpr ShortStringField<552, 20> kGridFontName{};
  static constexpr RawField<std::uint8_t, 573> kPointNumberBold{};
  static constexpr RawField<std::uint8_t, 574> kPointNumberItalic{};
  static constexpr RawField<std::uint8_t, 575> kElevationBold{};
  static constexpr RawField<std::uint8_t, 576> kElevationItalic{};
  static constexpr RawField<std::uint8_t, 577> kTraverseBold{};
  static constexpr RawField<std::uint8_t, 578> kTraverseItalic{};
  static constexpr RawField<std::uint8_t, 579> kTriangulationBold{};
  static constexpr RawField<std::uint8_t, 580> kTriangulationItalic{};
  static constexpr RawField<std::uint8_t, 581> kGridBold{};
  static constexpr RawField<std::uint8_t, 582> kGridItalic{};

  static constexpr RawField<std::int32_t, 583> kBackgroundColour{};
  static constexpr RawField<std::int32_t, 587> kPointNumberColour{};
  static constexpr RawField<std::int32_t, 595> kTraverseColour{};
  static constexpr RawField<std::int32_t, 599> kTriangulationColour{};
  static constexpr RawField<std::int32_t, 603> kGridLabelColour{};
  static constexpr RawField<std::int32_t, 607> kThinContourColour{};
  static constexpr RawField<std::int32_t, 611> kIndexContourColour{};
  static constexpr RawField<std::int32_t, 615> kGridLineColour{};
  static constexpr RawField<std::int32_t, 619> kFenceColour{};
  static constexpr RawField<std::int32_t, 623> kSelectionColour{};

  static constexpr RawField<std::uint8_t, 627> kDrawBuildings{};
  static constexpr RawField<std::uint8_t, 628> kDrawParcels{};
  static constexpr RawField<std::uint8_t, 629> kDrawSlopes{};
  static constexpr RawField<std::uint8_t, 630> kDrawHatching{};
  static constexpr RawField<std::uint8_t, 631> kDrawLineSymbols{};
  static constexpr RawField<std::uint8_t, 632> kDrawStraightLines{};
  static constexpr RawField<std::uint8_t, 633> kDrawPolylines{};
  static constexpr RawField<std::uint8_t, 634> kClipHatching{};  // to its region
  static constexpr RawField<std::uint8_t, 635> kAutomaticHatchDirection{};
  static constexpr RawField<std::int32_t, 636> kHatchDirection{};
  static constexpr RawField<std::int32_t, 640> kParcelTextLayer{};
  static constexpr RawField<std::int32_t, 644> kAutoSaveMinutes{};  // 0 = off

  // "ROff" is a 6-byte real; see ROff().
  static constexpr std::size_t kROffOffset = 648;

  static constexpr RawField<std::uint8_t, 655> kShowLineThickness{};
  static constexpr RawField<std::uint8_t, 656> kFastText{};
  static constexpr RawField<std::int16_t, 657> kTextFontId{};  // in the project's font list
  static constexpr RawField<float, 659> kTextWidth{};
  static constexpr RawField<std::int32_t, 663> kEntityCounter{};
  static constexpr RawField<std::int32_t, 667> kMaxPointNumber{};
  // Status-bar questions are asked.
  static constexpr RawField<std::uint8_t, 671> kConfirmEnabled{};
  // 1..10; the dialog shows a larger value as 1.
  static constexpr RawField<std::uint8_t, 675> kSelectionLineWidth{};
  static constexpr RawField<double, 676> kGlobalZ{};
  // Not understood; the family's import of older projects stores 0 and 41.
  static constexpr RawField<std::uint8_t, 684> kLegacyValue684{};
  static constexpr RawField<std::uint8_t, 685> kLegacyValue685{};
  static constexpr ShortStringField<687, 58> kLogoFile{};
  // The third attribute given to imported building and slope regions.
  static constexpr RawField<std::int16_t, 768> kImportedRegionAttribute{};
  static constexpr RawField<std::int32_t, 770> kActiveLayer{};

  static constexpr RawField<std::uint8_t, 774> kDrawImages{};
  static constexpr RawField<std::uint8_t, 779> kDrawClothoids{};
  static constexpr RawField<std::uint8_t, 780> kDrawPointMarkers{};
  static constexpr RawField<std::uint8_t, 781> kBigCrossHair{};
  static constexpr RawField<std::uint8_t, 782> kMouseWheelActive{};
  static constexpr RawField<float, 783> kZoomFactor{};

  // Projection zone: false for 3-degree zones, true for 6-degree (UTM) zones.
  static constexpr RawField<std::uint8_t, 787> kSixDegreeZones{};
  // True for the International 1924 ellipsoid, false for GRS80.
  static constexpr RawField<std::uint8_t, 788> kInternationalEllipsoid{};
  // Degrees: 27, 30, 33, ...
  static constexpr RawField<std::int16_t, 789> kCentralMeridian{};
  static constexpr RawField<std::uint8_t, 795> kImagesCoverEachOther{};

  // Datum shift to WGS84.
  static constexpr RawField<double, 798> kDatumScaleDifference{};
  static constexpr RawField<double, 806> kDatumShiftX{};
  static constexpr RawField<double, 814> kDatumShiftY{};
  static constexpr RawField<double, 822> kDatumShiftZ{};
  static constexpr RawField<double, 830> kDatumRotationX{};
  static constexpr RawField<double, 838> kDatumRotationY{};
  static constexpr RawField<double, 846> kDatumRotationZ{};

  RawBlock<kSize> raw{};

  // The block of a project that is made here rather than read from a file.
  static ProjectParameters ForNewProject();

  template <std::size_t Offset>
  bool Flag(RawField<std::uint8_t, Offset> field) const {
    return raw.Get(field) != 0;
  }
  template <std::size_t Offset>
  void SetFlag(RawField<std::uint8_t, Offset> field, bool on) {
    raw.Set(field, on ? 1 : 0);
  }

  template <std::size_t Offset, int Capacity>
  std::string Text(ShortStringField<Offset, Capacity>) const {
    static_assert(Offset + Capacity + 1 <= kSize, "string outside the block");
    return ReadShortString(Offset, Capacity);
  }
  // Characters beyond the capacity are cut.
  template <std::size_t Offset, int Capacity>
  void SetText(ShortStringField<Offset, Capacity>, const std::string& text) {
    static_assert(Offset + Capacity + 1 <= kSize, "string outside the block");
    WriteShortString(Offset, Capacity, text);
  }

  // A short string given by its place, for code that walks a table of fields;
  // a string outside the block is a std::out_of_range error.
  std::string TextAt(std::size_t offset, int capacity) const;
  void SetTextAt(std::size_t offset, int capacity, const std::string& text);

  // The project directory as the program keeps it: a folder with its
  // trailing separator, where file dialogs open next.
  void SetProjectFolder(const std::filesystem::path& folder);

  double ROff() const;
  // Rounded to the nearest 6-byte real; beyond its range, ArithmeticError.
  void SetROff(double value);

  // Older version-5 projects hold values that later versions treat as unset
  // or out of range; these repairs run once the block has been read.
  void RepairAfterReading();
  // Limits that every opened project must keep, whatever wrote its block.
  void RepairOnOpening();

  static void Fields(auto& r, auto& io) { io(r.raw.bytes); }
  bool operator==(const ProjectParameters&) const = default;

 private:
  std::string ReadShortString(std::size_t offset, int capacity) const;
  void WriteShortString(std::size_t offset, int capacity, const std::string& text);
};

// The central meridians offered for the projection zone, every 3 degrees from
// 27, and their places in that list.
constexpr int kFirstCentralMeridian = 27;
constexpr int CentralMeridianIndex(int meridian) {
  return (meridian - kFirstCentralMeridian) / 3;
}
constexpr std::int16_t CentralMeridianAt(int index) {
  return static_cast<std::int16_t>(kFirstCentralMeridian + 3 * index);
}

}  // namespace varn
