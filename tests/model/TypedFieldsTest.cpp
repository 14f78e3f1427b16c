/*
 * Checks byte offsets in the encoded forms of ElementRecord and ImageRecord. An ElementRecord
 * keeps x as a double at offset 8 and its kind-specific shape values from offset 32. Those values
 * are doubles for a line's second vertex, a circle's radius and a polyline header's curve type,
 * and floats for arc and clothoid values. ImageRecord stores named raw fields and a path held as a
 * length byte plus characters in the area from 5 to 129. Its Extent derives a world rectangle from
 * the corner, pixel size and image size.
 */
#include <gtest/gtest.h>

#include "base/Binary.h"
#include "model/ElementRecord.h"
#include "model/ImageRecord.h"

namespace varn {
namespace {

TEST(ElementRecordShape, LineEndAndSecondVertexAreDoublesAt32To48) {
  ElementRecord line{.kind = ElementRecord::kLine, .x = 1, .y = 2, .z = 3};
  line.shape.Set(ElementRecord::kX2, 4.5);
  line.shape.Set(ElementRecord::kY2, -5.5);
  line.shape.Set(ElementRecord::kZ2, 6.25);

  const Bytes bytes = EncodeRecord(line);
  // x is the double at offset 8. The second vertex follows from 32 as three doubles, 8 bytes
  // apart.
  EXPECT_EQ(LoadLE<double>(&bytes[8]), 1.0);
  EXPECT_EQ(LoadLE<double>(&bytes[32]), 4.5);
  EXPECT_EQ(LoadLE<double>(&bytes[40]), -5.5);
  EXPECT_EQ(LoadLE<double>(&bytes[48]), 6.25);
}

TEST(ElementRecordShape, CircleArcClothoidAndPolylineFieldsLieAtTheirOffsets) {
  ElementRecord circle{.kind = ElementRecord::kCircle};
  circle.shape.Set(ElementRecord::kCircleRadius, 12.5);
  EXPECT_EQ(LoadLE<double>(&EncodeRecord(circle)[32]), 12.5);

  ElementRecord arc{.kind = ElementRecord::kArc};
  // Arc values are floats, so radius, start and end sit 4 bytes apart from offset 32.
  arc.shape.Set(ElementRecord::kArcRadius, 3.0f);
  arc.shape.Set(ElementRecord::kArcStart, 0.5f);
  arc.shape.Set(ElementRecord::kArcEnd, 1.25f);
  const Bytes arcBytes = EncodeRecord(arc);
  EXPECT_EQ(LoadLE<float>(&arcBytes[32]), 3.0f);
  EXPECT_EQ(LoadLE<float>(&arcBytes[36]), 0.5f);
  EXPECT_EQ(LoadLE<float>(&arcBytes[40]), 1.25f);

  ElementRecord clothoid{.kind = ElementRecord::kClothoid};
  clothoid.shape.Set(ElementRecord::kClothoidR1, 1e20f);
  clothoid.shape.Set(ElementRecord::kClothoidR2, 250.0f);
  clothoid.shape.Set(ElementRecord::kClothoidA, 100.0f);
  clothoid.shape.Set(ElementRecord::kClothoidAngle, -0.25f);
  const Bytes clothoidBytes = EncodeRecord(clothoid);
  EXPECT_EQ(LoadLE<float>(&clothoidBytes[32]), 1e20f);
  EXPECT_EQ(LoadLE<float>(&clothoidBytes[36]), 250.0f);
  EXPECT_EQ(LoadLE<float>(&clothoidBytes[40]), 100.0f);
  EXPECT_EQ(LoadLE<float>(&clothoidBytes[44]), -0.25f);

  ElementRecord header{.kind = ElementRecord::kPolylineHeader, .x = 5, .y = 3};
  // A polyline header keeps its curve type as a double at 32, like a circle's radius.
  header.shape.Set(ElementRecord::kCurveType, 2.0);
  EXPECT_EQ(LoadLE<double>(&EncodeRecord(header)[32]), 2.0);
}

TEST(ImageRecordFields, NamedFieldsAndPathLieAtTheirOffsets) {
  ImageRecord image;
  image.raw.Set(ImageRecord::kId, 77);
  image.SetPath("C:\\Harita\\Çanakkale.bmp");
  image.raw.Set(ImageRecord::kCornerX, 4500.5);
  image.raw.Set(ImageRecord::kCornerY, 1200.25);
  image.raw.Set(ImageRecord::kWidth, 640);
  image.raw.Set(ImageRecord::kHeight, 480);
  image.raw.Set(ImageRecord::kPixelSize, 0.5);
  image.raw.Set(ImageRecord::kScale, 1.0f);

  const Bytes bytes = EncodeRecord(image);
  EXPECT_EQ(LoadLE<std::int32_t>(&bytes[0]), 77);
  // The length byte counts the 23 characters, and "Ç" takes a single byte. Character 11 therefore
  // lands at 5 + 10 = 15.
  EXPECT_EQ(bytes[4], 23);      // path length
  EXPECT_EQ(bytes[5], 'C');     // first character
  EXPECT_EQ(bytes[15], 0xC7);   // "Ç" in code page 1254
  // The path area ends at 129 and stays zero past a shorter path. The corner doubles start right
  // after it, at 130.
  EXPECT_EQ(bytes[129], 0x00);  // last place of the path
  EXPECT_EQ(LoadLE<double>(&bytes[130]), 4500.5);
  EXPECT_EQ(LoadLE<double>(&bytes[138]), 1200.25);
  EXPECT_EQ(LoadLE<std::int32_t>(&bytes[146]), 640);
  EXPECT_EQ(LoadLE<std::int32_t>(&bytes[150]), 480);
  EXPECT_EQ(LoadLE<double>(&bytes[154]), 0.5);
  EXPECT_EQ(LoadLE<float>(&bytes[184]), 1.0f);
  EXPECT_EQ(image.Path(), "C:\\Harita\\Çanakkale.bmp");
}

TEST(ImageRecordFields, PathIsCutToItsCapacityWithoutTouchingTheCorner) {
  ImageRecord image;
  image.raw.Set(ImageRecord::kCornerX, 1.5);
  image.SetPath(std::string(200, 'p'));
  // The path area holds 125 characters (offsets 5 to 129), so 200 are cut to 125. The corner X at
  // 130 keeps its value.
  EXPECT_EQ(image.Path(), std::string(125, 'p'));
  EXPECT_EQ(image.raw.Get(ImageRecord::kCornerX), 1.5);
}

TEST(ImageRecordFields, ExtentHangsDownAndRightFromTheCorner) {
  ImageRecord image;
  image.raw.Set(ImageRecord::kCornerX, 4500.0);
  image.raw.Set(ImageRecord::kCornerY, 1200.0);
  image.raw.Set(ImageRecord::kWidth, 640);
  image.raw.Set(ImageRecord::kHeight, 480);
  image.raw.Set(ImageRecord::kPixelSize, 0.5);

  // At pixel size 0.5 the width of 640 spans 320 units, running up from Y 1200 to 1520. The height
  // of 480 spans 240 units, running down from X 4500 to 4260.
  const ImageExtent extent = image.Extent();
  EXPECT_EQ(extent.xMin, 4260.0);
  EXPECT_EQ(extent.xMax, 4500.0);
  EXPECT_EQ(extent.yMin, 1200.0);
  EXPECT_EQ(extent.yMax, 1520.0);
}

}  // namespace
}  // namespace varn
