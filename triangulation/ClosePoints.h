#pragma once
// Points measured twice at one spot (a check shot, two files merged) would
// give the network slivers without area; one of them is enough.

#include <cstddef>
#include <span>
#include <vector>

#include "model/PointRecord.h"

namespace varn {

// Two points count as one spot when they are less than a millimetre apart
// in X and in Y. The limit sits a little below 0.001 so that points written
// exactly one millimetre apart, which binary arithmetic puts a hair closer,
// stay apart.
inline constexpr double kSameSpot = 0.001 - 1e-7;

// Positions, ascending, of the points to leave out: each point that lies at
// the spot of an earlier point that is kept. The first point of a spot is
// kept.
std::vector<std::size_t> ClosePointsToDrop(std::span<const PointRecord> points);

}  // namespace varn
