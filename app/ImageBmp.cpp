#include "app/ImageBmp.h"

#include "scene3d/BmpPicture.h"

namespace varn {

std::optional<Bytes> BmpFromImage(const QImage& image) {
  if (image.isNull()) return std::nullopt;
  // Rows of three bytes a pixel, red first, each padded to four bytes and
  // the bottom row first: what OpenGL reads back and the BMP code takes.
  const QImage rows = image.convertToFormat(QImage::Format_RGB888).mirrored();
  if (static_cast<std::size_t>(rows.bytesPerLine()) != BmpRowSize(rows.width())) {
    return std::nullopt;
  }
  return BmpFromGlPixels(rows.width(), rows.height(),
                         ByteView(rows.constBits(), static_cast<std::size_t>(rows.sizeInBytes())));
}

}  // namespace varn
