/*
 * Checks Project's record tables and their Current records: a record is prepared in its Current
 * slot, then appended, added or loaded. Append copies it into the next row. Add also takes the
 * next id from the shared entity counter and sets change flags. Load copies a row back. Rows start
 * at 1, tables grow in fixed steps, and Clear empties them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "model/Project.h"

namespace varn {
namespace {

// An empty text is dropped before the table grows, so not even one step is allocated.
TEST(ProjectTexts, AppendingAnEmptyTextLeavesTheCountUnchanged) {
  Project project;
  project.CurrentText = TextRecord{.id = 5, .text = ""};
  project.AppendText();
  EXPECT_EQ(project.TextTable.Count(), 0);
  EXPECT_EQ(project.TextTable.Capacity(), 0);
}

TEST(ProjectTexts, AppendedTextIsACopyOfTheCurrentText) {
  Project project;
  project.CurrentText = TextRecord{.id = 5, .layer = 3, .text = "Kuyu"};
  project.AppendText();
  // Clearing the Current record afterwards proves the stored row is independent of it; the first
  // append allocates one step of 1000 rows.
  project.CurrentText = {};

  EXPECT_EQ(project.TextTable.Count(), 1);
  EXPECT_EQ(project.TextTable.Capacity(), 1000);
  EXPECT_EQ(project.TextTable.Load(1), (TextRecord{.id = 5, .layer = 3, .text = "Kuyu"}));
}

TEST(ProjectRegions, AppendReturnsTheNewIndexAndLoadCopiesTheVertices) {
  Project project;
  project.CurrentRegion = RegionRecord{.id = 1, .kind = RegionRecord::kParcel, .vertices = {1, 2}};
  EXPECT_EQ(project.AppendRegion(), 1);
  project.CurrentRegion.vertices = {4, 5, 6};
  EXPECT_EQ(project.AppendRegion(), 2);

  // Row 1 comes back with its own two vertices, not the three last left in CurrentRegion.
  project.LoadRegion(1);
  EXPECT_EQ(project.CurrentRegion.vertices, (std::vector<std::int32_t>{1, 2}));

  // Emptying a slot keeps the count at 2, and loading that slot throws out_of_range instead of
  // giving a blank record.
  project.RegionTable.Put(1, std::nullopt);
  EXPECT_THROW(project.LoadRegion(1), std::out_of_range);
  EXPECT_EQ(project.RegionTable.Count(), 2);
}

TEST(ProjectRegions, RegionsBeyondTheBufferAreRefused) {
  Project project;
  const std::vector<std::int32_t> largest(Project::kMaxRegionVertices, 1);
  project.CurrentRegion.vertices = largest;
  EXPECT_EQ(project.AppendRegion(), 1);

  project.CurrentRegion.vertices.push_back(1);
  EXPECT_THROW(project.AppendRegion(), std::length_error);
  EXPECT_EQ(project.RegionTable.Count(), 1);

  // Appending straight to RegionTable skips the vertex limit, so the oversized row exists;
  // LoadRegion refuses it with length_error and leaves CurrentRegion as it was.
  project.RegionTable.Append(project.CurrentRegion);
  project.CurrentRegion = {};
  EXPECT_THROW(project.LoadRegion(2), std::length_error);
  EXPECT_TRUE(project.CurrentRegion.vertices.empty());
  project.LoadRegion(1);
  EXPECT_EQ(project.CurrentRegion.vertices.size(), Project::kMaxRegionVertices);
}

TEST(ProjectCreation, NewEntitiesTakeTheNextIdAndTheActiveLayer) {
  Project project;
  project.SetEntityCounter(41);
  project.SetActiveLayer(7);
  project.PointTable.Append(PointRecord{});

  project.CurrentPoint = PointRecord{.number = 12, .x = 1};
  EXPECT_EQ(project.AddPoint(), 2);
  project.CurrentLine = LineRecord{.start = 1, .end = 2};
  EXPECT_EQ(project.AddLine(), 1);

  // Fields set in the Current record are kept; only id and layer are overwritten.
  EXPECT_EQ(project.PointTable.Load(2), (PointRecord{.id = 42, .layer = 7, .number = 12, .x = 1}));
  EXPECT_EQ(project.LineTable.Load(1), (LineRecord{.id = 43, .start = 1, .end = 2, .layer = 7}));
  EXPECT_EQ(project.EntityCounter(), 43);
  EXPECT_TRUE(project.ProjectChanged);
}

TEST(ProjectCreation, EmptyTextIsNotCreatedAndTakesNoId) {
  Project project;
  project.CurrentText = TextRecord{.text = ""};
  // 0 cannot be a row, since rows start at 1.
  EXPECT_EQ(project.AddText(), 0);
  EXPECT_EQ(project.EntityCounter(), 0);
  EXPECT_FALSE(project.ProjectChanged);
}

TEST(ProjectCreation, EveryKindIsAppendedAfterTheLastRecord) {
  Project project;
  project.CurrentText.text = "A";
  // Ids are shared across kinds in call order, so the element, added fourth, gets id 4; its table
  // grows by 10000 rather than 1000.
  EXPECT_EQ(project.AddText(), 1);
  EXPECT_EQ(project.AddSymbol(), 1);
  EXPECT_EQ(project.AddRegion(), 1);
  EXPECT_EQ(project.AddElement(), 1);
  EXPECT_TRUE(project.ElementsChanged);
  EXPECT_EQ(project.ElementTable.Capacity(), 10000);
  EXPECT_EQ(project.EntityCounter(), 4);
  EXPECT_EQ(project.ElementTable.Load(1).id, 4);
}

TEST(ProjectCreation, TinPointsTakeTheNextPointNumber) {
  Project project;
  // NewPointNumber stores and returns the maximum plus one: 500 gives 501.
  project.SetMaxPointNumber(500);
  EXPECT_EQ(project.NewPointNumber(), 501);
  EXPECT_EQ(project.MaxPointNumber(), 501);
}

TEST(ProjectLayers, ActiveLayerIsNeverStoredNegative) {
  Project project;
  // The sign is dropped on storing, so -12 reads back as 12.
  project.SetActiveLayer(-12);
  EXPECT_EQ(project.ActiveLayer(), 12);
}

TEST(ProjectClear, EmptiesEveryTableAndKeepsOnlyTheBuiltInFont) {
  Project project;
  project.CurrentText.text = "A";
  project.AddPoint();
  project.AddLine();
  project.AddText();
  project.AddRegion();
  project.AddSymbol();
  project.AddElement();
  project.TraverseTable.Append({});
  project.TriangulationTable.Append({});
  project.RsTable.Assign({RsRecord{}});
  project.BuildingRsTable.Assign({BuildingRsRecord{}});
  project.PdtList.push_back({});
  project.SheetIndex.records.push_back({});
  project.FontTable.push_back(FontEntry{.id = 2, .name = "ince"});
  project.ReferenceProjects = {"a.kpd5"};
  project.CustomColours = {"ColorA=FFFFFF"};
  project.ImageTable.Assign({ImageRecord{}});
  project.NamedViewTable.Assign({NamedViewRecord{}});
  project.LayerTable.Assign({LayerRecord{.number = 1}});

  project.Clear();

  // Capacity, not just count, returns to zero for each table listed, while FontTable is reset to
  // its one built-in entry rather than emptied.
  for (const int capacity : {project.PointTable.Capacity(), project.TraverseTable.Capacity(),
                             project.TriangulationTable.Capacity(), project.LineTable.Capacity(),
                             project.TextTable.Capacity(), project.RegionTable.Capacity(),
                             project.SymbolTable.Capacity(), project.RsTable.Capacity(),
                             project.BuildingRsTable.Capacity(), project.ElementTable.Capacity(),
                             project.ImageTable.Capacity(), project.NamedViewTable.Capacity(),
                             project.LayerTable.Capacity()}) {
    EXPECT_EQ(capacity, 0);
  }
  EXPECT_TRUE(project.PdtList.empty());
  EXPECT_TRUE(project.SheetIndex.records.empty());
  EXPECT_EQ(project.FontTable, (std::vector<FontEntry>{{.id = 1, .name = "velka"}}));
  EXPECT_TRUE(project.ReferenceProjects.empty());
  EXPECT_TRUE(project.CustomColours.empty());
  // Growth steps survive the reset.
  project.PointTable.Store(1, PointRecord{});
  EXPECT_EQ(project.PointTable.Capacity(), 1000);
}

}  // namespace
}  // namespace varn
