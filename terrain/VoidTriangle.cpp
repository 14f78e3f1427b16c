/*
 * Builds the void triangle record, with its number negated, one corner repeated three times and
 * every neighbour outside, and recognises such a record whatever the sign of its number.
 */
#include "terrain/VoidTriangle.h"

#include <algorithm>

namespace varn {

TriangleRecord VoidTriangle(std::int32_t number, std::int32_t vertex) {
  constexpr std::int32_t kNone = TriangleRecord::kOutside;
  return TriangleRecord{
      .number = -number, .vertex = {vertex, vertex, vertex}, .neighbour = {kNone, kNone, kNone}};
}

bool IsVoidTriangle(const TriangleRecord& record) {
  const auto outside = [](std::int32_t n) { return n == TriangleRecord::kOutside; };
  return record.vertex[0] == record.vertex[1] && record.vertex[1] == record.vertex[2] &&
         std::ranges::all_of(record.neighbour, outside);
}

}  // namespace varn
