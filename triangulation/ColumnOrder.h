#pragma once

#include <optional>
#include <string_view>

namespace varn {

// The order of the fields on a line of a points file. "N" is the point
// number; X is the northing and Y the easting. Files without numbers get
// consecutive numbers in file order.
enum class ColumnOrder { NXYZ, NYXZ, XYZ, YXZ };

// "NXYZ", "nxyz", ...; nothing for any other text.
std::optional<ColumnOrder> ParseColumnOrder(std::string_view text);
// "NXYZ", "NYXZ", "XYZ" or "YXZ".
std::string_view ColumnOrderName(ColumnOrder order);

inline bool HasNumbers(ColumnOrder order) {
  return order == ColumnOrder::NXYZ || order == ColumnOrder::NYXZ;
}
inline bool EastingFirst(ColumnOrder order) {
  return order == ColumnOrder::NYXZ || order == ColumnOrder::YXZ;
}

}  // namespace varn
