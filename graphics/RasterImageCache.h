#pragma once
// Raster images placed in a project are decoded once, on first use, and kept
// for the redraws that follow. A file that cannot be read is remembered as
// such, so it is reported once rather than at every redraw.

#include <QImage>
#include <map>
#include <string>

namespace varn {

class RasterImageCache {
 public:
  // Whether the file was read before, successfully or not.
  bool Contains(const std::string& path) const { return images_.contains(path); }
  // The decoded image, read on first use; a null image when the file is
  // missing or is no picture the image reader knows.
  const QImage& Get(const std::string& path);

 private:
  std::map<std::string, QImage> images_;
};

}  // namespace varn
