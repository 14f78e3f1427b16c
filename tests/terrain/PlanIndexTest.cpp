// The store's filing of triangles and points by place: every answer must hold
// every item a look at all of them finds, in ascending order, after the
// store's own writes and after changes made to the point table behind its
// back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/Table.h"
#include "terrain/PlanIndex.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleState.h"
#include "tests/contours/GridTin.h"

namespace varn::testing {
namespace {

WorldBox BoxOf(const Project& project, const TriangleRecord& t) {
  WorldBox box;
  for (const std::int32_t v : t.vertex) {
    const PointRecord& p = project.PointTable.Slot(v);
    box.Add(p.y, p.x);
  }
  return box;
}

// Every triangle and point in `box` must be among the answers, which are
// ascending and without repeats.
void ExpectCovered(const TinStore& tin, const Project& project, const WorldBox& box) {
  std::vector<std::int32_t> triangles;
  ASSERT_TRUE(tin.TrianglesMeeting(box, triangles));
  EXPECT_TRUE(std::ranges::is_sorted(triangles));
  EXPECT_EQ(std::ranges::adjacent_find(triangles), triangles.end());
  for (int i = 1; i <= tin.TriangleCount(); ++i) {
    if (!box.Meets(BoxOf(project, tin.Triangle(i)))) continue;
    EXPECT_TRUE(std::ranges::binary_search(triangles, i)) << "triangle " << i;
  }
  EXPECT_TRUE(triangles.empty() || triangles.back() <= tin.TriangleCount());

  std::vector<std::int32_t> points;
  ASSERT_TRUE(tin.PointsWithin(box, points));
  EXPECT_TRUE(std::ranges::is_sorted(points));
  for (int slot = 1; slot <= tin.TinPointCount; ++slot) {
    const PointRecord& p = project.PointTable.Slot(slot);
    if (!box.Holds(p.y, p.x)) continue;
    EXPECT_TRUE(std::ranges::binary_search(points, slot)) << "point " << slot;
  }
}

void ExpectTrianglesOn(const TinStore& tin, int slot) {
  std::vector<std::int32_t> expected;
  for (int i = 1; i <= tin.TriangleCount(); ++i) {
    if (std::ranges::find(tin.Triangle(i).vertex, slot) != tin.Triangle(i).vertex.end()) {
      expected.push_back(i);
    }
  }
  EXPECT_EQ(tin.TrianglesOn(slot), expected) << "slot " << slot;
}

// 30 x 30 points 10 m apart (1682 triangles), and boxes from a point's size
// to a quarter of the plan, some reaching beyond it.
struct Field {
  Field() {
    scene.WriteTriangles(Grid(scene, 30, 30, [](int r, int c) { return 100.0 + r + 0.5 * c; }));
    EXPECT_TRUE(scene.Load().ok);
  }

  void CheckRandomBoxes(int count) {
    std::uniform_real_distribution<double> at(-30, 320);
    std::uniform_real_distribution<double> size(0, 80);
    for (int k = 0; k < count; ++k) {
      WorldBox box;
      const double y = at(random);
      const double x = at(random);
      box.Add(y, x);
      box.Add(y + size(random), x + size(random) * (k % 3 == 0 ? 0 : 1));
      SCOPED_TRACE("box " + std::to_string(box.yMin) + " " + std::to_string(box.xMin));
      ExpectCovered(scene.tin, scene.project, box);
    }
  }

  void MovePoint(int slot, double dx, double dy, double dz = 0) {
    PointRecord p = scene.project.PointTable.Slot(slot);
    p.x += dx;
    p.y += dy;
    p.z += dz;
    scene.tin.ChangePoint(slot, p);
  }

