/*
 * Checks cross-references against table counts and returns readable problem messages, one per
 * fault; the list is empty when nothing is found. ProjectProblems checks the point references from
 * lines, symbols, region vertices and building rows. It also checks survey rows against the
 * traverse or triangulation table chosen by the row's kind. SelectionProblems checks each
 * selection entry in turn: its index must be in range, its slot must not be freed, and its stored
 * id must match the record's.
 */
#include "model/ProjectProblems.h"

#include "base/Binary.h"
#include "model/EntityTables.h"
#include "model/JournalPayload.h"

namespace varn {
namespace {

class Report {
 public:
  explicit Report(std::vector<std::string>& out) : out_(out) {}

  // Notes a reference of `what` to record `ref` of a table of `count`.
  void Reference(const std::string& what, std::int32_t ref, int count, const char* table) {
    if (ref >= 1 && ref <= count) return;
    out_.push_back(what + " names " + table + " " + std::to_string(ref) + " of " +
                   std::to_string(count));
  }

 private:
  std::vector<std::string>& out_;
};

std::string Row(const char* table, int index) {
  return std::string(table) + " " + std::to_string(index);
}

}  // namespace

std::vector<std::string> ProjectProblems(const Project& project) {
  std::vector<std::string> problems;
  Report report(problems);
  // Only the project's own points count, so a reference past this count is reported.
  const int points = project.PointTable.Count();
  for (int i = 1; i <= project.LineTable.Count(); ++i) {
    const LineRecord& line = project.LineTable.Load(i);
    report.Reference(Row("line", i) + " start", line.start, points, "point");
    report.Reference(Row("line", i) + " end", line.end, points, "point");
  }
  for (int i = 1; i <= project.SymbolTable.Count(); ++i) {
    report.Reference(Row("symbol", i), project.SymbolTable.Load(i).point, points, "point");
  }
  for (int i = 1; i <= project.RegionTable.Count(); ++i) {
    const std::optional<RegionRecord>& region = project.RegionTable.Load(i);
    // Freed region slots have no vertices to check.
    if (!region) continue;
    for (std::size_t v = 0; v < region->vertices.size(); ++v) {
      // Vertices are numbered from 1 in the message.
      report.Reference(Row("region", i) + " vertex " + std::to_string(v + 1), region->vertices[v],
                       points, "point");
    }
  }
  for (int i = 1; i <= project.BuildingRsTable.Count(); ++i) {
    // The first four bytes of a building row are read as a little-endian point number.
    const std::int32_t point = LoadLE<std::int32_t>(project.BuildingRsTable.Load(i).bytes.data());
    report.Reference(Row("building row", i), point, points, "point");
  }
  for (int i = 1; i <= project.RsTable.Count(); ++i) {
    const RsRecord& row = project.RsTable.Load(i);
    // The reference is read from the four bytes after the row's first byte.
    const std::int32_t ref = LoadLE<std::int32_t>(row.bytes.data() + 1);
    // Rows of any other kind are not checked.
    if (row.Kind() == kRsTraverseCode) {
      report.Reference(Row("survey row", i), ref, project.TraverseTable.Count(), "traverse point");
    } else if (row.Kind() == kRsTriangulationCode) {
      report.Reference(Row("survey row", i), ref, project.TriangulationTable.Count(),
                       "triangulation point");
    }
  }
  return problems;
}

std::vector<std::string> SelectionProblems(const Project& project, const SelectionList& selection) {
  std::vector<std::string> problems;
  for (const SelectionEntry& entry : selection.Entries()) {
    const int kind = static_cast<int>(entry.kind);
    const std::string what = "selection entry of kind " + std::to_string(kind);
    const int count = EntityCount(project, entry.kind);
    // The range check comes before any load, so an out-of-range index never reaches ReadEntity.
    if (entry.index < 1 || entry.index > count) {
      problems.push_back(what + " names record " + std::to_string(entry.index) + " of " +
                         std::to_string(count));
      continue;
    }
    // Only texts and regions have freed slots; their ids cannot be read.
    const bool freed = (entry.kind == EntityKind::Text && !project.TextTable.Load(entry.index)) ||
                       (entry.kind == EntityKind::Region && !project.RegionTable.Load(entry.index));
    if (freed) {
      problems.push_back(what + " names freed record " + std::to_string(entry.index));
      continue;
    }
    const std::optional<std::int32_t> id = EntityIdOf(ReadEntity(project, entry.kind, entry.index));
    // When no id comes back for the record, the comparison is skipped.
    if (id && *id != entry.id) {
      problems.push_back(what + " at record " + std::to_string(entry.index) + " has id " +
                         std::to_string(entry.id) + ", the record " + std::to_string(*id));
    }
  }
  return problems;
}

}  // namespace varn
