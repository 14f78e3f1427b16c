/*
 * Validates the bytes as a line-type library, then walks the records. Each start record opens a
 * symbol whose run lasts until the number changes or another start record appears. Scale records
 * change the divisor, and every other record becomes an instruction in world units. These
 * instructions go into one list shared by all symbols. Each symbol keeps a 1-based first index
 * into that list and an extent of its points and circles.
 */
#include "symbols/OlderSymbolTable.h"

#include <algorithm>
#include <cmath>

#include "symbols/LineTypeLibrary.h"

namespace varn {
namespace {

// Each scale record makes this divisor × 10 / a; a = 5 gives 20, and then a = 40 gives 5.
constexpr double kStartDivisor = 10;
// The bound is checked on the doubles before they are narrowed to float.
constexpr double kLargest = 1e30;

struct Extent {
  // While no point has been taken, all bounds stay 0, so an empty run has a zero extent.
  bool any = false;
  double minA = 0;
  double minB = 0;
  double maxA = 0;
  double maxB = 0;

  void Take(double a, double b) {
    if (!any) {
      minA = maxA = a;
      minB = maxB = b;
      any = true;
      return;
    }
    minA = std::min(minA, a);
    maxA = std::max(maxA, a);
    minB = std::min(minB, b);
    maxB = std::max(maxB, b);
  }
};

}  // namespace

std::optional<SymbolLibrary> DecodeOlderSymbolTable(ByteView bytes) {
  const std::optional<LineTypeLibrary> table = DecodeLineTypes(bytes);
  if (!table) return std::nullopt;
  const auto& records = table->Records();
  SymbolLibrary library;
  std::size_t i = 0;
  while (i < records.size()) {
    if (records[i].op != kPatternStart) {
      // Records skipped here are not counted anywhere.
      ++i;  // a record outside any symbol's run
      continue;
    }
    const std::uint8_t number = records[i].number;
    SymbolItem item;
    item.number = number;
    item.description = "S" + std::to_string(number);
    // For example, after 4 instructions the next symbol's first instruction is 5.
    item.firstInstruction = static_cast<std::int32_t>(library.instructions.size() + 1);
    item.lastInstruction = -1;
    double divisor = kStartDivisor;
    Extent extent;
    double lastA = 0;
    double lastB = 0;
    // A second start record of the same number ends this run and opens another symbol with that
    // number.
    for (++i; i < records.size() && records[i].number == number && records[i].op != kPatternStart;
         ++i) {
      const LineTypeRecord& r = records[i];
      if (r.op == kPatternScale) {
        // IsSound has already made a positive, so this never divides by zero.
        divisor = divisor * 10 / r.a;
        continue;
      }
      const double a = r.a / divisor;
      const double b = r.b / divisor;
      // Scale records can shrink the divisor until nothing fits a float.
      if (!(std::abs(a) <= kLargest && std::abs(b) <= kLargest)) return std::nullopt;
      SymbolInstruction instruction{r.op, static_cast<float>(a), static_cast<float>(b), 0};
      // A circle's extent is the square around the last point; a circle before any point is
      // centred on (0, 0). Circles do not move the last point.
      if (r.op == kPatternCircle) {
        const double radius = std::abs(a);
        extent.Take(lastA - radius, lastB - radius);
        extent.Take(lastA + radius, lastB + radius);
      } else {
        extent.Take(a, b);
        lastA = a;
        lastB = b;
      }
      library.instructions.push_back(instruction);
      ++item.lastInstruction;
    }
    item.minA = static_cast<float>(extent.minA);
    item.minB = static_cast<float>(extent.minB);
    item.maxA = static_cast<float>(extent.maxA);
    item.maxB = static_cast<float>(extent.maxB);
    library.symbols.push_back(std::move(item));
  }
  // A table without any start record gives none.
  if (library.symbols.empty()) return std::nullopt;
  return library;
}

}  // namespace varn
