// TIN edits as undo steps, and deleting points under a TIN: the star of a
// deleted vertex is triangulated afresh, points no triangle uses go as they
// do without a TIN, and every such change is undone and redone whole.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/DeletePoints.h"
#include "commands/UndoCommands.h"
#include "tests/commands/TinSession.h"

namespace varn {
namespace {

using testing::FileRecords;
using testing::TinSession;

// The square of points 10, 20, 30, 40 with point 50 in its middle, in four
// triangles round it.
std::vector<TriangleRecord> Diamond(TinScene& scene) {
  // Only the points Square adds are used here; its triangles are replaced by the four below.
  scene.Square();
  scene.AddPoint(50, 5, 5, 110);
  // neighbour[k] is the triangle across the edge from vertex[k] to the next vertex, or -1 on the
  // hull. For triangle 1, edge 10-20 is outer, 20-50 meets triangle 2, and 50-10 meets triangle 4.
  return {Triangle(1, {10, 20, 50}, {-1, 2, 4}), Triangle(2, {20, 30, 50}, {-1, 3, 1}),
          Triangle(3, {30, 40, 50}, {-1, 4, 2}), Triangle(4, {40, 10, 50}, {-1, 1, 3})};
}

std::vector<PointRecord> Points(const TinSession& s) {
  const Table<PointRecord>& table = s.t.session.project.PointTable;
  std::vector<PointRecord> points;
  // These are slots 1 to TinPointCount, the points the TIN counts as its own, so undo can be
  // checked against them.
  for (int i = 1; i <= s.t.session.tin.TinPointCount; ++i) points.push_back(table.Slot(i));
  return points;
}

TEST(DeleteTinVertex, InnerVertexLeavesTheDelaunayTrianglesOfItsStarAndTwoVoidNumbers) {
  TinSession s("", Diamond);
  const Bytes before = s.FileBytes();
  const std::vector<PointRecord> points = Points(s);

  // Slot 5 holds point 50, which was added after the square's four corners.
  DeletePoints(s.t.session, {5});
  // The square is left as two triangles on the diagonal 10-30. Triangles 3 and 4 keep their places
  // as void records: numbers negated, one corner repeated and no neighbours. The file therefore
  // still holds four records.
  EXPECT_EQ(s.FileBytes(), FileRecords({Triangle(1, {10, 20, 30}, {-1, -1, 2}),
                                        Triangle(2, {10, 30, 40}, {1, -1, -1}),
                                        Triangle(-3, {10, 10, 10}, {-1, -1, -1}),
                                        Triangle(-4, {10, 10, 10}, {-1, -1, -1})}));
  // Both the TIN's count and the point table drop from 5 to 4, because the deleted vertex leaves
  // the table too.
  EXPECT_EQ(s.Tin().TinPointCount, 4);
  EXPECT_EQ(s.ProjectData().PointTable.Count(), 4);
  s.ExpectSoundAndReloadable();
  // These bytes are kept so redo can be checked against exactly what the deletion wrote.
  const Bytes after = s.FileBytes();

  UndoStep(s.t.session);
  EXPECT_EQ(s.FileBytes(), before);
  EXPECT_EQ(Points(s), points);
  EXPECT_EQ(s.Tin().Validate(), std::vector<std::string>{});
  RedoStep(s.t.session);
  EXPECT_EQ(s.FileBytes(), after);
  s.ExpectSoundAndReloadable();
}

TEST(DeleteTinVertex, NewTriangleTakesTheStateOfTheOldOneUnderItsCentroid) {
  // Both new centroids lie on an edge between two old triangles; the first
  // of them in number order decides.
  TinSession s("", [](TinScene& scene) {
    auto triangles = Diamond(scene);
    // Triangles 3 and 4, the pair round corner 40, start cancelled.
    triangles[2].number = -3;
    triangles[3].number = -4;
    return triangles;
  });
  DeletePoints(s.t.session, {5});
  EXPECT_FALSE(s.Tin().Triangle(1).Cancelled());
  EXPECT_TRUE(s.Tin().Triangle(2).Cancelled());
  s.ExpectSoundAndReloadable();
}

TEST(DeleteTinVertex, HullVertexLeavesWhatLiesWithinItsStar) {
  TinSession s("", [](TinScene& scene) { return scene.Square(); });
  DeletePoints(s.t.session, {1});
  // Without the south-west corner only the triangle on the other three is left.
  EXPECT_EQ(s.FileBytes(), FileRecords({Triangle(1, {20, 30, 40}, {-1, -1, -1}),
                                        Triangle(-2, {20, 20, 20}, {-1, -1, -1})}));
  s.ExpectSoundAndReloadable();
}

TEST(DeleteTinVertex, HullVertexWhoseNeighboursBendInwardsLeavesAConcaveBoundary) {
  // Point 1 at the bottom of the TIN; 3 lies just above it, between 2 and 4,
  // so the triangle 2-3-4 would run the wrong way and none is made.
  TinSession s("", [](TinScene& scene) {
    scene.AddPoint(1, 0, 0, 100);
    scene.AddPoint(2, 5, -10, 100);
    scene.AddPoint(3, 1, 0, 100);
    scene.AddPoint(4, 5, 10, 100);
    scene.AddPoint(5, 10, 0, 100);
    return std::vector{Triangle(1, {1, 2, 3}, {-1, 3, 2}), Triangle(2, {1, 3, 4}, {1, 4, -1}),
                       Triangle(3, {2, 5, 3}, {-1, 4, 1}), Triangle(4, {3, 5, 4}, {3, -1, 2})};
  });
  DeletePoints(s.t.session, {1});
  // Triangles 1 and 2, the two using point 1, become void records. Triangles 3 and 4 stay, and
  // their links to the void ones become -1. Triangle 3's neighbours go from {-1, 4, 1} to {-1, 4,
  // -1}, and triangle 4's from {3, -1, 2} to {3, -1, -1}.
  EXPECT_EQ(
      s.FileBytes(),
      FileRecords({Triangle(-1, {2, 2, 2}, {-1, -1, -1}), Triangle(-2, {2, 2, 2}, {-1, -1, -1}),
                   Triangle(3, {2, 5, 3}, {-1, 4, -1}), Triangle(4, {3, 5, 4}, {3, -1, -1})}));
  s.ExpectSoundAndReloadable();
}

TEST(DeleteTinVertex, TheNewTrianglesHaveEmptyCircles) {
  // Seven points round point 100, at uneven angles and distances.
  constexpr int kRing = 7;
  TinSession s("", [](TinScene& scene) {
    scene.AddPoint(100, 0, 0, 50);
    for (int i = 0; i < kRing; ++i) {
      // Odd i are pushed 0.3 of a step further round, and the radius cycles 10, 13, 16 with i % 3.
      // The ring is therefore neither evenly spaced nor round.
      const double angle = -2 * 3.141592653589793 * (i + 0.3 * (i % 2)) / kRing;
      const double radius = 10 + 3 * (i % 3);
      scene.AddPoint(101 + i, radius * std::sin(angle), radius * std::cos(angle), 50 + i);
    }
    std::vector<TriangleRecord> triangles;
    for (int i = 0; i < kRing; ++i) {
      const int next = (i + 1) % kRing;
      const int before = (i + kRing - 1) % kRing;
      // Triangle i+1 is the centre, ring point i and the next ring point. Across its first edge
      // lies the triangle before, across its ring edge the hull, and across its last edge the
      // triangle after.
      triangles.push_back(Triangle(i + 1, {100, 101 + i, 101 + next}, {before + 1, -1, next + 1}));
    }
    return triangles;
  });
  ASSERT_EQ(s.Tin().Validate(), std::vector<std::string>{});
  // Slot 1 is point 100, which was added first. Once it goes, the ring points move down to slots 1
  // to 7, which the check loop below relies on.
  DeletePoints(s.t.session, {1});
  s.ExpectSoundAndReloadable();
  const Table<PointRecord>& points = s.ProjectData().PointTable;
  int made = 0;
  for (const TriangleRecord& t : s.Tin().Triangles()) {
    // Void records repeat one corner, so only triangles actually made are checked.
    if (t.vertex[0] == t.vertex[1]) continue;
    ++made;
    // In the store a corner is a point-table slot, not a point number, so Slot reads it directly.
    const PointRecord& a = points.Slot(t.vertex[0]);
    const PointRecord& b = points.Slot(t.vertex[1]);
    const PointRecord& c = points.Slot(t.vertex[2]);
    // The circumcentre, and no ring point nearer to it than the corners.
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const auto sq = [](const PointRecord& p) { return p.x * p.x + p.y * p.y; };
    const double ux = (sq(a) * (b.y - c.y) + sq(b) * (c.y - a.y) + sq(c) * (a.y - b.y)) / d;
    const double uy = (sq(a) * (c.x - b.x) + sq(b) * (a.x - c.x) + sq(c) * (b.x - a.x)) / d;
    const double r2 = (a.x - ux) * (a.x - ux) + (a.y - uy) * (a.y - uy);
    for (int i = 1; i <= kRing; ++i) {
      const PointRecord& p = points.Slot(i);
      // The corners themselves sit at distance r2. The relative 1e-12 slack lets rounding pass,
      // while any point inside the circle still fails.
      EXPECT_GE((p.x - ux) * (p.x - ux) + (p.y - uy) * (p.y - uy), r2 * (1 - 1e-12));
    }
  }
  // Removing the centre leaves a seven-sided ring, and any triangulation of it has 7 - 2 = 5
  // triangles.
  EXPECT_EQ(made, kRing - 2);
}

TEST(DeletePointsUnderTin, APointNoTriangleUsesGoesAndTheCornersFollowTheTable) {
  TinSession s("", [](TinScene& scene) {
    // Point 5 is added before Square's points, so it takes slot 1 and the square's corners start
    // at slot 2.
    scene.AddPoint(5, 100, 100, 1);
    return scene.Square();
  });
  const Bytes before = s.FileBytes();
  ASSERT_EQ(s.Tin().Triangle(1).vertex, (std::array<std::int32_t, 3>{2, 3, 4}));

  DeletePoints(s.t.session, {1});
  // The file is unchanged because it stores point numbers. Only the in-memory corners, which are
  // slots, shift down by one.
  EXPECT_EQ(s.FileBytes(), before);
  EXPECT_EQ(s.Tin().Triangle(1).vertex, (std::array<std::int32_t, 3>{1, 2, 3}));
  EXPECT_EQ(s.Tin().TinPointCount, 4);
  s.ExpectSoundAndReloadable();
  // Removing an unused point writes nothing to the transcript.
  EXPECT_EQ(s.t.Transcript(), "");

  UndoStep(s.t.session);
  EXPECT_EQ(s.Tin().Triangle(1).vertex, (std::array<std::int32_t, 3>{2, 3, 4}));
  // Undo puts point 5 back into slot 1 and the corners back to slots 2 to 4.
  EXPECT_EQ(s.ProjectData().PointTable.Load(1).number, 5);
  s.ExpectSoundAndReloadable();
}

TEST(TinUndo, EachCommandIsOneStepAndUndoGivesBackTheFileAndTheCounters) {
  // The first click and Esc serve the cancel command; the second pair serve the add-point command.
  TinSession s("click 7 3\nkey Esc\nclick 3 7\nkey Esc\n",
               [](TinScene& scene) { return scene.Square(); });
  const Bytes start = s.FileBytes();
  // These counters are snapshotted so the test can check that undo brings them back.
  const std::int32_t maxNumber = s.ProjectData().MaxPointNumber();
  const std::int32_t counter = s.ProjectData().EntityCounter();

  s.Run(14401);  // cancel the triangle clicked
  const Bytes cancelled = s.FileBytes();
  ASSERT_NE(cancelled, start);
  s.Run(14310);  // add a point in the other triangle
  const Bytes added = s.FileBytes();
  ASSERT_EQ(s.Tin().TinPointCount, 5);

  UndoStep(s.t.session);
  // Undoing the added point restores the file as the cancel left it and resets both point
  // counters.
  EXPECT_EQ(s.FileBytes(), cancelled);
  EXPECT_EQ(s.Tin().TinPointCount, 4);
  EXPECT_EQ(s.Tin().AddedPointCount, 0);
  EXPECT_EQ(s.ProjectData().MaxPointNumber(), maxNumber);
  EXPECT_EQ(s.ProjectData().EntityCounter(), counter);
  EXPECT_EQ(s.Tin().Validate(), std::vector<std::string>{});
  UndoStep(s.t.session);
  EXPECT_EQ(s.FileBytes(), start);
  // Two commands took two undos to empty the journal, so each command was a single step.
  EXPECT_TRUE(s.t.session.journals.undo.Empty());

  RedoStep(s.t.session);
  EXPECT_EQ(s.FileBytes(), cancelled);
  RedoStep(s.t.session);
  EXPECT_EQ(s.FileBytes(), added);
  EXPECT_EQ(s.Tin().TinPointCount, 5);
  EXPECT_EQ(s.Tin().AddedPointCount, 1);
  s.ExpectSoundAndReloadable();
}

TEST(TinUndo, AnEditAfterUndoForgetsTheRedoHistory) {
  TinSession s("click 7 3\nkey Esc\nclick 3 7\nkey Esc\n",
               [](TinScene& scene) { return scene.Square(); });
  s.Run(14401);
  UndoStep(s.t.session);
  // The undo moved a step onto the redo journal; a fresh edit must clear it.
  ASSERT_FALSE(s.t.session.journals.redo.Empty());
  s.Run(14401);
  EXPECT_TRUE(s.t.session.journals.redo.Empty());
}

}  // namespace
}  // namespace varn
