/*
 * Turns entity values into journal bytes and back. On encoding, point references in lines,
 * symbols, building rows and regions become point numbers, and a survey row is followed by the
 * name of the survey point it names. On decoding, numbers and names are looked up again to current
 * indexes, so a payload still resolves after the tables have shifted. A reference that no longer
 * resolves becomes 0 and marks the decoded payload incomplete. ReadEntity gathers a value from the
 * project, a polyline with its vertex records, and EntityIdOf gives the id a value is matched by,
 * where it has one.
 */
#include "model/JournalPayload.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/Cp1254.h"

namespace varn {
namespace {

// Maps point references one way or the other and remembers a miss.
struct PointRefs {
  const Project& project;
  bool toNumbers;
  // Starts true and stays false once any reference maps to 0; one PointRefs serves one record, so
  // a single miss marks the whole record.
  bool complete = true;

  std::int32_t operator()(std::int32_t ref) {
    const std::int32_t mapped =
        toNumbers ? PointNumberAt(project, ref) : PointIndexOf(project, ref);
    // 0 from either lookup means no such point, so a reference of 0 always counts as a miss.
    if (mapped == 0) complete = false;
    return mapped;
  }
};

template <class R>
void MapRecord(R& record, PointRefs& refs);

void MapRecord(LineRecord& line, PointRefs& refs) {
  line.start = refs(line.start);
  line.end = refs(line.end);
}
void MapRecord(SymbolRecord& symbol, PointRefs& refs) {
  symbol.point = refs(symbol.point);
}
void MapRecord(BuildingRsRecord& row, PointRefs& refs) {
  // A building row holds its point index in its first four bytes, little-endian.
  StoreLE<std::int32_t>(row.bytes.data(), refs(LoadLE<std::int32_t>(row.bytes.data())));
}
void MapRecord(RegionRecord& region, PointRefs& refs) {
  for (std::int32_t& v : region.vertices) v = refs(v);
}

const Table<SurveyPointRecord>* RsTarget(const Project& project, const RsRecord& row) {
  // The row's kind code picks which survey table its index points into; other codes have no target
  // and are left alone.
  if (row.Kind() == kRsTraverseCode) return &project.TraverseTable;
  if (row.Kind() == kRsTriangulationCode) return &project.TriangulationTable;
  return nullptr;
}

std::int32_t RsIndex(const RsRecord& row) {
  // The index sits little-endian right after the row's first byte.
  return LoadLE<std::int32_t>(row.bytes.data() + 1);
}

void EncodeRs(const Project& project, const RsRecord& row, Bytes& out) {
  AppendRecord(row, out);
  std::string name;
  const Table<SurveyPointRecord>* table = RsTarget(project, row);
  const int i = RsIndex(row);
  // An index outside the table leaves the name empty, so the field is all NULs.
  if (table && i >= 1 && i <= table->Count()) name = Utf8ToCp1254(table->Load(i).name);
  // The name is padded with NULs or cut to exactly kRsNameBytes, so the decoder always reads a
  // fixed width.
  name.resize(kRsNameBytes, '\0');
  out.insert(out.end(), name.begin(), name.end());
}

DecodedPayload DecodeRs(const Project& project, RecordReader& reader) {
  RsRecord row = ReadRecord<RsRecord>(reader);
  const ByteView raw = reader.Span(kRsNameBytes);
  // The name ends at the first NUL, or at the field's end.
  const std::string name =
      Cp1254ToUtf8(std::string(raw.begin(), std::find(raw.begin(), raw.end(), 0)));
  const Table<SurveyPointRecord>* table = RsTarget(project, row);
  // A row with no target table carries no reference to resolve and decodes complete.
  if (!table) return {row, true};
  const auto records = table->Records();
  // The first point with that name wins, so duplicate names resolve to the earliest index.
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const SurveyPointRecord& p) { return p.name == name; });
  const std::int32_t index =
      found == records.end() ? 0 : static_cast<std::int32_t>(found - records.begin()) + 1;
  // 0 is written when no name matches, and the payload is reported incomplete.
  StoreLE<std::int32_t>(row.bytes.data() + 1, index);
  return {row, index != 0};
}

template <class R>
DecodedPayload DecodeMapped(const Project& project, R record) {
  // false maps point numbers back to current indexes.
  PointRefs refs{project, false};
  MapRecord(record, refs);
  return {std::move(record), refs.complete};
}

