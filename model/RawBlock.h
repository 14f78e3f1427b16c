#pragma once
// Several records are carried partly as raw bytes because only some of their
// fields mean something to this program, and the rest must survive a load
// and a save unchanged. A RawField names one typed value by its offset in the
// record; a RawBlock holds the bytes and reads and writes those fields, with
// each offset checked against the block when the program is compiled.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/Binary.h"

namespace varn {

template <Scalar T, std::size_t Offset>
struct RawField {};

// `Base` is the record offset at which the block starts, so that fields keep
// the offsets of the record they belong to.
template <std::size_t N, std::size_t Base = 0>
struct RawBlock {
  std::array<std::uint8_t, N> bytes{};

  template <Scalar T, std::size_t Offset>
  T Get(RawField<T, Offset>) const {
    return LoadLE<T>(bytes.data() + Position<T, Offset>());
  }
  template <Scalar T, std::size_t Offset>
  void Set(RawField<T, Offset>, std::type_identity_t<T> value) {
    StoreLE<T>(bytes.data() + Position<T, Offset>(), value);
  }

  bool operator==(const RawBlock&) const = default;

 private:
  template <class T, std::size_t Offset>
  static constexpr std::size_t Position() {
    static_assert(Offset >= Base && Offset - Base + sizeof(T) <= N, "field outside its block");
    return Offset - Base;
  }
};

}  // namespace varn
