/*
 * Opens the project's ".MUN5" file, else its ".MUN" file, and hands its contents back piece by
 * piece: length-checked records of 17-byte items, or fixed 100-item blocks of an older file whose
 * two values are 6-byte reals. Every read goes through Take, which checks the bytes left before
 * reading. Any failure or bad size sets the format to None, after which Next only returns false.
 */
#include "contours/ContourRecordReader.h"

#include <algorithm>

#include "base/Binary.h"
#include "base/FindFile.h"
#include "base/Paths.h"
#include "base/Real48.h"

namespace varn {
namespace {

// One code byte and two 6-byte reals: 1 + 6 + 6.
constexpr std::uintmax_t kLegacyItemSize = 13;
constexpr std::uintmax_t kLegacyBlockItems = 100;
// In an older file the method item closes the contours.
constexpr std::uint8_t kLegacyEnd = ContourItem::ParamsMethod;

double LegacyReal(const std::uint8_t* p) {
  Real48Bytes bytes{};
  std::copy_n(p, bytes.size(), bytes.begin());
  return DecodeReal48(bytes);
}

}  // namespace

ContourRecordReader::ContourRecordReader(const std::filesystem::path& project) {
  auto file = FindExistingFile(WithExtension(project, ".MUN5"));
  format_ = Format::Current;
  if (!file) {
    file = FindExistingFile(WithExtension(project, ".MUN"));
    format_ = Format::Legacy;
  }
  std::error_code error;
  if (file) remaining_ = std::filesystem::file_size(*file, error);
  if (file && !error) in_.open(*file, std::ios::binary);
  // No file, a size that could not be taken, or a failed open all leave the stream unopened, so
  // reading ends before it starts.
  if (!in_) format_ = Format::None;
}

bool ContourRecordReader::Next(std::vector<ContourItem>& items) {
  items.clear();
  switch (format_) {
    case Format::Current:
      return NextRecord(items);
    case Format::Legacy:
      return NextLegacyBlock(items);
    case Format::None:
      break;
  }
  return false;
}

bool ContourRecordReader::Take(std::uintmax_t n) {
  // Checked against the size taken at opening before the buffer grows, so a header claiming more
  // bytes than the file holds costs no allocation.
  if (n > remaining_) {
    format_ = Format::None;
    return false;
  }
  buffer_.resize(static_cast<std::size_t>(n));
  in_.read(reinterpret_cast<char*>(buffer_.data()), static_cast<std::streamsize>(n));
  if (!in_) {
    format_ = Format::None;
    return false;
  }
  remaining_ -= n;
  return true;
}

bool ContourRecordReader::NextRecord(std::vector<ContourItem>& items) {
  if (!Take(ContourRecordHeader::kSize)) return false;
  const auto header = DecodeRecord<ContourRecordHeader>(buffer_);
  const auto count = static_cast<std::int64_t>(header.count);
  // Widened to 64 bits so count times 17 cannot overflow; a count of 3, for example, needs bytes
  // of exactly 51.
  if (count < 0 || header.bytes != count * static_cast<std::int64_t>(ContourItem::kSize)) {
    format_ = Format::None;
    return false;
  }
  if (!Take(static_cast<std::uintmax_t>(header.bytes))) return false;
  RecordReader reader(buffer_);
  items.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) items.push_back(ReadRecord<ContourItem>(reader));
  return true;
}

bool ContourRecordReader::NextLegacyBlock(std::vector<ContourItem>& items) {
  // A short tail of fewer than 1300 bytes ends the reading.
  if (!Take(kLegacyItemSize * kLegacyBlockItems)) return false;
  for (std::size_t at = 0; at < buffer_.size(); at += kLegacyItemSize) {
    const std::uint8_t code = buffer_[at];
    // The end item turns the reader off, but the items before it in this block are still handed
    // back.
    if (code == kLegacyEnd) {
      format_ = Format::None;
      break;
    }
    items.push_back({code, LegacyReal(&buffer_[at + 1]), LegacyReal(&buffer_[at + 7])});
  }
  return true;
}

}  // namespace varn