DecodedPayload DecodeElements(RecordReader& reader) {
  std::vector<ElementRecord> records{ReadRecord<ElementRecord>(reader)};
  // Only a polyline header is followed by vertex records, as many as its header gives.
  const int vertexRecords = records.front().kind == ElementRecord::kPolylineHeader
                                ? PolylineVertexRecords(records.front())
                                : 0;
  for (int k = 0; k < vertexRecords; ++k) records.push_back(ReadRecord<ElementRecord>(reader));
  return {std::move(records), true};
}

DecodedPayload DecodeRegion(const Project& project, RecordReader& reader) {
  std::int32_t size = 0;
  reader(size);
  RegionRecord region = RegionRecord::Read(reader);
  // The size stored ahead of the region must match the region as read; the throw is caught in
  // DecodePayload and the payload is rejected.
  if (static_cast<std::size_t>(size) != region.Size()) throw TruncatedRecord();
  return DecodeMapped(project, std::move(region));
}

DecodedPayload DecodeKind(const Project& project, EntityKind kind, RecordReader& reader) {
  switch (kind) {
    case EntityKind::Point:
      return {ReadRecord<PointRecord>(reader), true};
    case EntityKind::TraversePoint:
    case EntityKind::TriangulationPoint:
      return {ReadRecord<SurveyPointRecord>(reader), true};
    case EntityKind::Symbol:
      return DecodeMapped(project, ReadRecord<SymbolRecord>(reader));
    case EntityKind::Text:
      return {TextRecord::Read(reader), true};
    case EntityKind::Line:
      return DecodeMapped(project, ReadRecord<LineRecord>(reader));
    case EntityKind::Region:
      return DecodeRegion(project, reader);
    case EntityKind::Image:
      return {ReadRecord<ImageRecord>(reader), true};
    default:
      return DecodeElements(reader);
  }
}

constexpr std::int16_t kRsKind = 5;
constexpr std::int16_t kBuildingKind = 6;

}  // namespace

std::int32_t PointNumberAt(const Project& project, int index) {
  // An index outside the table gives 0, which callers treat as no point.
  if (index < 1 || index > project.PointTable.Count()) return 0;
  return project.PointTable.Load(index).number;
}

int PointIndexOf(const Project& project, std::int32_t number) {
  const auto points = project.PointTable.Records();
  const auto byNumber = [](const PointRecord& p, std::int32_t n) { return p.number < n; };
  // Binary search by number, valid while the table is ascending.
  auto found = std::lower_bound(points.begin(), points.end(), number, byNumber);
  // The table is kept ascending, but a damaged or legacy table may not be.
  if (found == points.end() || found->number != number) {
    // A linear search takes over when the binary search misses.
    found = std::find_if(points.begin(), points.end(),
                         [&](const PointRecord& p) { return p.number == number; });
  }
  // Positions are 1-based, with 0 for not found.
  return found == points.end() ? 0 : static_cast<int>(found - points.begin()) + 1;
}

EntityKind ElementEntityKind(const ElementRecord& first) {
  switch (first.kind) {
    case ElementRecord::kCircle:
      return EntityKind::Circle;
    case ElementRecord::kArc:
      return EntityKind::Arc;
    case ElementRecord::kPolylineHeader:
      return EntityKind::PolylineSegment;
    case ElementRecord::kClothoid:
      return EntityKind::Clothoid;
    default:
      // Any other code counts as a straight line.
      return EntityKind::StraightLine;
  }
}

bool IsElementKind(EntityKind kind) {
  return kind == EntityKind::StraightLine || kind == EntityKind::Circle ||
         kind == EntityKind::Arc || kind == EntityKind::PolylineSegment ||
         kind == EntityKind::Clothoid;
}

int PolylineVertexRecords(const ElementRecord& header) {
  const double n = std::max(0.0, header.x);
  // Half the header's x, rounded up: x 5 gives 3 records, x 4 gives 2, a negative x gives 0, and a
  // fraction is truncated first.
  return static_cast<int>((static_cast<long long>(n) + 1) / 2);
}

