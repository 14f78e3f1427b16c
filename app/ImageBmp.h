#pragma once
// A picture of the toolkit as a 24-bit BMP file, through the same BMP code
// the 3D view saves its pictures with.

#include <QImage>
#include <optional>

#include "base/Binary.h"

namespace varn {

// The whole file, or nothing when the image is empty or too large for it.
std::optional<Bytes> BmpFromImage(const QImage& image);

}  // namespace varn
