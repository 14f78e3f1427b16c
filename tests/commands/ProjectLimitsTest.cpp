#include "commands/ProjectLimits.h"

#include <gtest/gtest.h>

#include "commands/UndoCommands.h"
#include "tests/commands/EditedProject.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::AddLine;
using testing::AddNumberedPoints;
using testing::AddSymbol;
using testing::ScriptedSession;

TEST(ComputeDataExtents, SinglePointIsBothEndsAndOkRefusesIt) {
  Project project;
  AddNumberedPoints(project, 1);
  const LimitsBox box = ComputeDataExtents(project);
  EXPECT_EQ(box.xMin, 1);
  EXPECT_EQ(box.xMax, 1);
  EXPECT_EQ(box.yMin, 2);
  EXPECT_EQ(box.yMax, 2);
  EXPECT_EQ(box.zMin, 0.5);
  EXPECT_EQ(box.zMax, 0.5);
  EXPECT_EQ(std::get<Cad>(ReadLimitFields({"2.00", "1.00", "0.50", "2.00", "1.00", "0.50"})),
            Cad::kBadLimits);
}

TEST(ComputeDataExtents, EmptyProjectGivesTheStartValues) {
  const LimitsBox box = ComputeDataExtents(Project{});
  EXPECT_EQ(box.xMin, 1e20);
  EXPECT_EQ(box.yMax, -1e20);
  EXPECT_EQ(box.zMin, 9000);
  EXPECT_EQ(box.zMax, -1000);
}

TEST(ReadLimitFields, FirstBadFieldOrCrossedLimits) {
  const struct {
    std::array<std::string, 6> fields;
    std::optional<Cad> error;  // none: accepted
  } cases[] = {
      {{"0", "0", "0", "10", "10", "5"}, std::nullopt},
      {{"0", "x", "0", "10", "10", "5"}, Cad::kBadValue},
      {{"0", "0", "0", "10", "10", ""}, Cad::kBadValue},
      {{"10", "0", "0", "10", "10", "5"}, Cad::kBadLimits},
      {{"0", "0", "50", "10", "10", "5"}, std::nullopt},  // elevations are not compared
  };
  for (const auto& c : cases) {
    const auto result = ReadLimitFields(c.fields);
    const Cad* error = std::get_if<Cad>(&result);
    EXPECT_EQ(error ? std::optional<Cad>(*error) : std::nullopt, c.error)
        << c.fields[0] << " " << c.fields[1];
  }
}

TEST(DeleteOutsideLimits, PolylineWithOneVertexOutsideGoesWholeClothoidsStay) {
  ScriptedSession t;
  Project& p = t.session.project;
  ElementRecord header{.id = 1, .kind = ElementRecord::kPolylineHeader, .x = 2};
  ElementRecord vertices{.x = 1, .y = 1};
  vertices.shape.Set(ElementRecord::kX2, 50.0);  // outside
  vertices.shape.Set(ElementRecord::kY2, 1.0);
  p.ElementTable.Append(header);
  p.ElementTable.Append(vertices);
  p.ElementTable.Append(ElementRecord{.id = 2, .kind = ElementRecord::kClothoid, .x = 99});
  DeleteOutsideLimits(t.session, LimitsBox{0, 10, 0, 10, 0, 10});
  ASSERT_EQ(p.ElementTable.Count(), 1);
  EXPECT_EQ(p.ElementTable.Load(1).kind, ElementRecord::kClothoid);
  EXPECT_FALSE(t.session.fence.Defined());
}

TEST(DeleteOutsideLimits, ElevationAboveAllTakesEveryPointButKeepsTextsInside) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 4);
  AddLine(p, 1, 2);
  AddSymbol(p, 3);
  p.TraverseTable.Append({.id = 7, .name = "P1", .x = 1, .y = 1, .z = 1});
  p.TextTable.Append(TextRecord{.id = 8, .x = 1, .y = 1, .text = "in"});
  p.TextTable.Append(TextRecord{.id = 9, .x = 100, .y = 1, .text = "out"});
  DeleteOutsideLimits(t.session, LimitsBox{0, 10, 0, 10, 500, 600});
  EXPECT_EQ(p.PointTable.Count(), 0);
  EXPECT_EQ(p.TraverseTable.Count(), 0);
  EXPECT_EQ(p.LineTable.Count(), 0);
  EXPECT_EQ(p.SymbolTable.Count(), 0);
  ASSERT_EQ(p.TextTable.Count(), 1);
  EXPECT_EQ(p.TextTable.Load(1)->text, "in");

  UndoStep(t.session);  // one step restores it all
  EXPECT_EQ(p.PointTable.Count(), 4);
  EXPECT_EQ(p.TraverseTable.Count(), 1);
  EXPECT_EQ(p.LineTable.Count(), 1);
  EXPECT_EQ(p.SymbolTable.Count(), 1);
  EXPECT_EQ(p.TextTable.Count(), 2);
}

}  // namespace
}  // namespace varn
