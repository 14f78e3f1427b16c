#include "terrain/TinStore.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace varn {
namespace {

// The file holds point numbers without sign. The magnitude is taken in
// unsigned arithmetic so that even the most negative number is defined.
std::int32_t Magnitude(std::int32_t number) {
  const auto bits = static_cast<std::uint32_t>(number);
  return static_cast<std::int32_t>(number < 0 ? 0u - bits : bits);
}

std::optional<int> IndexOfName(const Table<SurveyPointRecord>& table,
                               const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  const auto records = table.Records();
  const auto found = std::ranges::find(records, *name, &SurveyPointRecord::name);
  if (found == records.end()) return std::nullopt;
  return static_cast<int>(found - records.begin()) + 1;
}

}  // namespace

void TinStore::JournalEdits() {
  if (file_) file_->KeepJournal();
}

void TinStore::CommitEdits() {
  if (file_) file_->CommitEdit();
}

void TinStore::Close() {
  file_.reset();
  triangles_.Clear();
  bounds_.clear();
  spans_.Clear();
  CurrentTriangle = {};
  ElevationRange = {};
  BandWidth = 1;
  TinPointCount = 0;
  AddedPointCount = 0;
  NewPointsAdded = false;
  NamedPointsUsed = false;
  TinChanged = false;
  WalkHint = 1;
  walkStarts_ = {};
  plan_ = {};
  Boundary.Clear();
  NamedPoints.Clear();
  changes_ = {};
  changedPoints_.clear();
}

const LocateGrid& TinStore::WalkStarts() {
  const int count = triangles_.Count();
  if (count < kTrianglesForGrid) {
    walkStarts_ = {};
  } else if (const int filed = walkStarts_.TrianglesFiled();
             filed == 0 || std::abs(count - filed) > filed / 4) {
    walkStarts_ = LocateGrid(triangles_.Records(), project_.PointTable);
  }
  return walkStarts_;
}

PlanIndex::Stamp TinStore::PlanStamp() const {
  return {project_.PointTable.Generation(), triangles_.Generation(), TinPointCount};
}

const PlanIndex& TinStore::Plan() const {
  const PlanIndex::Stamp now = PlanStamp();
  if (!plan_.Follows(now)) {
    const auto slots = project_.PointTable.Slots();
    const auto count = static_cast<std::size_t>(std::max(0, TinPointCount));
    plan_ = PlanIndex(triangles_.Records(), slots.first(std::min(count, slots.size())), now);
  }
  return plan_;
}

std::vector<std::int32_t> TinStore::TrianglesOn(int slot) const {
  std::vector<std::int32_t> found;
  WorldBox at;
  if (slot >= 1 && slot <= project_.PointTable.Capacity()) {
    const PointRecord& p = project_.PointTable.Slot(slot);
    at.Add(p.y, p.x);
  }
  if (!TrianglesMeeting(at, found)) {
    found.resize(static_cast<std::size_t>(triangles_.Count()));
    std::iota(found.begin(), found.end(), 1);
  }
  std::erase_if(found, [&](std::int32_t i) {
    return std::ranges::find(triangles_.Load(i).vertex, slot) == triangles_.Load(i).vertex.end();
  });
  return found;
}

void TinStore::WriteTriangle(int i) {
  const PlanIndex::Stamp before = PlanStamp();
  TriangleRecord& slot = triangles_.Edit(i);
  if (recorder_) recorder_->BeforeTriangleWrite(i);
  WriteRecord(i, CurrentTriangle);
  NoteCorners(slot);
  slot = CurrentTriangle;
  NoteCorners(slot);
  Derive(i);
  plan_.NoteTriangle(i, triangles_.Count(), before, PlanStamp());
}

void TinStore::AppendTriangle(const TriangleRecord& record) {
  const PlanIndex::Stamp before = PlanStamp();
  if (recorder_) recorder_->BeforeTriangleAppend(record);
  WriteRecord(triangles_.Count() + 1, record);
  triangles_.Append(record);
  NoteCorners(record);
  Derive(triangles_.Count());
  plan_.NoteTriangle(triangles_.Count(), triangles_.Count(), before, PlanStamp());
}

void TinStore::RemoveLastTriangle() {
  const int count = triangles_.Count();
  if (count == 0) return;
  if (!file_) throw std::logic_error("no triangle file is open");
  const PlanIndex::Stamp before = PlanStamp();
  if (recorder_) recorder_->BeforeLastTriangleRemoval();
  file_->Truncate(static_cast<std::uint64_t>(count - 1));
  TinChanged = true;
  NoteCorners(triangles_.Load(count));
  triangles_.Put(count, TriangleRecord{});
  triangles_.SetCount(count - 1);
  spans_.RemoveLast();
  bounds_.resize(static_cast<std::size_t>(count - 1));
  plan_.NoteTriangle(count, count - 1, before, PlanStamp());
}

// Every write marks the TIN changed here rather than in each command, so no
// command can forget to have the coordinate triangle file rewritten.
void TinStore::WriteRecord(int i, const TriangleRecord& record) {
  if (!file_) throw std::logic_error("no triangle file is open");
  file_->Write(static_cast<std::uint64_t>(i - 1), WithPointNumbers(record));
  TinChanged = true;
}

// Reading the point table in place leaves the project's CurrentPoint alone,
// which callers in the middle of a point edit rely on.
TriangleRecord TinStore::WithPointNumbers(const TriangleRecord& record) const {
  TriangleRecord converted = record;
  for (std::int32_t& v : converted.vertex) v = Magnitude(project_.PointTable.Slot(v).number);
  return converted;
}

// Elevations that are not numbers are left out, as they cut no edge. The
// span of the corners' spans is the span of their elevations, as rounding
// outward keeps the order; the load builds spans the same way from spans
// made once per point.
ElevationSpan TinStore::SpanOf(const TriangleRecord& triangle) const {
  ElevationSpan span = ElevationSpan::Empty();
  if (triangle.Cancelled()) return span;
  for (const std::int32_t v : triangle.vertex) {
    const double z = project_.PointTable.Slot(v).z;
    span.Take(ElevationSpan::Enclosing(z, z));
  }
  return span;
}

void TinStore::RefreshElevations() {
  for (int i = 1; i <= triangles_.Count(); ++i) Derive(i);
}

void TinStore::Derive(int i) {
  const TriangleRecord& triangle = triangles_.Load(i);
  ElevationBounds bounds;
  for (const std::int32_t v : triangle.vertex) bounds.Fold(project_.PointTable.Slot(v).z);
  if (Slot(i) == bounds_.size()) {
    bounds_.push_back(bounds);
  } else {
    bounds_.at(Slot(i)) = bounds;
  }
  spans_.Set(i, SpanOf(triangle));
}

int TinStore::FindPointIndex(std::int32_t number) {
  return project_.FindPointInSlots(number, TinPointCount);
}

std::optional<int> TinStore::TraverseIndexOfNumber(std::int32_t number) const {
  return IndexOfName(project_.TraverseTable, NamedPointName(number));
}

std::optional<int> TinStore::TriangulationIndexOfNumber(std::int32_t number) const {
  return IndexOfName(project_.TriangulationTable, NamedPointName(number));
}

}  // namespace varn
