/*
 * Encodes journal entries back to back in stream_, with offsets_ marking their bounds. Push writes
 * after the newest entry, and into the file at the same offset. Pop and Clear only move the
 * bounds, and Newest decodes the last span. Past the byte limit the oldest whole steps are dropped
 * and the file is rewritten.
 */
#include "model/UndoJournal.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace varn {

Bytes JournalEntry::Encode() const {
  Bytes out;
  RecordWriter writer(out);
  writer(static_cast<std::int16_t>(op));
  writer(kind);
  // A marker ends after op and kind, 4 bytes in all; an entity entry takes 8 bytes plus its
  // payload.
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
    // The payload is whatever follows the index, so the span must end exactly at the entry's end,
    // as Newest cuts it.
    const ByteView rest = reader.Span(reader.Remaining());
    entry.payload.assign(rest.begin(), rest.end());
    return entry;
  } catch (const TruncatedRecord&) {
    return std::nullopt;
  }
}

void UndoJournal::Reset(std::filesystem::path file) {
  file_ = std::move(file);
  Clear();
  stream_.clear();
  // The throwaway ofstream creates or empties the file, which WriteThrough needs because its
  // in|out open fails on a missing file.
  if (!file_.empty()) std::ofstream(file_, std::ios::binary | std::ios::trunc);
}

void UndoJournal::Push(const JournalEntry& entry) {
  const Bytes bytes = entry.Encode();
  const std::size_t at = offsets_.back();
  // The stream grows only past bytes left by an earlier, longer history; those bytes are
  // overwritten.
  if (stream_.size() < at + bytes.size()) stream_.resize(at + bytes.size());
  std::copy(bytes.begin(), bytes.end(), stream_.begin() + static_cast<std::ptrdiff_t>(at));
  offsets_.push_back(at + bytes.size());
  const bool terrain = !entry.IsMarker() && entry.kind >= kFirstTerrainKind;
  terrain_.push_back(terrain);
  if (terrain) ++terrainEntries_;
  WriteThrough(at, bytes);
  // checkAbove_ is 0 except after a trim that could forget nothing: with a 64 MiB limit, a trim
  // failing at 70 MiB waits until 102 MiB.
  if (offsets_.back() > byteLimit_ && offsets_.back() > checkAbove_) ForgetOldestSteps();
}

void UndoJournal::ForgetOldestSteps() {
  const auto opAt = [&](std::size_t k) {
    return LoadLE<std::int16_t>(stream_.data() + offsets_[k]);
  };
  std::size_t cut = 0;  // entries to forget
  int depth = 0;
  // Every entry but the newest is scanned, and a cut is taken only at group depth 0, so a group is
  // never split.
  for (std::size_t k = 0; k + 1 < offsets_.size() - 1; ++k) {
    const auto op = static_cast<JournalOp>(opAt(k));
    if (op == JournalOp::GroupBegin) ++depth;
    if (op == JournalOp::GroupEnd) --depth;
    if (depth != 0) continue;
    cut = k + 1;
    // The first boundary that leaves at most half the limit ends the scan; failing that, the last
    // whole-step boundary found is used.
    if (offsets_.back() - offsets_[cut] <= byteLimit_ / 2) break;
  }
  checkAbove_ = offsets_.back() + byteLimit_ / 2;
  if (cut == 0) return;
  checkAbove_ = 0;
  const std::size_t bytes = offsets_[cut];
  stream_.erase(stream_.begin(), stream_.begin() + static_cast<std::ptrdiff_t>(bytes));
  offsets_.erase(offsets_.begin(), offsets_.begin() + static_cast<std::ptrdiff_t>(cut));
  // Offsets shift so the first kept entry starts at 0; the file must then be rewritten whole.
  for (std::size_t& offset : offsets_) offset -= bytes;
  terrain_.erase(terrain_.begin(), terrain_.begin() + static_cast<std::ptrdiff_t>(cut));
  terrainEntries_ = static_cast<int>(std::ranges::count(terrain_, true));
  RewriteFile();
}

void UndoJournal::RewriteFile() const {
  if (file_.empty()) return;
  std::ofstream out(file_, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(stream_.data()),
            static_cast<std::streamsize>(offsets_.back()));
}

std::optional<JournalEntry> UndoJournal::Newest() const {
  if (Empty()) return std::nullopt;
  const std::size_t begin = offsets_[offsets_.size() - 2];
  const std::size_t end = offsets_.back();
  return JournalEntry::Decode(ByteView(stream_).subspan(begin, end - begin));
}

void UndoJournal::Pop() {
  if (Empty()) return;
  offsets_.pop_back();
  if (terrain_.back()) --terrainEntries_;
  terrain_.pop_back();
}

void UndoJournal::Clear() {
  offsets_.assign(1, 0);
  checkAbove_ = 0;
  terrain_.clear();
  terrainEntries_ = 0;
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
  openGroups = 0;
  if (project.empty()) {
    undo.Reset({});
    redo.Reset({});
    return;
  }
  // replace_extension changes stem in place, so plan.prj gives plan.~und, then plan.~red.
  std::filesystem::path stem = project;
  undo.Reset(stem.replace_extension(".~und"));
  redo.Reset(stem.replace_extension(".~red"));
}

}  // namespace varn
