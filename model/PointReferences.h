#pragma once
// Which point-table slots the project's figures hang on: lines, symbols,
// regions and building rows name their points by slot, so they move when
// those points do.

#include <span>

#include "model/Project.h"

namespace varn {

// Whether any line end, symbol, region vertex or building row names one of
// `slots`; one pass over each table whatever the number of slots.
bool AnySlotReferenced(const Project& project, std::span<const int> slots);

}  // namespace varn
