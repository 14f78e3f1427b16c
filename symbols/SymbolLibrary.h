#pragma once
// The point-symbol library in memory: the symbols (block 101 of the file) and
// the drawing instructions they point into (block 102). Coordinates are world
// units relative to the insertion point, a towards north and b towards east.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace varn {

enum SymbolOp : std::uint8_t {
  kSymbolMove = 1,    // to (a, b)
  kSymbolLine = 2,    // to (a, b)
  kSymbolCircle = 3,  // radius a around the current point
  kSymbolPixel = 4,   // at (a, b), in the pen colour
  kSymbolArc = 10,    // radius a around the current point, from angle b to c
};

struct SymbolItem {
  std::int16_t number = 0;  // shown to the user
  std::string description{};
  // Extent: smallest a, smallest b, largest a, largest b.
  float minA = 0;
  float minB = 0;
  float maxA = 0;
  float maxB = 0;
  std::int16_t spare = 0;             // not interpreted; kept for the file
  std::int32_t firstInstruction = 0;  // 1-based position in the instructions
  std::int32_t lastInstruction = -1;  // number of instructions minus 1; below 0: none

  // A damaged file's largest count is held at the int range; no library
  // holds that many instructions, so it is refused all the same.
  int InstructionCount() const {
    if (lastInstruction < 0) return 0;
    return lastInstruction == std::numeric_limits<std::int32_t>::max() ? lastInstruction
                                                                        : lastInstruction + 1;
  }

  static constexpr int kDescriptionCapacity = 20;
  static constexpr std::size_t kSize = 49;
  static void Fields(auto& r, auto& io) {
    io(r.number);
    io.ShortString(r.description, kDescriptionCapacity);
    io(r.minA);
    io(r.minB);
    io(r.maxA);
    io(r.maxB);
    io(r.spare);
    io(r.firstInstruction);
    io(r.lastInstruction);
  }
  bool operator==(const SymbolItem&) const = default;
};

struct SymbolInstruction {
  std::uint8_t op = 0;  // SymbolOp
  float a = 0;
  float b = 0;
  float c = 0;

  static constexpr std::size_t kSize = 13;
  static void Fields(auto& r, auto& io) {
    io(r.op);
    io(r.a);
    io(r.b);
    io(r.c);
  }
  bool operator==(const SymbolInstruction&) const = default;
};

struct SymbolLibrary {
  std::vector<SymbolItem> symbols{};
  std::vector<SymbolInstruction> instructions{};

  int SymbolCount() const { return static_cast<int>(symbols.size()); }
  // The instructions of symbol `position` (1-based); none for a position or
  // an instruction range outside the library.
  std::span<const SymbolInstruction> InstructionsOf(int position) const;
  bool operator==(const SymbolLibrary&) const = default;
};

}  // namespace varn
