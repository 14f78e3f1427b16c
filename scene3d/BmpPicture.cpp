/*
 * Wraps the pixels OpenGL reads back in a 14-byte file header and a 40-byte info header, copies
 * the padded rows unchanged and swaps red and blue in each pixel.
 */
#include "scene3d/BmpPicture.h"

#include <algorithm>
#include <cstdint>

namespace varn {

std::size_t BmpRowSize(int width) {
  // Width 5: 15 + 3 = 18, masked down to 16.
  return (3 * static_cast<std::size_t>(width) + 3) & ~static_cast<std::size_t>(3);
}

std::optional<Bytes> BmpFromGlPixels(int width, int height, ByteView rgbRows) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const std::size_t row = BmpRowSize(width);
  const std::size_t image = row * static_cast<std::size_t>(height);
  if (image > kMaxBmpImageBytes || rgbRows.size() < image) return std::nullopt;
  Bytes file;
  file.reserve(54 + image);
  RecordWriter w(file);
  w(std::uint8_t{'B'});
  w(std::uint8_t{'M'});
  w(static_cast<std::uint32_t>(14 + 40 + image));
  w(std::uint16_t{0});
  w(std::uint16_t{0});
  w(std::uint32_t{54});
  w(std::uint32_t{40});
  w(static_cast<std::int32_t>(width));
  // A positive height marks bottom-first rows, the order in which OpenGL reads them.
  w(static_cast<std::int32_t>(height));
  w(std::uint16_t{1});
  w(std::uint16_t{24});
  w(std::uint32_t{0});
  w(static_cast<std::uint32_t>(image));
  // Horizontal and vertical resolution, in pixels per metre.
  w(std::int32_t{2952});
  w(std::int32_t{2952});
  w(std::uint32_t{0});
  w(std::uint32_t{0});
  file.insert(file.end(), rgbRows.begin(), rgbRows.begin() + static_cast<std::ptrdiff_t>(image));
  std::uint8_t* pixels = file.data() + 54;
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    std::uint8_t* p = pixels + y * row;
    // Only the width's pixels are swapped; the padding bytes at the end of each row stay as
    // copied.
    for (int x = 0; x < width; ++x, p += 3) std::swap(p[0], p[2]);
  }
  return file;
}

}  // namespace varn
