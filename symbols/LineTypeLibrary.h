#pragma once
// The line-type library (".SBI"): 6-byte records up to the end of the file,
// no header. Finding a type is one lookup in LineTypeStart, because patterns
// are interpreted again at every redraw.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Binary.h"
#include "symbols/LineTypeRecord.h"

namespace varn {

inline constexpr int kLineTypeCount = 90;

class LineTypeLibrary {
 public:
  // No types: every line is drawn plainly.
  LineTypeLibrary();
  // Each start record stores its position under its type number; a later
  // start of the same number wins.
  explicit LineTypeLibrary(std::vector<LineTypeRecord> records);

  const std::vector<LineTypeRecord>& Records() const { return records_; }
  // 1-based position of the type's start record, or -1 when the library
  // defines no such type (also for numbers outside 1..90).
  int LineTypeStart(int type) const;
  bool operator==(const LineTypeLibrary&) const = default;

 private:
  std::vector<LineTypeRecord> records_;
  std::array<std::int32_t, kLineTypeCount> start_{};
};

// None when the bytes are no line-type library: a size that is not a whole
// number of records, a type number outside 1..90, an unknown op, or a scale
// record whose divisor is not positive or whose fitting mode is unknown (the
// drawing divides by the one and branches on the other).
std::optional<LineTypeLibrary> DecodeLineTypes(ByteView bytes);

Bytes EncodeLineTypes(const LineTypeLibrary& library);

}  // namespace varn
