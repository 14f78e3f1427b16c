#include <gtest/gtest.h>

#include "scene3d/BmpPicture.h"

namespace varn {
namespace {

TEST(BmpPicture, RowsArePaddedToFourBytes) {
  EXPECT_EQ(BmpRowSize(641), 1924U);  // 1923 padded
  EXPECT_EQ(BmpRowSize(640), 1920U);
  EXPECT_EQ(BmpRowSize(1), 4U);
  EXPECT_EQ(BmpRowSize(2), 8U);
}

TEST(BmpPicture, HeadersAndBlueFirstPixels) {
  // Two pixels a row, two rows, bottom row first as OpenGL reads them.
  const Bytes gl = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
  const std::optional<Bytes> file = BmpFromGlPixels(2, 2, gl);
  ASSERT_TRUE(file);
  const Bytes expected = {
      'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,          // file header
      40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,        // size, width, height, planes, bits
      0, 0, 0, 0, 16, 0, 0, 0, 0x88, 0x0B, 0, 0, 0x88, 0x0B, 0, 0,  // no compression, 2952 ppm
      0, 0, 0, 0, 0, 0, 0, 0,                                  // colours
      3, 2, 1, 6, 5, 4, 0, 0, 9, 8, 7, 12, 11, 10, 0, 0};
  EXPECT_EQ(*file, expected);
}

TEST(BmpPicture, MoreThanTenMillionBytesIsRefused) {
  // 1924 * 5197 = 9 999 028 fits; one more row does not.
  EXPECT_TRUE(BmpFromGlPixels(641, 5197, Bytes(BmpRowSize(641) * 5197)));
  EXPECT_FALSE(BmpFromGlPixels(641, 5198, Bytes(BmpRowSize(641) * 5198)));
}

}  // namespace
}  // namespace varn
