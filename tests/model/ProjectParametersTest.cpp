/*
 * ProjectParameters is a fixed block of P::kSize bytes, read and written through typed field
 * descriptors that each carry a fixed offset. RawField holds little-endian numbers and
 * ShortStringField holds a length byte followed by single-byte letters. ROff is a six-byte real.
 * EncodeRecord and DecodeRecord copy the block to and from bytes unchanged. The tests write a
 * marker through each field and compare whole encodings, which proves each field's offset and
 * width. They then trace how RepairOnOpening and RepairAfterReading correct values, and check that
 * each repair changes only its own bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "base/ArithmeticError.h"
#include "base/Binary.h"
#include "base/Real48.h"
#include "model/ProjectParameters.h"

namespace varn {
namespace {

using P = ProjectParameters;

// Each width gets its own byte pattern, so a field written at the wrong offset, with the wrong
// width or in the wrong byte order shows up in the comparison.
template <class T>
T Marker() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return 0xA5;
  if constexpr (std::is_same_v<T, std::int16_t>) return 0x5AC3;
  if constexpr (std::is_same_v<T, std::int32_t>) return 0x5AC3E17B;
  if constexpr (std::is_same_v<T, float>) return -1234.5f;
  if constexpr (std::is_same_v<T, double>) return 12345.678;
}

// The marker written through the field must be the only thing in the encoded
// block, at the given offset.
template <class T, std::size_t Offset>
void ExpectAt(RawField<T, Offset> field, std::size_t offset) {
  // The comparison with an all-zero block requires a default-constructed block to encode as zeros.
  P p;
  p.raw.Set(field, Marker<T>());
  Bytes expected(P::kSize, 0);
  // StoreLE writes little-endian, so the expected block holds the marker in the block's own byte
  // order.
  StoreLE<T>(&expected[offset], Marker<T>());
  EXPECT_EQ(EncodeRecord(p), expected) << "field expected at " << offset;
}

// A short text is zero-padded; a long one is cut at the capacity; the bytes
// around the string are never touched.
template <std::size_t Offset, int Capacity>
void ExpectTextAt(ShortStringField<Offset, Capacity> field, std::size_t offset, int capacity) {
  // Every failure below is tagged with the offset being checked.
  SCOPED_TRACE(testing::Message() << "string expected at " << offset);
  P p;
  // The 0xEE filler reveals any byte the string writes outside its own place.
  p.raw.bytes.fill(0xEE);
  p.SetText(field, "Ağ");
  Bytes expected(p.raw.bytes.begin(), p.raw.bytes.end());
  // The string's place, a length byte plus capacity bytes, is zeroed first. The short text then
  // fills it as length 2, 'A', and the single byte 0xF0 for ğ.
  std::fill_n(&expected[offset], capacity + 1, 0);
  expected[offset] = 2;
  expected[offset + 1] = 'A';
  expected[offset + 2] = 0xF0;
  EXPECT_EQ(EncodeRecord(p), expected);
  EXPECT_EQ(p.Text(field), "Ağ");

  std::string longText;
  // Each "ş" is two bytes in UTF-8 but one byte in the block, so capacity + 3 letters overrun the
  // field by three.
  for (int i = 0; i < capacity + 3; ++i) longText += "ş";
  p.SetText(field, longText);
  const Bytes bytes = EncodeRecord(p);
  // The length byte stops at the capacity, and the last kept letter lands at offset + capacity.
  // The byte just past the place and the byte just before it keep the filler.
  EXPECT_EQ(bytes[offset], capacity);
  EXPECT_EQ(bytes[offset + capacity], 0xFE);
  EXPECT_EQ(bytes[offset + capacity + 1], 0xEE);
  if (offset > 0) {
    EXPECT_EQ(bytes[offset - 1], 0xEE);
  }
  // The text read back is the first capacity letters, which is 2 * capacity bytes of UTF-8.
  EXPECT_EQ(p.Text(field), longText.substr(0, 2 * capacity));
}

TEST(ProjectParametersLayout, EveryNamedFieldLiesAtItsOffset) {
  ExpectAt(P::kDrawingScale, 101);
  ExpectAt(P::kPickBoxSize, 105);
  ExpectAt(P::kPointNumberDigits, 107);
  ExpectAt(P::kTextDisplayFactor, 113);
  ExpectAt(P::kTextHeight, 138);
  ExpectAt(P::kTextAngle, 142);
  ExpectAt(P::kDrawPointNumbers, 193);
  ExpectAt(P::kDrawTexts, 195);
  ExpectAt(P::kDrawSymbols, 196);
  ExpectAt(P::kDrawElevations, 197);
  ExpectAt(P::kDrawGrid, 198);
  ExpectAt(P::kDrawContours, 199);
  ExpectAt(P::kDrawTraversePoints, 200);
  ExpectAt(P::kDrawTriangulationPoints, 201);
  // The lambda is invoked at once, expanding one ExpectAt for each element of the float row;
  // element K, a 4-byte float, lies at 378 + 4 * K.
  [&]<std::size_t... K>(std::index_sequence<K...>) {
    (ExpectAt(P::kFloatRow<K>, 378 + 4 * K), ...);
  }
  (std::make_index_sequence<P::kFloatRowLength>{});
  ExpectAt(P::kBlastroRadius, 418);
  ExpectAt(P::kPointsFollowLayers, 430);
  ExpectAt(P::kDashedContours, 432);
  ExpectAt(P::kPointDecimals, 433);
  ExpectAt(P::kTraverseDecimals, 434);
  ExpectAt(P::kTriangulationDecimals, 435);
  ExpectAt(P::kElevationDecimals, 436);
  ExpectAt(P::kDisplayOffset, 437);
  ExpectAt(P::kDrawSheetIndex, 483);
  ExpectAt(P::kDrawControlLines, 484);
  ExpectAt(P::kFastHatching, 485);
  ExpectAt(P::kDrawLines, 486);
  ExpectAt(P::kDrawCircles, 487);
  ExpectAt(P::kDrawArcs, 488);
  ExpectAt(P::kTraverseLabelRadius, 490);
  ExpectAt(P::kTraverseLabelNumberSize, 494);
  ExpectAt(P::kTraverseLabelElevationSize, 498);
  ExpectAt(P::kTraverseLabelLayer, 502);
  ExpectAt(P::kTraverseLabelElevationAbove, 503);
  ExpectAt(P::kDrawTraverseLabels, 504);
  ExpectAt(P::kPointNumberFontSize, 505);
  ExpectAt(P::kTraverseFontSize, 506);
  ExpectAt(P::kTriangulationFontSize, 507);
  ExpectAt(P::kElevationFontSize, 508);
  ExpectAt(P::kGridFontSize, 509);
  ExpectAt(P::kPointNumberBold, 573);
  ExpectAt(P::kPointNumberItalic, 574);
  ExpectAt(P::kElevationBold, 575);
  ExpectAt(P::kElevationItalic, 576);
  ExpectAt(P::kTraverseBold, 577);
  ExpectAt(P::kTraverseItalic, 578);
  ExpectAt(P::kTriangulationBold, 579);
  ExpectAt(P::kTriangulationItalic, 580);
  ExpectAt(P::kGridBold, 581);
  ExpectAt(P::kGridItalic, 582);
  ExpectAt(P::kBackgroundColour, 583);
  ExpectAt(P::kPointNumberColour, 587);
  ExpectAt(P::kTraverseColour, 595);
  ExpectAt(P::kTriangulationColour, 599);
  ExpectAt(P::kGridLabelColour, 603);
  ExpectAt(P::kThinContourColour, 607);
  ExpectAt(P::kIndexContourColour, 611);
  ExpectAt(P::kGridLineColour, 615);
  ExpectAt(P::kFenceColour, 619);
  ExpectAt(P::kSelectionColour, 623);
  ExpectAt(P::kDrawBuildings, 627);
  ExpectAt(P::kDrawParcels, 628);
  ExpectAt(P::kDrawSlopes, 629);
  ExpectAt(P::kDrawHatching, 630);
  ExpectAt(P::kDrawLineSymbols, 631);
  ExpectAt(P::kDrawStraightLines, 632);
  ExpectAt(P::kDrawPolylines, 633);
  ExpectAt(P::kClipHatching, 634);
  ExpectAt(P::kAutomaticHatchDirection, 635);
  ExpectAt(P::kHatchDirection, 636);
  ExpectAt(P::kParcelTextLayer, 640);
  ExpectAt(P::kAutoSaveMinutes, 644);
  ExpectAt(P::kShowLineThickness, 655);
  ExpectAt(P::kFastText, 656);
  ExpectAt(P::kTextFontId, 657);
  ExpectAt(P::kTextWidth, 659);
  ExpectAt(P::kEntityCounter, 663);
  ExpectAt(P::kMaxPointNumber, 667);
  ExpectAt(P::kConfirmEnabled, 671);
  ExpectAt(P::kSelectionLineWidth, 675);
  ExpectAt(P::kGlobalZ, 676);
  ExpectAt(P::kLegacyValue684, 684);
  ExpectAt(P::kLegacyValue685, 685);
  ExpectAt(P::kImportedRegionAttribute, 768);
  ExpectAt(P::kActiveLayer, 770);
  ExpectAt(P::kDrawImages, 774);
  ExpectAt(P::kDrawClothoids, 779);
  ExpectAt(P::kDrawPointMarkers, 780);
  ExpectAt(P::kBigCrossHair, 781);
  ExpectAt(P::kMouseWheelActive, 782);
  ExpectAt(P::kZoomFactor, 783);
  ExpectAt(P::kSixDegreeZones, 787);
  ExpectAt(P::kInternationalEllipsoid, 788);
  ExpectAt(P::kCentralMeridian, 789);
  ExpectAt(P::kImagesCoverEachOther, 795);
  ExpectAt(P::kDatumScaleDifference, 798);
  ExpectAt(P::kDatumShiftX, 806);
  ExpectAt(P::kDatumShiftY, 814);
  ExpectAt(P::kDatumShiftZ, 822);
  ExpectAt(P::kDatumRotationX, 830);
  ExpectAt(P::kDatumRotationY, 838);
  ExpectAt(P::kDatumRotationZ, 846);
}

TEST(ProjectParametersLayout, EveryStringLiesAtItsOffsetWithItsCapacity) {
  // The project directory at offset 0 holds 100 letters plus its length byte, 101 bytes, which is
  // why the drawing scale starts at 101.
  ExpectTextAt(P::kProjectDirectory, 0, 100);
  ExpectTextAt(P::kPointNumberFontName, 146, 20);
  ExpectTextAt(P::kElevationFontName, 167, 20);
  ExpectTextAt(P::kSymbolLibraryName, 212, 8);
  ExpectTextAt(P::kAddressLine1, 221, 25);
  ExpectTextAt(P::kAddressLine2, 247, 25);
  ExpectTextAt(P::kAddressLine3, 273, 25);
  ExpectTextAt(P::kAddressLine4, 299, 25);
  ExpectTextAt(P::kTraverseFontName, 510, 20);
  ExpectTextAt(P::kTriangulationFontName, 531, 20);
  ExpectTextAt(P::kGridFontName, 552, 20);
  ExpectTextAt(P::kLogoFile, 687, 58);
}

// Setting a flag writes exactly 1 or 0, while reading one accepts any non-zero byte, so 0xFF reads
// as on.
TEST(ProjectParametersLayout, FlagsAreWrittenAsOneAndZeroAndReadAsNonZero) {
  P p;
  p.SetFlag(P::kDrawTexts, true);
  EXPECT_EQ(EncodeRecord(p)[195], 1);
  p.SetFlag(P::kDrawTexts, false);
  EXPECT_EQ(EncodeRecord(p)[195], 0);
  p.raw.Set(P::kDrawTexts, 0xFF);
  EXPECT_TRUE(p.Flag(P::kDrawTexts));
}

// ROff fills the six bytes 648..653. 2.0 encodes as 0x82 followed by five zeros, and bytes 647 and
// 654 keep the filler.
TEST(ProjectParametersLayout, ROffIsASixByteRealAt648) {
  P p;
  p.raw.bytes.fill(0xEE);
  p.SetROff(2.0);
  const Bytes bytes = EncodeRecord(p);
  EXPECT_EQ(Bytes(bytes.begin() + 647, bytes.begin() + 655),
            (Bytes{0xEE, 0x82, 0, 0, 0, 0, 0, 0xEE}));
  EXPECT_EQ(p.ROff(), 2.0);

  p.SetROff(-0.1);
  // -0.1 has no exact six-byte form, so after encoding and decoding it comes back rounded the way
  // RoundToReal48 rounds it.
  EXPECT_EQ(DecodeRecord<P>(EncodeRecord(p)).ROff(), RoundToReal48(-0.1));
  // 1e39 lies beyond the six-byte real's range, so setting it throws.
  EXPECT_THROW(p.SetROff(1e39), ArithmeticError);
}

TEST(ProjectParametersLayout, EveryByteSurvivesDecodingAndEncoding) {
  Bytes bytes(P::kSize);
  // Byte i holds i * 7 + 3, reduced modulo 256, so neighbouring bytes differ and any shifted or
  // dropped byte changes the result.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  EXPECT_EQ(EncodeRecord(DecodeRecord<P>(bytes)), bytes);
  // A view one byte short of the block must throw.
  EXPECT_THROW(DecodeRecord<P>(ByteView(bytes).first(P::kSize - 1)), TruncatedRecord);
}

TEST(ProjectParametersRepair, OnOpeningLimitsPickBoxRowAndZoom) {
  // Traced from the cases: a pick box above 16 or below 0 becomes 5, while 0 and 16 stay. Float
  // row element 8 above 2 becomes 1, while 2 and -3 stay. A zoom factor of 0, a negative one or
  // NaN becomes 1.2, while 0.5 and 2 stay.
  const struct {
    std::int16_t pickBox, expectedPickBox;
    float row8, expectedRow8;
    float zoom, expectedZoom;
  } cases[] = {
      {20, 5, 2.5f, 1.0f, 0.0f, 1.2f},
      {17, 5, 2.0f, 2.0f, -1.0f, 1.2f},
      {-1, 5, 2.01f, 1.0f, std::numeric_limits<float>::quiet_NaN(), 1.2f},
      {16, 16, -3.0f, -3.0f, 0.5f, 0.5f},
      {0, 0, 0.0f, 0.0f, 2.0f, 2.0f},
  };
  for (const auto& c : cases) {
    P p;
    p.raw.Set(P::kPickBoxSize, c.pickBox);
    p.raw.Set(P::kFloatRow<8>, c.row8);
    p.raw.Set(P::kZoomFactor, c.zoom);
    p.RepairOnOpening();
    EXPECT_EQ(p.raw.Get(P::kPickBoxSize), c.expectedPickBox) << c.pickBox;
    EXPECT_EQ(p.raw.Get(P::kFloatRow<8>), c.expectedRow8) << c.row8;
    EXPECT_EQ(p.raw.Get(P::kZoomFactor), c.expectedZoom) << c.zoom;
  }
}

TEST(ProjectParametersRepair, AfterReadingFillsUnsetTextValuesAndLimitsRowAndMeridian) {
  // Traced from the cases: a font id of 0 or below becomes 1. A height of 0 or below becomes 2. A
  // width of 0 or below takes the height, as the 3.5 in the first case and the 2.5 in the last
  // show. Row element 1 at 1.0 or above becomes 0.2, while 0.99 and -1 stay. A meridian of 0 or -3
  // becomes 27, while 33 and 1 stay.
  const struct {
    std::int16_t fontId, expectedFontId;
    float height, expectedHeight;
    float width, expectedWidth;
    float row1, expectedRow1;
    std::int16_t meridian, expectedMeridian;
  } cases[] = {
      {0, 1, 3.5f, 3.5f, 0.0f, 3.5f, 1.0f, 0.2f, 0, 27},
      {-3, 1, 0.0f, 2.0f, 0.0f, 2.0f, 5.0f, 0.2f, -3, 27},
      {2, 2, -1.0f, 2.0f, 1.25f, 1.25f, 0.99f, 0.99f, 33, 33},
      {1, 1, 2.5f, 2.5f, -0.5f, 2.5f, -1.0f, -1.0f, 1, 1},
  };
  for (const auto& c : cases) {
    P p;
    p.raw.Set(P::kTextFontId, c.fontId);
    p.raw.Set(P::kTextHeight, c.height);
    p.raw.Set(P::kTextWidth, c.width);
    p.raw.Set(P::kFloatRow<1>, c.row1);
    p.raw.Set(P::kCentralMeridian, c.meridian);
    p.RepairAfterReading();
    SCOPED_TRACE(testing::Message()
                 << "font " << c.fontId << ", height " << c.height << ", width " << c.width
                 << ", row1 " << c.row1 << ", meridian " << c.meridian);
    EXPECT_EQ(p.raw.Get(P::kTextFontId), c.expectedFontId);
    EXPECT_EQ(p.raw.Get(P::kTextHeight), c.expectedHeight);
    EXPECT_EQ(p.raw.Get(P::kTextWidth), c.expectedWidth);
    EXPECT_EQ(p.raw.Get(P::kFloatRow<1>), c.expectedRow1);
    EXPECT_EQ(p.raw.Get(P::kCentralMeridian), c.expectedMeridian);
    // After reading, the mouse wheel flag is on whatever the case.
    EXPECT_TRUE(p.Flag(P::kMouseWheelActive));
  }
}

TEST(ProjectParametersRepair, RepairsTouchOnlyTheirFields) {
  P p;
  p.raw.bytes.fill(0xFF);  // every float NaN, every integer -1
  const Bytes before = EncodeRecord(p);
  p.RepairAfterReading();
  p.RepairOnOpening();
  const Bytes after = EncodeRecord(p);

  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < P::kSize; ++i) {
    if (before[i] != after[i]) changed.push_back(i);
  }
  // The mouse wheel byte is listed even though 0xFF already reads as on, because the repair
  // rewrites it as 1.
  const std::vector<std::size_t> repaired = {
      105, 106,            // pick box
      138, 139, 140, 141,  // text height
      657, 658,            // text font
      659, 660, 661, 662,  // text width
      782,                 // mouse wheel
      783, 784, 785, 786,  // zoom
      789, 790,            // central meridian
  };
  // The changed offsets must equal this list exactly, so a repair that wrote any other byte would
  // fail.
  EXPECT_EQ(changed, repaired);
}

// CentralMeridianAt and CentralMeridianIndex must undo each other for indices 0..9. The values
// checked rise by 3 per index: 27 at 0, 33 at 2, 45 at 6.
TEST(CentralMeridianList, IndexAndValueCorrespond) {
  EXPECT_EQ(CentralMeridianAt(0), 27);
  EXPECT_EQ(CentralMeridianAt(2), 33);
  EXPECT_EQ(CentralMeridianIndex(33), 2);
  EXPECT_EQ(CentralMeridianIndex(45), 6);
  for (int index = 0; index < 10; ++index) {
    EXPECT_EQ(CentralMeridianIndex(CentralMeridianAt(index)), index);
  }
}

TEST(NewProjectParameters, HoldTheProgramsDefaults) {
  const P p = P::ForNewProject();
  EXPECT_EQ(p.raw.Get(P::kDrawingScale), 1000);
  EXPECT_EQ(p.raw.Get(P::kTextDisplayFactor), 1.0f);
  EXPECT_EQ(p.raw.Get(P::kPickBoxSize), 5);
  EXPECT_EQ(p.raw.Get(P::kTextHeight), 2.0f);
  EXPECT_EQ(p.raw.Get(P::kTextWidth), 2.0f);
  EXPECT_EQ(p.raw.Get(P::kTextFontId), 1);
  EXPECT_EQ(p.raw.Get(P::kZoomFactor), 1.2f);
  EXPECT_EQ(p.raw.Get(P::kCentralMeridian), 27);
  EXPECT_EQ(p.raw.Get(P::kSelectionLineWidth), 1);
  EXPECT_EQ(p.raw.Get(P::kActiveLayer), 1);
  EXPECT_EQ(p.raw.Get(P::kEntityCounter), 0);
  EXPECT_EQ(p.Text(P::kPointNumberFontName), "Arial");
  EXPECT_EQ(p.Text(P::kElevationFontName), "Arial");
  EXPECT_TRUE(p.Flag(P::kMouseWheelActive));
  EXPECT_TRUE(p.Flag(P::kConfirmEnabled));
  for (const bool on :
       {p.Flag(P::kDrawPointNumbers), p.Flag(P::kDrawTexts), p.Flag(P::kDrawSymbols),
        p.Flag(P::kDrawElevations), p.Flag(P::kDrawTraversePoints),
        p.Flag(P::kDrawTriangulationPoints), p.Flag(P::kDrawLines), p.Flag(P::kDrawCircles),
        p.Flag(P::kDrawArcs), p.Flag(P::kDrawStraightLines), p.Flag(P::kDrawPolylines),
        p.Flag(P::kDrawBuildings), p.Flag(P::kDrawImages), p.Flag(P::kDrawClothoids),
        p.Flag(P::kDrawPointMarkers)}) {
    EXPECT_TRUE(on);
  }
  for (const bool off :
       {p.Flag(P::kDrawGrid), p.Flag(P::kDrawContours), p.Flag(P::kDrawControlLines),
        p.Flag(P::kDrawSheetIndex), p.Flag(P::kDrawTraverseLabels), p.Flag(P::kBigCrossHair)}) {
    EXPECT_FALSE(off);
  }
}

// A new project's defaults already pass both repairs, so running the repairs must not change the
// block.
TEST(NewProjectParameters, NeedNoRepair) {
  P p = P::ForNewProject();
  p.RepairAfterReading();
  p.RepairOnOpening();
  EXPECT_EQ(p, P::ForNewProject());
}

}  // namespace
}  // namespace varn
