#include "graphics/RasterImageCache.h"

#include <QImageReader>

namespace varn {

const QImage& RasterImageCache::Get(const std::string& path) {
  const auto found = images_.find(path);
  if (found != images_.end()) return found->second;
  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(true);
  // A null image stands for a file that could not be decoded.
  return images_.emplace(path, reader.read()).first->second;
}

}  // namespace varn
