/*
 * Edits a project's 1-based entity tables by kind and index, and keeps everything that refers into
 * them in step. That covers the point indices in lines, symbols, building rows and regions, the
 * survey-point indices in survey rows, and the selection. An element entity may span several
 * records, a polyline header followed by its vertex records, so the selection moves once per
 * record. For undo, the index of a removed record is passed back to InsertEntity as `at` to
 * restore the old layout. FindEntity locates an entity again after other edits have moved it.
 */
#include "model/EntityTables.h"

#include <algorithm>

namespace varn {
namespace {

template <class T>
void EraseRecords(Table<T>& table, int index, int n) {
  const int count = table.Count();
  // n is cut to the records from index to the end: with count 5, index 4 and n 3, two records are
  // erased.
  n = std::min(n, count - index + 1);
  // Moves the later records down by n; with count 5, index 2 and n 1 it copies 3→2, 4→3 and 5→4.
  for (int i = index; i + n <= count; ++i) table.Put(i, table.Load(i + n));
  // The vacated slots at the tail are reset to default records before the count drops.
  for (int i = count - n + 1; i <= count; ++i) table.Put(i, T{});
  table.SetCount(count - n);
}

// Tables loaded whole (survey rows, images) have no growth step; they are
// reassigned one record longer instead.
template <class T>
int AppendTo(Table<T>& table, T value) {
  if (table.Count() < table.Capacity() || table.GrowthStep() > 0) {
    table.Append(std::move(value));
  } else {
    std::vector<T> records(table.Records().begin(), table.Records().end());
    records.push_back(std::move(value));
    table.Assign(std::move(records));
  }
  // The new count is the appended record's index.
  return table.Count();
}

template <class T>
void InsertRecord(Table<T>& table, int index, T value) {
  const int count = table.Count();
  // Grows the table by one blank record first, then copies from the top down so that no record is
  // overwritten before it has moved. With count 3 and index 2 this copies 3→4, then 2→3. When
  // index is count + 1, nothing moves and the value lands at the end.
  AppendTo(table, T{});
  for (int i = count; i >= index; --i) table.Put(i + 1, table.Load(i));
  table.Put(index, std::move(value));
}

void Shift(std::int32_t& ref, int from, int delta) {
  // References at or above `from` move; when removing, `from` is the index just after the removed
  // record.
  if (ref >= from) ref += delta;
}

// Every point index at or above `from` moves by delta.
void ShiftPointRefs(Project& project, int from, int delta) {
  for (int i = 1; i <= project.LineTable.Count(); ++i) {
    LineRecord& line = project.LineTable.Edit(i);
    Shift(line.start, from, delta);
    Shift(line.end, from, delta);
  }
  for (int i = 1; i <= project.SymbolTable.Count(); ++i) {
    Shift(project.SymbolTable.Edit(i).point, from, delta);
  }
  for (int i = 1; i <= project.BuildingRsTable.Count(); ++i) {
    std::uint8_t* p = project.BuildingRsTable.Edit(i).bytes.data();
    // A building row's first four bytes hold its point index, little-endian.
    std::int32_t ref = LoadLE<std::int32_t>(p);
    Shift(ref, from, delta);
    StoreLE(p, ref);
  }
  for (int i = 1; i <= project.RegionTable.Count(); ++i) {
    if (auto& region = project.RegionTable.Edit(i)) {
      for (std::int32_t& v : region->vertices) Shift(v, from, delta);
    }
  }
}

// Survey rows with this code name a traverse or triangulation point by index.
void ShiftRsRefs(Project& project, std::uint8_t code, int from, int delta) {
  for (int i = 1; i <= project.RsTable.Count(); ++i) {
    RsRecord& row = project.RsTable.Edit(i);
    if (row.Kind() != code) continue;
    // The index follows the kind byte, in bytes 1 to 4.
    std::int32_t ref = LoadLE<std::int32_t>(row.bytes.data() + 1);
    Shift(ref, from, delta);
    StoreLE(row.bytes.data() + 1, ref);
  }
}

void DropFromSelection(SelectionList& selection, EntityKind kind, int index, int records) {
  selection.Remove(kind, index);
  const EntityKind elementKinds[] = {EntityKind::StraightLine, EntityKind::Circle, EntityKind::Arc,
                                     EntityKind::PolylineSegment, EntityKind::Clothoid};
  // All five element kinds share the element table, so each of them shifts; other kinds shift only
  // their own entries. The shift repeats once per erased record, for example four times for a
  // header with three vertex records.
  for (int k = 0; k < records; ++k) {
    if (!IsElementKind(kind)) {
      selection.ShiftDownAbove(kind, index);
      continue;
    }
    for (EntityKind element : elementKinds) selection.ShiftDownAbove(element, index);
  }
}

int ElementRecordsAt(const Project& project, int index) {
  const ElementRecord& first = project.ElementTable.Load(index);
  // A polyline header counts together with the vertex records it announces; any other element is
  // one record.
  return first.kind == ElementRecord::kPolylineHeader ? 1 + PolylineVertexRecords(first) : 1;
}

int InsertPoint(Project& project, SelectionList& selection, const PointRecord& point) {
  // Points stay sorted by number, and a new point goes after any point with the same number.
  const int index = PointInsertPosition(project, point.number);
  InsertRecord(project.PointTable, index, point);
  // The point that was at index now sits one place further, so references to it and to those after
  // it move up.
  ShiftPointRefs(project, index, 1);
  selection.ShiftUpFrom(EntityKind::Point, index);
  return index;
}

Table<SurveyPointRecord>& SurveyTable(Project& project, EntityKind kind) {
  // Any kind other than TraversePoint maps to the triangulation table.
  return kind == EntityKind::TraversePoint ? project.TraverseTable : project.TriangulationTable;
}

bool SameEntity(const Project& project, EntityKind kind, int index, const EntityValue& value,
                const std::optional<std::int32_t>& id) {
  if (IsElementKind(kind)) {
    const ElementRecord& e = project.ElementTable.Load(index);
    // Elements match only by id, and only at the first record of an entity of the same kind;
    // vertex records never match.
    if (e.kind == ElementRecord::kPolylineVertex || ElementEntityKind(e) != kind) return false;
    return id && e.id == *id;
  }
  const EntityValue there = ReadEntity(project, kind, index);
  // Other kinds compare ids when the value has one, and otherwise compare the whole value.
  return id ? EntityIdOf(there) == id : there == value;
}

// A record put back where it was taken from, when that place is still in
// the table, so that undoing a deletion gives back the table as it was;
// otherwise after the last record.
template <class T>
int PutBack(Table<T>& table, int at, T value) {
  // An index of 0 or one past the end appends the record.
  if (at < 1 || at > table.Count()) return AppendTo(table, std::move(value));
  InsertRecord(table, at, std::move(value));
  return at;
}

void ShiftSelectionUp(SelectionList& selection, EntityKind kind, int index, int records) {
  const EntityKind elementKinds[] = {EntityKind::StraightLine, EntityKind::Circle, EntityKind::Arc,
                                     EntityKind::PolylineSegment, EntityKind::Clothoid};
  for (int k = 0; k < records; ++k) {
    if (!IsElementKind(kind)) {
      selection.ShiftUpFrom(kind, index);
      continue;
    }
    for (EntityKind element : elementKinds) selection.ShiftUpFrom(element, index);
  }
}

int PutBackElements(Project& project, int at, const std::vector<ElementRecord>& records) {
  Table<ElementRecord>& table = project.ElementTable;
  project.ElementsChanged = true;
  // An out-of-range position appends all the records in order and returns the index of the first.
  if (at < 1 || at > table.Count()) {
    const int index = table.Count() + 1;
    for (const ElementRecord& e : records) table.Append(e);
    return index;
  }
  for (std::size_t k = 0; k < records.size(); ++k) {
    // Inserting at successive positions keeps the records in their original order.
    InsertRecord(table, at + static_cast<int>(k), records[k]);
  }
  return at;
}

}  // namespace

int PointInsertPosition(const Project& project, std::int32_t number) {
  const auto points = project.PointTable.Records();
  const auto after =
      std::upper_bound(points.begin(), points.end(), number,
                       [](std::int32_t n, const PointRecord& p) { return n < p.number; });
  return static_cast<int>(after - points.begin()) + 1;
}

int EntityCount(const Project& project, EntityKind kind) {
  if (kind == kRsRowKind) return project.RsTable.Count();
  if (kind == kBuildingRowKind) return project.BuildingRsTable.Count();
  switch (kind) {
    case EntityKind::Point:
      return project.PointTable.Count();
    case EntityKind::TraversePoint:
      return project.TraverseTable.Count();
    case EntityKind::TriangulationPoint:
      return project.TriangulationTable.Count();
    case EntityKind::Symbol:
      return project.SymbolTable.Count();
    case EntityKind::Text:
      return project.TextTable.Count();
    case EntityKind::Line:
      return project.LineTable.Count();
    case EntityKind::Region:
      return project.RegionTable.Count();
    case EntityKind::Image:
      return project.ImageTable.Count();
    // Any kind not named here counts element-table records, so a polyline counts every record it
    // spans.
    default:
      return project.ElementTable.Count();
  }
}

void RemoveEntity(Project& project, SelectionList& selection, EntityKind kind, int index) {
  // Rows are erased without any update to references or the selection.
  if (kind == kRsRowKind) return EraseRecords(project.RsTable, index, 1);
  if (kind == kBuildingRowKind) return EraseRecords(project.BuildingRsTable, index, 1);
  int records = 1;
  switch (kind) {
    case EntityKind::Point:
      EraseRecords(project.PointTable, index, 1);
      // References to points after the removed one drop by one.
      ShiftPointRefs(project, index + 1, -1);
      break;
    case EntityKind::TraversePoint:
    case EntityKind::TriangulationPoint:
      EraseRecords(SurveyTable(project, kind), index, 1);
      // Only survey rows that name this kind of point are renumbered.
      ShiftRsRefs(project,
                  kind == EntityKind::TraversePoint ? kRsTraverseCode : kRsTriangulationCode,
                  index + 1, -1);
      break;
    case EntityKind::Symbol:
      EraseRecords(project.SymbolTable, index, 1);
      break;
    case EntityKind::Text:
      EraseRecords(project.TextTable, index, 1);
      break;
    case EntityKind::Line:
      EraseRecords(project.LineTable, index, 1);
      break;
    case EntityKind::Region:
      EraseRecords(project.RegionTable, index, 1);
      break;
    case EntityKind::Image:
      EraseRecords(project.ImageTable, index, 1);
      break;
    default:
      // The records are counted before erasing, while the polyline header is still there to read.
      records = ElementRecordsAt(project, index);
      EraseRecords(project.ElementTable, index, records);
      project.ElementsChanged = true;
      break;
  }
  DropFromSelection(selection, kind, index, records);
}

int InsertEntity(Project& project, SelectionList& selection, EntityKind kind,
                 const EntityValue& value, int at) {
  int records = 1;
  const int index = std::visit(
      [&]<class R>(const R& record) -> int {
        if constexpr (std::is_same_v<R, PointRecord>) {
          return InsertPoint(project, selection, record);
        } else if constexpr (std::is_same_v<R, SurveyPointRecord>) {
          const int put = PutBack(SurveyTable(project, kind), at, record);
          const std::uint8_t code =
              kind == EntityKind::TraversePoint ? kRsTraverseCode : kRsTriangulationCode;
          // Rows are renumbered only when the point went in before the last place; an appended
          // point has nothing after it.
          if (put < EntityCount(project, kind)) ShiftRsRefs(project, code, put, 1);
          return put;
        } else if constexpr (std::is_same_v<R, SymbolRecord>) {
          return PutBack(project.SymbolTable, at, record);
        } else if constexpr (std::is_same_v<R, RsRecord>) {
          return PutBack(project.RsTable, at, record);
        } else if constexpr (std::is_same_v<R, BuildingRsRecord>) {
          return PutBack(project.BuildingRsTable, at, record);
        } else if constexpr (std::is_same_v<R, TextRecord>) {
          return PutBack(project.TextTable, at, std::optional<TextRecord>(record));
        } else if constexpr (std::is_same_v<R, LineRecord>) {
          return PutBack(project.LineTable, at, record);
        } else if constexpr (std::is_same_v<R, RegionRecord>) {
          return PutBack(project.RegionTable, at, std::optional<RegionRecord>(record));
        } else if constexpr (std::is_same_v<R, ImageRecord>) {
          return PutBack(project.ImageTable, at, record);
        } else {
          // The remaining alternative is a list of element records, and its size sets how far the
          // selection shifts.
          records = static_cast<int>(record.size());
          return PutBackElements(project, at, record);
        }
      },
      value);
  // Points already moved the selection in InsertPoint, and rows leave it alone.
  if (kind != EntityKind::Point && kind != kRsRowKind && kind != kBuildingRowKind) {
    ShiftSelectionUp(selection, kind, index, records);
  }
  return index;
}

void ReplaceEntity(Project& project, EntityKind kind, int index, const EntityValue& value) {
  // Overwrites records in place, so no index moves and no reference or selection is adjusted.
  std::visit(
      [&]<class R>(const R& record) {
        if constexpr (std::is_same_v<R, PointRecord>) {
          project.PointTable.Edit(index) = record;
        } else if constexpr (std::is_same_v<R, SurveyPointRecord>) {
          SurveyTable(project, kind).Edit(index) = record;
        } else if constexpr (std::is_same_v<R, SymbolRecord>) {
          project.SymbolTable.Edit(index) = record;
        } else if constexpr (std::is_same_v<R, RsRecord>) {
          project.RsTable.Edit(index) = record;
        } else if constexpr (std::is_same_v<R, BuildingRsRecord>) {
          project.BuildingRsTable.Edit(index) = record;
        } else if constexpr (std::is_same_v<R, TextRecord>) {
          project.TextTable.Edit(index) = record;
        } else if constexpr (std::is_same_v<R, LineRecord>) {
          project.LineTable.Edit(index) = record;
        } else if constexpr (std::is_same_v<R, RegionRecord>) {
          project.RegionTable.Edit(index) = record;
        } else if constexpr (std::is_same_v<R, ImageRecord>) {
          project.ImageTable.Edit(index) = record;
        } else {
          // Element records are written from index onward, stopping at the table's end; any
          // records beyond the end are dropped.
          const int last = std::min<int>(project.ElementTable.Count(),
                                         index + static_cast<int>(record.size()) - 1);
          for (int i = index; i <= last; ++i) {
            project.ElementTable.Edit(i) = record[static_cast<std::size_t>(i - index)];
          }
          project.ElementsChanged = true;
        }
      },
      value);
}

int FindEntity(const Project& project, EntityKind kind, int hint, const EntityValue& value) {
  const int count = EntityCount(project, kind);
  const std::optional<std::int32_t> id = EntityIdOf(value);
  // A valid hint that matches is returned without scanning.
  if (hint >= 1 && hint <= count && SameEntity(project, kind, hint, value, id)) return hint;
  // Otherwise the scan runs from the last record down, so the highest matching index wins; 0 means
  // the entity was not found.
  for (int i = count; i >= 1; --i) {
    if (SameEntity(project, kind, i, value, id)) return i;
  }
  return 0;
}

}  // namespace varn
