/*
 * Reads and writes an image record's fields directly in its raw bytes, and derives the plan extent
 * the image covers.
 */
#include "model/ImageRecord.h"

#include <algorithm>

namespace varn {

namespace {

// The path field spans one byte more than its character capacity.
constexpr std::size_t kPathBytes = ImageRecord::kPathCapacity + 1;

}  // namespace

std::string ImageRecord::Path() const {
  RecordReader reader(ByteView(raw.bytes).subspan(kPathOffset, kPathBytes));
  std::string path;
  reader.ShortString(path, kPathCapacity);
  return path;
}

void ImageRecord::SetPath(const std::string& path) {
  Bytes field;
  RecordWriter writer(field);
  writer.ShortString(path, kPathCapacity);
  // Only the path's bytes are overwritten; the id and the fields around it are kept.
  std::copy(field.begin(), field.end(), raw.bytes.begin() + kPathOffset);
}

ImageExtent ImageRecord::Extent() const {
  const double cornerX = raw.Get(kCornerX);
  const double cornerY = raw.Get(kCornerY);
  const double pixelSize = raw.Get(kPixelSize);
  // Example: corner X 1000 with height 200 px at 0.5 gives xMin 900.
  return {.xMin = cornerX - raw.Get(kHeight) * pixelSize,
          .xMax = cornerX,
          .yMin = cornerY,
          .yMax = cornerY + raw.Get(kWidth) * pixelSize};
}

}  // namespace varn
