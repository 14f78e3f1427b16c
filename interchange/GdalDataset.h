#pragma once
// An open GDAL dataset that closes itself; closing is also what flushes a
// dataset being written.

#include <gdal_priv.h>

#include <memory>

namespace varn {

struct GdalDatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using GdalDataset = std::unique_ptr<GDALDataset, GdalDatasetCloser>;

}  // namespace varn
