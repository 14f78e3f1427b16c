#include "contours/ContourFileWriter.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "base/FileIo.h"

namespace varn {
namespace {

std::runtime_error WriteError(const std::filesystem::path& path) {
  return std::runtime_error(path.string() + " yazılamadı");
}

// Records go to the file in blocks of about this size: a run writes tens of
// thousands of records, and a write each would cost more than tracing them.
constexpr std::size_t kBlockSize = std::size_t{1} << 16;

// Puts fields one after the other into room already there for the whole
// record: growing a buffer field by field costs more than the fields. Run
// after run writes millions of fields, so on a little-endian machine, where
// a value's own bytes are already in file order, they are copied whole.
class Placer {
 public:
  explicit Placer(std::uint8_t* at) : at_(at) {}
  template <Scalar T>
  void operator()(const T& value) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(at_, &value, sizeof(T));
    } else {
      StoreLE<T>(at_, value);
    }
    at_ += sizeof(T);
  }

 private:
  std::uint8_t* at_;
};

}  // namespace

ContourFileWriter::ContourFileWriter(const std::filesystem::path& path,
                                     const ContourFileParameters& parameters)
    : path_(path), out_(TemporaryFileOf(path), std::ios::binary | std::ios::trunc) {
  if (!out_) throw WriteError(path_);
  block_.resize(kBlockSize);
  const ContourItem items[] = {
      {ContourItem::ParamsInterval, parameters.interval,
       static_cast<double>(parameters.labelEvery)},
      {ContourItem::ParamsMethod, static_cast<double>(parameters.method), parameters.labelTextSize},
  };
  WriteRecord(items);
}

ContourFileWriter::~ContourFileWriter() {
  if (committed_) return;
  out_.close();
  std::error_code ignored;
  std::filesystem::remove(TemporaryFileOf(path_), ignored);
}

void ContourFileWriter::WriteRecord(std::span<const ContourItem> items) {
  const std::size_t size = ContourRecordHeader::kSize + items.size() * ContourItem::kSize;
  if (used_ + size > block_.size()) {
    Flush();
    // A record larger than a block gets a block of its size.
    if (size > block_.size()) block_.resize(size);
  }
  Placer placer(block_.data() + used_);
  const auto count = static_cast<std::int32_t>(items.size());
  const ContourRecordHeader header{1, count, count * static_cast<std::int32_t>(ContourItem::kSize)};
  ContourRecordHeader::Fields(header, placer);
  for (const ContourItem& item : items) ContourItem::Fields(item, placer);
  used_ += size;
}

void ContourFileWriter::Flush() {
  out_.write(reinterpret_cast<const char*>(block_.data()), static_cast<std::streamsize>(used_));
  used_ = 0;
  if (!out_) throw WriteError(path_);
}

void ContourFileWriter::Commit() {
  Flush();
  out_.close();
  if (!out_ || !ReplaceWithTemporary(path_)) throw WriteError(path_);
  committed_ = true;
}

}  // namespace varn
