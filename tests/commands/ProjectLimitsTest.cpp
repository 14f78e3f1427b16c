/*
 * Tests the project-limits functions: data extents, parsing of the six limit fields, deleting
 * records outside a box, rounding the plan to whole hundreds, and finding limits for a session.
 * Extents start from sentinel values and widen with each point, so an empty project returns them
 * untouched. Deleting outside the limits is undone in one step. Finding limits reports whether the
 * plan changed, only the elevations changed, or nothing changed.
 */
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
  // The one numbered point sits at x 1, y 2, z 0.5, so each minimum equals its maximum.
  AddNumberedPoints(project, 1);
  const LimitsBox box = ComputeDataExtents(project);
  EXPECT_EQ(box.xMin, 1);
  EXPECT_EQ(box.xMax, 1);
  EXPECT_EQ(box.yMin, 2);
  EXPECT_EQ(box.yMax, 2);
  EXPECT_EQ(box.zMin, 0.5);
  EXPECT_EQ(box.zMax, 0.5);
  // The fields run three minimums, then three maximums. An equal plan minimum and maximum count as
  // crossed, so these values are refused.
  EXPECT_EQ(std::get<Cad>(ReadLimitFields({"2.00", "1.00", "0.50", "2.00", "1.00", "0.50"})),
            Cad::kBadLimits);
}

TEST(ComputeDataExtents, EmptyProjectGivesTheStartValues) {
  const LimitsBox box = ComputeDataExtents(Project{});
  // Minimums start high and maximums start low, so the box stays inverted until a point widens it.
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
  // Parsing stops at the first unreadable field, empty ones included, before any limits are
  // compared. x and y must rise strictly, so 10 to 10 is refused, while the elevations may cross.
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
  // The vertex record's second point, at X2 50, lies outside the 0..10 box, so the header and its
  // vertex record both go. The clothoid at x 99 stays even though it is outside too.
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
  // Every point lies below elevation 500, so all points go, along with the traverse point and the
  // line and symbol on those points. Texts are kept by plan position, so text 8 at x 1 stays and
  // text 9 at x 100 goes.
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

namespace varn {
namespace {

TEST(RoundOverviewLimits, WidensThePlanToWholeHundreds) {
  const struct {
    double min, max;
    double roundedMin, roundedMax;
  } cases[] = {
      {523.4, 1877.2, 500, 1900},
      {-50, 1900, -100, 2000},
      {0, 0, 0, 100},
      {-250, -120, -300, 0},
      {100, 199.99, 100, 200},
  };
  // A maximum already on a whole hundred still moves up, so 1900 becomes 2000 and 0 becomes 100,
  // and a zero-width plan still gets 100. The maximum -120 rises to 0 rather than -100. The
  // elevations 3.25 and 7.5 pass through untouched.
  for (const auto& c : cases) {
    const LimitsBox box =
        RoundOverviewLimits(LimitsBox{c.min, c.max, c.min, c.max, 3.25, 7.5});
    EXPECT_EQ(box.xMin, c.roundedMin) << c.min;
    EXPECT_EQ(box.yMin, c.roundedMin) << c.min;
    EXPECT_EQ(box.xMax, c.roundedMax) << c.max;
    EXPECT_EQ(box.yMax, c.roundedMax) << c.max;
    EXPECT_EQ(box.zMin, 3.25);
    EXPECT_EQ(box.zMax, 7.5);
  }
}

TEST(FindProjectLimits, TakesPointsSurveyPointsAndSimpleElementsButNoPolylines) {
  ScriptedSession t;
  Project& p = t.session.project;
  p.PointTable.Append({.id = 1, .number = 1, .x = 1000, .y = 523.4, .z = 12.5});
  p.TriangulationTable.Append({.id = 2, .name = "N1", .x = -50, .y = 1877.2, .z = 30});
  ElementRecord line{.id = 3, .kind = ElementRecord::kLine, .x = 10, .y = 600, .z = 20};
  line.shape.Set(ElementRecord::kX2, 2400.0);  // the end point counts too
  line.shape.Set(ElementRecord::kY2, 700.0);
  line.shape.Set(ElementRecord::kZ2, 25.0);
  p.ElementTable.Append(line);
  ElementRecord header{.id = 4, .kind = ElementRecord::kPolylineHeader, .x = 2};
  ElementRecord far{.x = 9000, .y = 9000, .z = 99};
  p.ElementTable.Append(header);
  p.ElementTable.Append(far);
  // Y spans 523.4..1877.2 and rounds to 500..1900. X spans -50, from the triangulation point, to
  // 2400, from the line's end point, and rounds to -100..2500. The elevations are taken unrounded
  // as 12.5 and 30, and the polyline vertex at 9000 does not count.
  EXPECT_EQ(FindProjectLimits(t.session), LimitsChange::Plan);
  EXPECT_EQ(p.Limits.FullYMin, 500);
  EXPECT_EQ(p.Limits.FullYMax, 1900);
  EXPECT_EQ(p.Limits.FullXMin, -100);
  EXPECT_EQ(p.Limits.FullXMax, 2500);
  EXPECT_EQ(p.Limits.ZMin, 12.5);
  EXPECT_EQ(p.Limits.ZMax, 30);
  // Found again: the plan is as stored, only the elevations are taken.
  p.Limits.ZMin = 0;
  // The plan found the second time matches the stored one, so only the cleared ZMin is taken back
  // and Elevation is reported.
  EXPECT_EQ(FindProjectLimits(t.session), LimitsChange::Elevation);
  EXPECT_EQ(p.Limits.ZMin, 12.5);
}

TEST(FindProjectLimits, AnEmptyProjectKeepsItsLimits) {
  ScriptedSession t;
  t.session.project.Limits.FullXMax = 77;
  // With nothing to measure, None is reported and the stored 77 survives.
  EXPECT_EQ(FindProjectLimits(t.session), LimitsChange::None);
  EXPECT_EQ(t.session.project.Limits.FullXMax, 77);
}

}  // namespace
}  // namespace varn
