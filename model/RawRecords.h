#pragma once
// Records this program loads and saves but never looks inside: building
// survey records, sheet blocks, named views. They are kept as the bytes the
// file held, so a save reproduces them exactly.

#include <array>
#include <cstddef>
#include <cstdint>

namespace varn {

template <std::size_t N>
struct RawRecord {
  std::array<std::uint8_t, N> bytes{};

  static constexpr std::size_t kSize = N;
  static void Fields(auto& r, auto& io) { io(r.bytes); }
  bool operator==(const RawRecord&) const = default;
};

struct RsRecord : RawRecord<9> {
  std::uint8_t Kind() const { return bytes[0]; }
};

using BuildingRsRecord = RawRecord<32>;  // refers to points by point-table index
using PdtBlock = RawRecord<1565>;
using SheetRecord = RawRecord<26>;
using NamedViewRecord = RawRecord<107>;

}  // namespace varn
