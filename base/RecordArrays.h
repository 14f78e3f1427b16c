#pragma once
// Large arrays of fixed-size records (a TIN's triangles, a project's points)
// decoded at the speed of the disk: the size is checked once for the whole
// array instead of field by field, and where the machine's byte order is the
// file's, each field is one load. The records still list their fields once
// and are never cast onto the buffer.

#include <bit>
#include <cstring>
#include <vector>

#include "base/Binary.h"

namespace varn {

// Reads the fields of one record from bytes known to hold it whole.
class WholeRecordReader {
 public:
  explicit WholeRecordReader(const std::uint8_t* bytes) : p_(bytes) {}

  template <Scalar T>
  void operator()(T& value) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, p_, sizeof(T));
    } else {
      value = LoadLE<T>(p_);
    }
    p_ += sizeof(T);
  }

 private:
  const std::uint8_t* p_;
};

// Appends the records of `bytes`, which must be a whole number of them
// (TruncatedRecord otherwise), to `out`.
template <class R>
void AppendRecordArray(ByteView bytes, std::vector<R>& out) {
  if (bytes.size() % R::kSize != 0) throw TruncatedRecord();
  out.reserve(out.size() + bytes.size() / R::kSize);
  for (std::size_t at = 0; at < bytes.size(); at += R::kSize) {
    R record{};
    WholeRecordReader reader(bytes.data() + at);
    R::Fields(record, reader);
    out.push_back(record);
  }
}

}  // namespace varn
