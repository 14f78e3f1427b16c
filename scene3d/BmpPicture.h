#pragma once
// The 3D view's picture as a 24-bit BMP file, from the pixels OpenGL reads
// back (rows bottom first, each padded to 4 bytes, red first in a pixel).

#include <optional>

#include "base/Binary.h"

namespace varn {

inline constexpr std::size_t kMaxBmpImageBytes = 10'000'000;

// 3 bytes a pixel, rounded up to a multiple of 4.
std::size_t BmpRowSize(int width);

// The whole file, or nothing when the image would exceed 10,000,000 bytes.
// `rgbRows` holds BmpRowSize(width) * height bytes as OpenGL read them.
std::optional<Bytes> BmpFromGlPixels(int width, int height, ByteView rgbRows);

}  // namespace varn
