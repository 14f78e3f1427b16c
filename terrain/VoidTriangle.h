#pragma once
// A triangle number that forcing edges took out and did not need again. The
// record keeps its place, so no other triangle's number moves and the file
// stays one record per number, but it holds no triangle: it is cancelled, its
// three corners are one TIN vertex (so the loader resolves it like any other
// record) and no edge joins it to anything. It has no area, so it is never
// drawn, located or contoured; a restore that flips its sign leaves it void.

#include <cstdint>

#include "terrain/TriangleRecord.h"

namespace varn {

// The void record for triangle `number`, its corners at point-table index
// `vertex`.
TriangleRecord VoidTriangle(std::int32_t number, std::int32_t vertex);

// Whatever the sign of its number.
bool IsVoidTriangle(const TriangleRecord& record);

}  // namespace varn
