#pragma once
// One 6-byte record of a line-type library. A line type is the run of
// consecutive records carrying its number, opened by its start record.

#include <cstddef>
#include <cstdint>

namespace varn {

// What a record of a line type's run stands for.
enum LineTypeOp : std::uint8_t {
  kPatternStart = 0,  // (a, b) is the reference point placed on the line
  kPatternMove = 1,
  kPatternLine = 2,
  kPatternCircle = 3,  // a is the radius, around the point before it
  kPatternPixel = 4,
  kPatternScale = 5,  // size divisor a, fitting mode b
};

// Fitting modes: how whole periods of a pattern fill a segment.
enum PatternFit : int {
  kFitCentred = 0,      // whole periods centred, the ends left empty
  kFitCentredLine = 1,  // whole periods centred, plain line at both ends
  kFitStretched = 2,    // periods stretched to fill the segment exactly
};

struct LineTypeRecord {
  std::uint8_t number = 0;  // line type 1..90
  std::uint8_t op = 0;      // LineTypeOp
  std::int16_t a = 0;       // along the line
  std::int16_t b = 0;       // across it

  static constexpr std::size_t kSize = 6;
  static void Fields(auto& r, auto& io) {
    io(r.number);
    io(r.op);
    io(r.a);
    io(r.b);
  }
  bool operator==(const LineTypeRecord&) const = default;
};

}  // namespace varn
