#pragma once
// Making a chain of TIN points into edges of the TIN, segment by segment.

#include <cstdint>
#include <span>

#include "terrain/EdgeSwap.h"

namespace varn {

class Project;
class TinStore;

// Forces every pair of consecutive points of the chain (point-table indices)
// in turn and stops at the first segment that fails; the segments before it
// stay as written. Numbers a segment took out and did not need are handed to
// the next segments first (with " İÇERDEKİ ÜÇGEN SAYISI OLUŞTURULANDAN
// FAZLA "), and meanwhile, like those still left at the end, written as void
// records, so that the file never holds a triangle that overlaps the new
// ones. False when a segment failed.
bool ForceEdges(TinStore& tin, const Project& project, std::span<const std::int32_t> chain,
                const SwapMessageSink& show);

}  // namespace varn