EntityValue ReadEntity(const Project& project, EntityKind kind, int index) {
  switch (kind) {
    case EntityKind::Point:
      return project.PointTable.Load(index);
    case EntityKind::TraversePoint:
      return project.TraverseTable.Load(index);
    case EntityKind::TriangulationPoint:
      return project.TriangulationTable.Load(index);
    case EntityKind::Symbol:
      return project.SymbolTable.Load(index);
    case EntityKind::Text:
      // An empty text or region slot reads as a default record.
      return project.TextTable.Load(index).value_or(TextRecord{});
    case EntityKind::Line:
      return project.LineTable.Load(index);
    case EntityKind::Region:
      return project.RegionTable.Load(index).value_or(RegionRecord{});
    case EntityKind::Image:
      return project.ImageTable.Load(index);
    default:
      break;
  }
  // Survey rows and building rows are told apart by their raw numbers, since they fall to the
  // default case above.
  if (static_cast<std::int16_t>(kind) == kRsKind) return project.RsTable.Load(index);
  if (static_cast<std::int16_t>(kind) == kBuildingKind) return project.BuildingRsTable.Load(index);
  const Table<ElementRecord>& elements = project.ElementTable;
  std::vector<ElementRecord> records{elements.Load(index)};
  if (records.front().kind == ElementRecord::kPolylineHeader) {
    // Clamped to the table's end, so a header that claims more vertex records than remain reads
    // only those that exist.
    const int last = std::min(elements.Count(), index + PolylineVertexRecords(records.front()));
    for (int i = index + 1; i <= last; ++i) records.push_back(elements.Load(i));
  }
  return records;
}

Bytes EncodePayload(const Project& project, const EntityValue& value, JournalSide side) {
  Bytes out;
  // true maps point indexes to point numbers.
  PointRefs refs{project, true};
  const auto encode = [&]<class R>(R record) {
    if constexpr (std::is_same_v<R, PointRecord>) {
      // The undo side stores the id without its sign; the number is stored without its sign on
      // both sides.
      if (side == JournalSide::Undo) record.id = std::abs(record.id);
      record.number = std::abs(record.number);
      AppendRecord(record, out);
    } else if constexpr (std::is_same_v<R, RsRecord>) {
      EncodeRs(project, record, out);
    } else if constexpr (std::is_same_v<R, TextRecord>) {
      RecordWriter writer(out);
      record.Write(writer);
    } else if constexpr (std::is_same_v<R, RegionRecord>) {
      MapRecord(record, refs);
      RecordWriter writer(out);
      // The region is preceded by its own byte size, which DecodeRegion checks.
      writer(static_cast<std::int32_t>(record.Size()));
      record.Write(writer);
    } else if constexpr (std::is_same_v<R, std::vector<ElementRecord>>) {
      for (const ElementRecord& e : record) AppendRecord(e, out);
    } else if constexpr (std::is_same_v<R, LineRecord> || std::is_same_v<R, SymbolRecord> ||
                         std::is_same_v<R, BuildingRsRecord>) {
      MapRecord(record, refs);
      AppendRecord(record, out);
    } else {
      AppendRecord(record, out);
    }
  };
  // Each alternative is handled by value, so mapping its references leaves the caller's value
  // unchanged.
  std::visit(encode, value);
  return out;
}

std::optional<DecodedPayload> DecodePayload(const Project& project, EntityKind kind,
                                            ByteView payload) {
  try {
    RecordReader reader(payload);
    if (static_cast<std::int16_t>(kind) == kRsKind) return DecodeRs(project, reader);
    if (static_cast<std::int16_t>(kind) == kBuildingKind) {
      return DecodeMapped(project, ReadRecord<BuildingRsRecord>(reader));
    }
    return DecodeKind(project, kind, reader);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::int32_t> EntityIdOf(const EntityValue& value) {
  return std::visit(
      []<class R>(const R& record) -> std::optional<std::int32_t> {
        if constexpr (std::is_same_v<R, PointRecord>) {
          // Point ids compare without their sign, matching the way the undo side writes them.
          return std::abs(record.id);
        } else if constexpr (std::is_same_v<R, std::vector<ElementRecord>>) {
          // A polyline's id is the id of its header record.
          return record.front().id;
        } else if constexpr (std::is_same_v<R, ImageRecord>) {
          return record.raw.Get(ImageRecord::kId);
        } else if constexpr (std::is_same_v<R, RsRecord> || std::is_same_v<R, BuildingRsRecord>) {
          // Survey rows and building rows have no id and are matched by content.
          return std::nullopt;
        } else {
          return record.id;
        }
      },
      value);
}

}  // namespace varn
