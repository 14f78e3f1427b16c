#pragma once

#include <cstdint>

#include "terrain/TriangleRecord.h"

namespace varn {

// Stores a record in the triangle file's layout at `at`, where its 28 bytes
// have been made room for: a network has millions of records, and growing a
// buffer field by field would cost more than the rest of the encoding.
void PlaceTriangleRecord(const TriangleRecord& record, std::uint8_t* at);

}  // namespace varn
