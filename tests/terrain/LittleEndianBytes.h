#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "base/Binary.h"

namespace varn {

// Expected file contents spelled out value by value, independently of the
// record codecs under test.
class LittleEndianBytes {
 public:
  LittleEndianBytes& Int32s(std::initializer_list<std::int32_t> values) {
    for (const std::int32_t v : values) Put(static_cast<std::uint32_t>(v), 4);
    return *this;
  }
  LittleEndianBytes& Doubles(std::initializer_list<double> values) {
    for (const double v : values) Put(std::bit_cast<std::uint64_t>(v), 8);
    return *this;
  }
  const Bytes& bytes() const { return bytes_; }

 private:
  void Put(std::uint64_t bits, int size) {
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  Bytes bytes_;
};

}  // namespace varn
