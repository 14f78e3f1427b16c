// Deleting points renumbers the point-table indices that lines, symbols,
// regions and building rows hold. Whatever way the points go, everything
// that survives still names the same point numbers, and the project's
// references stay sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Binary.h"
#include "commands/DeletePoints.h"
#include "commands/Dispatcher.h"
#include "commands/UndoCommands.h"
#include "model/DefaultLayers.h"
#include "model/JournalPayload.h"
#include "model/ProjectProblems.h"
#include "tests/commands/EditedProject.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::AddLine;
using testing::AddNumberedPoints;
using testing::AddRegion;
using testing::AddSymbol;
using testing::ScriptedSession;

// Building rows on these points; their table only grows by Assign.
void SetBuildingRows(Project& project, std::initializer_list<std::int32_t> points) {
  std::vector<BuildingRsRecord> rows;
  for (const std::int32_t point : points) {
    BuildingRsRecord row{};
    StoreLE(row.bytes.data(), point);
    rows.push_back(row);
  }
  project.BuildingRsTable.Assign(rows);
}

// Every reference to a point, spelled as point numbers: "line 7: 101 103".
std::map<std::string, std::vector<std::int32_t>> NamedPoints(const Project& p) {
  std::map<std::string, std::vector<std::int32_t>> named;
  const auto number = [&p](std::int32_t index) { return PointNumberAt(p, index); };
  for (const LineRecord& line : p.LineTable.Records()) {
    named["line " + std::to_string(line.id)] = {number(line.start), number(line.end)};
  }
  for (const SymbolRecord& symbol : p.SymbolTable.Records()) {
    named["symbol " + std::to_string(symbol.id)] = {number(symbol.point)};
  }
  for (const auto& region : p.RegionTable.Records()) {
    if (!region) continue;
    std::vector<std::int32_t>& vertices = named["region " + std::to_string(region->id)];
    for (const std::int32_t v : region->vertices) vertices.push_back(number(v));
  }
  for (const BuildingRsRecord& row : p.BuildingRsTable.Records()) {
    named["building row"].push_back(number(LoadLE<std::int32_t>(row.bytes.data())));
  }
  return named;
}

const std::vector<std::int32_t> kDeleted = {102, 104, 105};

bool NamesDeleted(const std::vector<std::int32_t>& numbers) {
  return std::ranges::any_of(numbers,
                             [](std::int32_t n) { return std::ranges::count(kDeleted, n) > 0; });
}

// What must be left once points 102, 104 and 105 are gone: the references
// to other points, unchanged; a building row on a deleted point goes alone.
std::map<std::string, std::vector<std::int32_t>> WithoutDeleted(
    std::map<std::string, std::vector<std::int32_t>> named) {
  std::erase_if(named.at("building row"), [](std::int32_t n) { return NamesDeleted({n}); });
  std::erase_if(named, [](const auto& entry) { return NamesDeleted(entry.second); });
  return named;
}

// Six points 101..106; every kind of reference both on points that stay
// (1, 3, 6) and on points that go (2, 4, 5).
void BuildProject(Project& p) {
  p.LayerTable.Assign(DefaultLayers());
  AddNumberedPoints(p, 6);
  AddLine(p, 1, 3);
  AddLine(p, 6, 1);
  AddLine(p, 3, 6);
  AddLine(p, 2, 3);
  AddLine(p, 6, 5);
  AddSymbol(p, 6);
  AddSymbol(p, 3);
  AddSymbol(p, 4);
  AddRegion(p, {1, 3, 6});
  AddRegion(p, {6, 3, 1, 4});
  SetBuildingRows(p, {6, 1, 5, 3});
}

TEST(PointReferences, DeletingPoints245Of6KeepsEveryOtherReferenceOnItsNumbers) {
  const struct {
    const char* how;
    std::vector<int> order;  // empty: selected and deleted with the Delete key's command
  } cases[] = {
      {"in order", {2, 4, 5}},
      {"from the back", {5, 4, 2}},
      {"mixed", {4, 2, 5}},
      {"selected, Delete", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ScriptedSession t;
    Project& p = t.session.project;
    BuildProject(p);
    const auto before = NamedPoints(p);
    const auto expected = WithoutDeleted(before);
    ASSERT_EQ(expected.size(), 7u);  // 3 lines, 2 symbols, 1 region, the building rows
    if (c.order.empty()) {
      p.Parameters.SetFlag(ProjectParameters::kConfirmEnabled, false);
      p.Parameters.SetFlag(ProjectParameters::kDrawPointNumbers, true);
      for (const int i : {2, 4, 5}) {
        t.session.selection.Add({EntityKind::Point, i, p.PointTable.Load(i).id});
      }
      SelectCommand(t.session, kDeleteCommand);
    } else {
      DeletePoints(t.session, c.order);
    }
    EXPECT_EQ(p.PointTable.Count(), 3);
    EXPECT_EQ(NamedPoints(p), expected);
    EXPECT_EQ(ProjectProblems(p), std::vector<std::string>{});
    EXPECT_EQ(SelectionProblems(p, t.session.selection), std::vector<std::string>{});

    UndoStep(t.session);
    EXPECT_EQ(p.PointTable.Count(), 6);
    EXPECT_EQ(ProjectProblems(p), std::vector<std::string>{});
    // Restored records come back at the ends of their tables, on their numbers.
    auto restored = NamedPoints(p);
    auto rows = restored.at("building row");
    std::ranges::sort(rows);
    restored.erase("building row");
    auto beforeRows = before.at("building row");
    std::ranges::sort(beforeRows);
    auto beforeRest = before;
    beforeRest.erase("building row");
    EXPECT_EQ(restored, beforeRest);
    EXPECT_EQ(rows, beforeRows);
  }
}

}  // namespace
}  // namespace varn