  TinScene scene;
  std::mt19937 random{11};
};

TEST(PlanIndex, AnswersHoldEverythingInTheBoxOfAFreshTin) {
  Field field;
  field.CheckRandomBoxes(300);
  // A box of one vertex finds the six triangles around it among a few.
  std::vector<std::int32_t> near;
  WorldBox vertex;
  vertex.Add(100, 100);
  ASSERT_TRUE(field.scene.tin.TrianglesMeeting(vertex, near));
  EXPECT_LT(near.size(), 100u);
  ExpectTrianglesOn(field.scene.tin, 10 * 30 + 10 + 1);
}

TEST(PlanIndex, AnswersFollowTheStoresWrites) {
  Field field;
  TinStore& tin = field.scene.tin;
  field.CheckRandomBoxes(5);
  // Cancelled and restored, points moved far and back, a point appended
  // and a triangle on it appended and taken away again.
  WriteCancelled(tin, 100, true);
  WriteCancelled(tin, 101, true);
  WriteCancelled(tin, 100, false);
  field.MovePoint(5 * 30 + 6, 140, -35);
  field.MovePoint(20 * 30 + 3, 0.4, 0.3, 7);
  const int added = tin.AppendPoint(PointRecord{.number = 5000, .x = 400, .y = 400, .z = 90});
  TriangleRecord far = tin.Triangle(1);
  far.number = tin.TriangleCount() + 1;
  far.vertex = {added, 2, 1};
  tin.AppendTriangle(far);
  field.CheckRandomBoxes(100);
  ExpectTrianglesOn(tin, 5 * 30 + 6);
  ExpectTrianglesOn(tin, added);
  tin.RemoveLastTriangle();
  field.CheckRandomBoxes(50);
  ExpectTrianglesOn(tin, added);
  // The triangles on the raised point took its new elevation.
  const int raised = 20 * 30 + 3;
  const double z = field.scene.project.PointTable.Slot(raised).z;
  ASSERT_EQ(tin.TrianglesOn(raised).size(), 6u);
  for (const std::int32_t t : tin.TrianglesOn(raised)) {
    EXPECT_GE(tin.TriangleMaxZ(t), z);
    EXPECT_GE(tin.TriangleSpan(t).high, z);
  }
}

TEST(PlanIndex, AnswersFollowPointsChangedBehindTheStoresBack) {
  Field field;
  field.CheckRandomBoxes(5);
  // The entity tables write the point table directly.
  PointRecord p = field.scene.project.PointTable.Slot(33);
  p.x = 250;
  p.y = -20;
  field.scene.project.PointTable.Put(33, p);
  field.CheckRandomBoxes(100);
  ExpectTrianglesOn(field.scene.tin, 33);
}

// Past the loose items it keeps, the filing is made afresh.
TEST(PlanIndex, ManyWritesRefileInsteadOfGrowingTheLooseItems) {
  Field field;
  TinStore& tin = field.scene.tin;
  for (int round = 0; round < 3; ++round) {
    for (int i = 1; i <= tin.TriangleCount(); ++i) WriteCancelled(tin, i, round % 2 == 0);
  }
  field.CheckRandomBoxes(50);
}

TEST(PlanIndex, AWideBoxOrNoTinAsksForALookAtEverything) {
  TinScene scene;
  scene.WriteTriangles(Grid(scene, 100, 100, [](int r, int c) { return r + c; }));
  ASSERT_TRUE(scene.Load().ok);
  std::vector<std::int32_t> out;
  WorldBox all;
  all.Add(-10, -10);
  all.Add(1000, 1000);
  EXPECT_FALSE(scene.tin.TrianglesMeeting(all, out));
  WorldBox corner;
  corner.Add(0, 0);
  corner.Add(30, 30);
  EXPECT_TRUE(scene.tin.TrianglesMeeting(corner, out));

  TinScene empty;
  empty.AddPoint(1, 0, 0, 0);
  EXPECT_FALSE(empty.tin.TrianglesMeeting(all, out));
  EXPECT_FALSE(empty.tin.PointsWithin(all, out));
}

TEST(PlanIndex, PointsWithoutNumbersAreLooseAndAlwaysOffered) {
  std::vector<PointRecord> points(40);
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].x = static_cast<double>(i % 8);
    points[i].y = static_cast<double>(i / 8);
  }
  points[7].x = std::nan("");
  points[9].y = std::numeric_limits<double>::infinity();
  const std::vector<TriangleRecord> triangles = {
      Triangle(1, {1, 2, 9}, {-1, -1, -1}), Triangle(2, {8, 9, 10}, {-1, -1, -1}),
      Triangle(3, {1, 2, 41}, {-1, -1, -1})};
  const PlanIndex index(triangles, points, {});
  // Even a box of nothing gets them.
  const WorldBox nothing;
  std::vector<std::int32_t> out;
  ASSERT_TRUE(index.TrianglesMeeting(nothing, out));
  EXPECT_EQ(out, (std::vector<std::int32_t>{2, 3}));
  ASSERT_TRUE(index.PointsWithin(nothing, out));
  EXPECT_EQ(out, (std::vector<std::int32_t>{8, 10}));
}

TEST(TableGeneration, EveryWriteAndAssignmentMovesItOn) {
  Table<int> a(10);
  Table<int> b(10);
  const auto moves = [](Table<int>& t, const std::function<void()>& write) {
    const std::uint64_t before = t.Generation();
    write();
    return t.Generation() > before;
  };
  EXPECT_TRUE(moves(a, [&] { a.Append(1); }));
  EXPECT_TRUE(moves(a, [&] { a.Put(1, 2); }));
  EXPECT_TRUE(moves(a, [&] { a.Edit(1) = 3; }));
  EXPECT_TRUE(moves(a, [&] { a.SetCount(0); }));
  EXPECT_TRUE(moves(a, [&] { a.Assign({1, 2}); }));
  EXPECT_TRUE(moves(a, [&] { a.Clear(); }));
  for (int i = 0; i < 20; ++i) b.Append(i);
  // Given the records of a table further on, it passes that one too, so a
  // generation seen before never comes back with other records.
  const std::uint64_t mine = a.Generation();
  a = b;
  EXPECT_GT(a.Generation(), std::max(mine, b.Generation()));
  EXPECT_EQ(a.Count(), 20);
  Table<int> c(10);
  const std::uint64_t seen = a.Generation();
  a = std::move(c);
  EXPECT_GT(a.Generation(), seen);
  EXPECT_EQ(a.Count(), 0);
}

}  // namespace
}  // namespace varn::testing
