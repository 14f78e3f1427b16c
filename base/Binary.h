#pragma once
// Packed little-endian records, read and written field by field. Project files
// hold records exactly as the family's Windows programs keep them in memory,
// without alignment (doubles often sit at odd offsets), so no struct is ever
// cast onto a buffer: each record lists its fields once and the reader and the
// writer below walk that list.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace varn {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// A record or section is shorter than its layout says.
class TruncatedRecord : public std::runtime_error {
 public:
  TruncatedRecord() : std::runtime_error("truncated record") {}
};

template <class T>
concept Scalar = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <Scalar T>
T LoadLE(const std::uint8_t* p) {
  using U = std::make_unsigned_t<
      std::conditional_t<std::is_floating_point_v<T>,
                         std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>, T>>;
  U u = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(U{p[i]} << (8 * i));
  return std::bit_cast<T>(u);
}

template <Scalar T>
void StoreLE(std::uint8_t* p, T value) {
  using U = std::make_unsigned_t<
      std::conditional_t<std::is_floating_point_v<T>,
                         std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>, T>>;
  const U u = std::bit_cast<U>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// Reads fields in order from a byte range; throws TruncatedRecord past its end.
class RecordReader {
 public:
  explicit RecordReader(ByteView bytes) : bytes_(bytes) {}

  template <Scalar T>
  void operator()(T& value) {
    value = LoadLE<T>(Take(sizeof(T)));
  }
  template <std::size_t N>
  void operator()(std::array<std::uint8_t, N>& raw) {
    const std::uint8_t* p = Take(N);
    std::copy(p, p + N, raw.begin());
  }
  // A length byte followed by `capacity` characters in code page 1254.
  void ShortString(std::string& utf8, int capacity);
  // Raw bytes of a given length, for the variable tails of some records.
  void Raw(Bytes& raw, std::size_t length) {
    const std::uint8_t* p = Take(length);
    raw.assign(p, p + length);
  }

  // The next n bytes as they are.
  ByteView Span(std::size_t n) { return ByteView(Take(n), n); }

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

 private:
  const std::uint8_t* Take(std::size_t n) {
    if (n > Remaining()) throw TruncatedRecord();
    const std::uint8_t* p = bytes_.data() + offset_;
    offset_ += n;
    return p;
  }

  ByteView bytes_;
  std::size_t offset_ = 0;
};

// Appends fields in order to a byte vector.
class RecordWriter {
 public:
  explicit RecordWriter(Bytes& out) : out_(out) {}

  template <Scalar T>
  void operator()(const T& value) {
    StoreLE<T>(Grow(sizeof(T)), value);
  }
  template <std::size_t N>
  void operator()(const std::array<std::uint8_t, N>& raw) {
    std::copy(raw.begin(), raw.end(), Grow(N));
  }
  // Characters that do not fit the capacity are cut; unused places are zeros.
  void ShortString(const std::string& utf8, int capacity);
  void Raw(const Bytes& raw, std::size_t length) {
    std::uint8_t* p = Grow(length);
    std::copy_n(raw.begin(), std::min(length, raw.size()), p);
  }

 private:
  std::uint8_t* Grow(std::size_t n) {
    out_.resize(out_.size() + n, 0);
    return out_.data() + out_.size() - n;
  }

  Bytes& out_;
};

// Records describe their layout once: `static void Fields(auto& record, auto& io)`
// calls io(field) for each field in file order, and `kSize` is the packed size.
template <class R>
R DecodeRecord(ByteView bytes) {
  R record{};
  RecordReader reader(bytes);
  R::Fields(record, reader);
  return record;
}

template <class R>
R ReadRecord(RecordReader& reader) {
  R record{};
  R::Fields(record, reader);
  return record;
}

template <class R>
void AppendRecord(const R& record, Bytes& out) {
  RecordWriter writer(out);
  R::Fields(record, writer);
}

template <class R>
Bytes EncodeRecord(const R& record) {
  Bytes out;
  out.reserve(R::kSize);
  AppendRecord(record, out);
  return out;
}

}  // namespace varn
