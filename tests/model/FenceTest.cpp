#include <gtest/gtest.h>

#include <vector>

#include "model/Fence.h"
#include "model/FenceShapes.h"

namespace varn {
namespace {

// A 10 m square, south-west corner at the origin, closed.
Fence Square() {
  Fence fence;
  fence.Assign(RectangleFence({0, 0}, {10, 10}));
  return fence;
}

TEST(FenceContains, EvenOddWithTheBoxAsAFirstTest) {
  const Fence square = Square();
  const struct {
    double x, y;
    bool inside;
  } cases[] = {
      {5, 5, true},     {5, -0.5, false},  {-0.0002, 5, false}, {11, 5, false},
      {5, 10.5, false}, {0.5, 9.99, true}, {9.99, 0.01, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FenceContains(square, c.x, c.y), c.inside) << c.x << " " << c.y;
  }
  EXPECT_FALSE(FenceContains(Fence{}, 5, 5));
}

TEST(FenceContains, ARayThroughAVertexCountsOneEdge) {
  // A diamond whose east corner lies on the ray from its centre: the ray is
  // moved north off the corner, so only one of the corner's edges counts.
  Fence diamond;
  diamond.Assign({{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}});
  EXPECT_TRUE(FenceContains(diamond, 5, 5));
  EXPECT_FALSE(FenceContains(diamond, 5, 10.00005));
}

TEST(FenceContains, AnOpenOutlineIsClosedByOneMoreEdge) {
  // The boundary taken as a fence does not repeat its first vertex.
  Fence open;
  open.Assign({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  EXPECT_FALSE(open.Closed());
  EXPECT_TRUE(FenceContains(open, 5, 5));
  EXPECT_FALSE(FenceContains(open, 5, 11));
}

TEST(Fence, BoundsFollowEveryChange) {
  Fence fence = Square();
  EXPECT_EQ(fence.Bounds().low, (WorldPoint{0, 0}));
  EXPECT_EQ(fence.Bounds().high, (WorldPoint{10, 10}));
  fence.MoveVertex(0, {-5, -2});  // the closing copy moves along
  EXPECT_EQ(fence.Vertices().back(), (WorldPoint{-5, -2}));
  EXPECT_EQ(fence.Bounds().low, (WorldPoint{-5, -2}));
  fence.Shift(1, 2);
  EXPECT_EQ(fence.Bounds().low, (WorldPoint{-4, 0}));
  EXPECT_EQ(fence.Bounds().high, (WorldPoint{11, 12}));
  EXPECT_EQ(fence.Vertex(2), (WorldPoint{11, 12}));
}

TEST(Fence, TakesVerticesWhileFewerThan15998AreStored) {
  Fence fence;
  for (int i = 0; i < Fence::kAcceptLimit; ++i) ASSERT_TRUE(fence.Append({1.0 * i, 0}));
  EXPECT_EQ(fence.FenceCount(), 15998);
  EXPECT_FALSE(fence.Append({-1, -1}));
  fence.Close();
  EXPECT_EQ(fence.FenceCount(), Fence::kMaxVertices);
}

TEST(FenceArea, LeavesTheClosingCopyOut) {
  Fence fence;
  for (const WorldPoint p : {WorldPoint{0, 0}, {0, 4}, {3, 4}, {3, 0}}) fence.Append(p);
  fence.Close();
  EXPECT_EQ(fence.FenceCount(), 5);
  EXPECT_EQ(FenceArea(fence), 12);
  const FenceStatusTexts texts = FenceStatus(fence);
  EXPECT_EQ(texts.vertices, "Köşe Sayısı :5");
  EXPECT_EQ(texts.area, "Alanı :12.00");
}

TEST(FenceShapes, CircleStoresItsFirstVertexBeforeAndAfter) {
  const std::vector<WorldPoint> circle = CircleFence({10, 20}, 2, 20);
  ASSERT_EQ(circle.size(), 22u);
  EXPECT_EQ(circle.front(), (WorldPoint{12, 20}));
  EXPECT_EQ(circle.back(), circle.front());
  EXPECT_NEAR(circle[5].y, 10, 1e-12);  // a quarter turn: due north
  EXPECT_NEAR(circle[5].x, 22, 1e-12);
  EXPECT_NEAR(circle[20].y, 12, 1e-12);
}

TEST(WouldCrossFence, RefusesAnEdgeAcrossAnEarlierOne) {
  Fence fence;
  for (const WorldPoint p : {WorldPoint{0, 0}, {10, 0}, {10, 10}}) fence.Append(p);
  EXPECT_TRUE(WouldCrossFence(fence, {5, -5}));
  EXPECT_FALSE(WouldCrossFence(fence, {0, 10}));
  // Running back along the first edge is parallel to it, so it never crosses.
  Fence line;
  for (const WorldPoint p : {WorldPoint{0, 0}, {10, 0}, {20, 0}}) line.Append(p);
  EXPECT_FALSE(WouldCrossFence(line, {5, 0}));
}

}  // namespace
}  // namespace varn
