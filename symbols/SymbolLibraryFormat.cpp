/*
 * Reads and writes the two-block library; each block is a header followed by fixed-size records,
 * read with a RecordReader. Decoding reads block 101 and then block 102, then checks the whole
 * library, so any error yields no library rather than part of one. Encoding writes both vectors as
 * they stand.
 */
#include "symbols/SymbolLibraryFormat.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/SectionHeader.h"

namespace varn {
namespace {

// A block header is the family's section header: {id, count, byte size}.
using BlockHeader = SectionHeader;

// The records of the block `id` that comes next, or none when its header
// does not describe exactly `count` records that the bytes hold.
template <class R>
std::optional<std::vector<R>> ReadBlock(RecordReader& reader, std::int32_t id) {
  const auto header = ReadRecord<BlockHeader>(reader);
  // A negative count would wrap when cast to size_t, so it is refused first.
  if (header.id != id || header.count < 0) return std::nullopt;
  const auto count = static_cast<std::size_t>(header.count);
  // E.g. 3 symbols need a byte size of exactly 147 and at least 147 remaining bytes. Checking
  // Remaining before reserve keeps a bad count from allocating a huge vector.
  if (static_cast<std::int64_t>(header.bytes) != static_cast<std::int64_t>(count * R::kSize) ||
      count * R::kSize > reader.Remaining()) {
    return std::nullopt;
  }
  std::vector<R> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) records.push_back(ReadRecord<R>(reader));
  return records;
}

bool Finite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Empty symbols pass; a symbol that claims instructions but whose range gives an empty span fails
// the whole file.
bool IsSound(const SymbolLibrary& library) {
  for (const SymbolInstruction& i : library.instructions) {
    if (!Finite({i.a, i.b, i.c})) return false;
  }
  for (int position = 1; position <= library.SymbolCount(); ++position) {
    const SymbolItem& item = library.symbols[static_cast<std::size_t>(position - 1)];
    if (!Finite({item.minA, item.minB, item.maxA, item.maxB})) return false;
    if (item.InstructionCount() > 0 && library.InstructionsOf(position).empty()) return false;
  }
  return true;
}

template <class R>
void AppendBlock(std::int32_t id, const std::vector<R>& records, Bytes& out) {
  const auto count = static_cast<std::int32_t>(records.size());
  // Count and byte size are narrowed to int32; e.g. 2 instructions give the header {102, 2, 26}.
  AppendRecord(BlockHeader{id, count, static_cast<std::int32_t>(count * R::kSize)}, out);
  for (const R& record : records) AppendRecord(record, out);
}

}  // namespace

std::optional<SymbolLibrary> DecodeSymbolLibrary(ByteView bytes) {
  try {
    RecordReader reader(bytes);
    auto symbols = ReadBlock<SymbolItem>(reader, kSymbolBlock);
    if (!symbols) return std::nullopt;
    auto instructions = ReadBlock<SymbolInstruction>(reader, kInstructionBlock);
    if (!instructions) return std::nullopt;
    SymbolLibrary library{std::move(*symbols), std::move(*instructions)};
    if (!IsSound(library)) return std::nullopt;
    return library;
  } catch (const TruncatedRecord&) {
    return std::nullopt;
  }
}

Bytes EncodeSymbolLibrary(const SymbolLibrary& library) {
  Bytes out;
  // Reserves exactly the encoded size: two headers plus every record.
  out.reserve(2 * BlockHeader::kSize + library.symbols.size() * SymbolItem::kSize +
              library.instructions.size() * SymbolInstruction::kSize);
  AppendBlock(kSymbolBlock, library.symbols, out);
  AppendBlock(kInstructionBlock, library.instructions, out);
  return out;
}

}  // namespace varn
