#include "model/UndoJournal.h"

#include <fstream>
#include <utility>

namespace varn {

Bytes JournalEntry::Encode() const {
  Bytes out;
  RecordWriter writer(out);
  writer(static_cast<std::int16_t>(op));
  writer(kind);
  if (IsMarker()) return out;
  writer(index);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

std::optional<JournalEntry> JournalEntry::Decode(ByteView bytes) {
  try {
    RecordReader reader(bytes);
    JournalEntry entry;
    std::int16_t op = 0;
    reader(op);
    if (op < 1 || op > 5) return std::nullopt;
    entry.op = static_cast<JournalOp>(op);
    reader(entry.kind);
    if (entry.IsMarker()) return entry;
    reader(entry.index);
    const ByteView rest = reader.Span(reader.Remaining());
    entry.payload.assign(rest.begin(), rest.end());
    return entry;
  } catch (const TruncatedRecord&) {
    return std::nullopt;
  }
}

void UndoJournal::Reset(std::filesystem::path file) {
  file_ = std::move(file);
  stream_.clear();
  offsets_.assign(1, 0);
  if (!file_.empty()) std::ofstream(file_, std::ios::binary | std::ios::trunc);
}

void UndoJournal::Push(const JournalEntry& entry) {
  const Bytes bytes = entry.Encode();
  const std::size_t at = offsets_.back();
  if (stream_.size() < at + bytes.size()) stream_.resize(at + bytes.size());
  std::copy(bytes.begin(), bytes.end(), stream_.begin() + static_cast<std::ptrdiff_t>(at));
  offsets_.push_back(at + bytes.size());
  WriteThrough(at, bytes);
}

std::optional<JournalEntry> UndoJournal::Newest() const {
  if (Empty()) return std::nullopt;
  const std::size_t begin = offsets_[offsets_.size() - 2];
  const std::size_t end = offsets_.back();
  return JournalEntry::Decode(ByteView(stream_).subspan(begin, end - begin));
}

void UndoJournal::Pop() {
  if (!Empty()) offsets_.pop_back();
}

void UndoJournal::WriteThrough(std::size_t offset, const Bytes& bytes) const {
  // The history in memory is what undo reads; the file follows it so that
  // the journal is still there to look at after the program has closed.
  if (file_.empty()) return;
  std::fstream out(file_, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) return;
  out.seekp(static_cast<std::streamoff>(offset));
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void UndoJournals::ResetFor(const std::filesystem::path& project) {
  if (project.empty()) {
    undo.Reset({});
    redo.Reset({});
    return;
  }
  std::filesystem::path stem = project;
  undo.Reset(stem.replace_extension(".~und"));
  redo.Reset(stem.replace_extension(".~red"));
}

}  // namespace varn
