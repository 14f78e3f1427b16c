/*
 * DecodeLineTypes reads whole 6-byte records and rejects the file at the first unsound one. The
 * constructor then indexes each type's start record, so LineTypeStart is one array lookup.
 * EncodeLineTypes writes the records back in stored order.
 */
#include "symbols/LineTypeLibrary.h"

#include <utility>

namespace varn {
namespace {

bool IsSound(const LineTypeRecord& record) {
  // Every record's type number must be 1..90.
  if (record.number < 1 || record.number > kLineTypeCount) return false;
  if (record.op > kPatternScale) return false;
  if (record.op != kPatternScale) return true;
  // Only scale records carry more rules: the divisor a must be positive and the mode b must be
  // 0..2.
  return record.a > 0 && record.b >= kFitCentred && record.b <= kFitStretched;
}

}  // namespace

LineTypeLibrary::LineTypeLibrary() {
  // -1 throughout means no type is defined.
  start_.fill(-1);
}

LineTypeLibrary::LineTypeLibrary(std::vector<LineTypeRecord> records)
    : records_(std::move(records)) {
  start_.fill(-1);
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const LineTypeRecord& record = records_[i];
    if (record.op == kPatternStart && record.number >= 1 && record.number <= kLineTypeCount) {
      // Positions are stored as i + 1; a start record of type 7 at index 0 gives start_[6] = 1.
      start_[record.number - 1] = static_cast<std::int32_t>(i + 1);
    }
  }
}

int LineTypeLibrary::LineTypeStart(int type) const {
  if (type < 1 || type > kLineTypeCount) return -1;
  return start_[type - 1];
}

std::optional<LineTypeLibrary> DecodeLineTypes(ByteView bytes) {
  // Empty bytes pass this check and give a library with no records.
  if (bytes.size() % LineTypeRecord::kSize != 0) return std::nullopt;
  std::vector<LineTypeRecord> records;
  records.reserve(bytes.size() / LineTypeRecord::kSize);
  RecordReader reader(bytes);
  while (reader.Remaining() > 0) {
    records.push_back(ReadRecord<LineTypeRecord>(reader));
    if (!IsSound(records.back())) return std::nullopt;
  }
  return LineTypeLibrary(std::move(records));
}

Bytes EncodeLineTypes(const LineTypeLibrary& library) {
  Bytes out;
  out.reserve(library.Records().size() * LineTypeRecord::kSize);
  for (const LineTypeRecord& record : library.Records()) AppendRecord(record, out);
  return out;
}

}  // namespace varn
