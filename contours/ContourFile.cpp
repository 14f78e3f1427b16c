/*
 * Reads the contour interval and method parameters stored in a project's contour file. A .MUN5
 * file is preferred and is read from its first record. Otherwise a legacy .MUN file is read from
 * its last whole 1300-byte block, made of 13-byte items holding 48-bit reals. Both paths turn what
 * they read into items, and FromItems picks the two parameter items out of them. A missing file, a
 * short read or a value that cannot be converted yields no parameters.
 */
#include "contours/ContourFile.h"

#include <fstream>
#include <vector>

#include "base/ArithmeticError.h"
#include "base/Binary.h"
#include "base/FileIo.h"
#include "base/FindFile.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Real48.h"

namespace varn {
namespace {

constexpr std::size_t kLegacyItemSize = 13;
constexpr std::size_t kLegacyBlockSize = 1300;

// Both file kinds keep the same two items; only their encoding differs.
std::optional<ContourFileParameters> FromItems(const std::vector<ContourItem>& items) {
  const ContourItem* interval = nullptr;
  const ContourItem* method = nullptr;
  for (const ContourItem& item : items) {
    // When a code appears more than once, the last item with that code is used.
    if (item.code == ContourItem::ParamsInterval) interval = &item;
    if (item.code == ContourItem::ParamsMethod) method = &item;
  }
  if (!interval || !method) return std::nullopt;
  try {
    return ContourFileParameters{
        interval->first, static_cast<std::int32_t>(RoundToInt(interval->second)),
        static_cast<std::int32_t>(RoundToInt(method->first)), method->second};
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
}

std::optional<ContourFileParameters> ReadMun5(const std::filesystem::path& path) {
  const Bytes bytes = ReadFilePrefix(path, ContourRecordHeader::kSize + 2 * ContourItem::kSize);
  try {
    RecordReader reader(bytes);
    const auto header = ReadRecord<ContourRecordHeader>(reader);
    // The first record must hold at least two items, and only those first two are searched.
    if (header.count < 2) return std::nullopt;
    return FromItems({ReadRecord<ContourItem>(reader), ReadRecord<ContourItem>(reader)});
  } catch (const TruncatedRecord&) {
    return std::nullopt;
  }
}

std::optional<ContourFileParameters> ReadLegacyMun(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size < kLegacyBlockSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  // Seeks to the start of the last whole block. For example, a 2650-byte file has two whole
  // blocks, so reading starts at byte 1300 and the 50 trailing bytes are ignored.
  in.seekg(static_cast<std::streamoff>((size / kLegacyBlockSize - 1) * kLegacyBlockSize));
  Bytes block(kLegacyBlockSize);
  in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
  if (!in) return std::nullopt;
  std::vector<ContourItem> items;
  // Each 13-byte item is a code byte followed by two 6-byte reals, so a 1300-byte block holds
  // exactly 100 items.
  for (std::size_t at = 0; at + kLegacyItemSize <= block.size(); at += kLegacyItemSize) {
    Real48Bytes first{}, second{};
    std::copy_n(block.begin() + at + 1, 6, first.begin());
    std::copy_n(block.begin() + at + 7, 6, second.begin());
    items.push_back({block[at], DecodeReal48(first), DecodeReal48(second)});
  }
  return FromItems(items);
}

}  // namespace

std::optional<ContourFileParameters> ReadContourParameters(const std::filesystem::path& project) {
  // A .MUN5 file is used even when reading it fails; the .MUN file is tried only when no .MUN5
  // file exists.
  if (const auto mun5 = FindExistingFile(WithExtension(project, ".MUN5"))) return ReadMun5(*mun5);
  if (const auto mun = FindExistingFile(WithExtension(project, ".MUN"))) return ReadLegacyMun(*mun);
  return std::nullopt;
}

}  // namespace varn
