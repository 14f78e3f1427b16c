#pragma once
// Elevations on a regular grid of cells (an elevation model), row by row.
// Cells without an elevation hold NaN.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varn {

struct ElevationGrid {
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  // columns * rows values, row after row.
  std::vector<float> z;

  std::size_t Index(std::int32_t column, std::int32_t row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(column);
  }
  bool Has(std::int32_t column, std::int32_t row) const {
    return column >= 0 && row >= 0 && column < columns && row < rows &&
           !std::isnan(z[Index(column, row)]);
  }
};

}  // namespace varn
