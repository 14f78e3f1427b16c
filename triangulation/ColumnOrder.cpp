/*
 * Maps the four column-order names to enum values and back through one shared table. Parsing
 * ignores case; naming looks the value up in the same table.
 */
#include "triangulation/ColumnOrder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace varn {
namespace {

constexpr std::array<std::pair<std::string_view, ColumnOrder>, 4> kNames{{
    {"NXYZ", ColumnOrder::NXYZ},
    {"NYXZ", ColumnOrder::NYXZ},
    {"XYZ", ColumnOrder::XYZ},
    {"YXZ", ColumnOrder::YXZ},
}};

}  // namespace

std::optional<ColumnOrder> ParseColumnOrder(std::string_view text) {
  const auto same = [](char a, char b) {
    // Only the input character is uppercased, so the table's names must stay uppercase;
    // ranges::equal also requires equal length, so "NXY" matches nothing.
    return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  };
  for (const auto& [name, order] : kNames) {
    if (std::ranges::equal(text, name, same)) return order;
  }
  return std::nullopt;
}

std::string_view ColumnOrderName(ColumnOrder order) {
  // Every enum value appears in the table, so find never reaches the end.
  return std::ranges::find(kNames, order, &std::pair<std::string_view, ColumnOrder>::second)->first;
}

}  // namespace varn
