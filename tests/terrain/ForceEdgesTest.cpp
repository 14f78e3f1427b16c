#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/Catalogues.h"
#include "terrain/ForceEdges.h"
#include "terrain/VoidTriangle.h"
#include "tests/terrain/EdgeSwapScene.h"

namespace varn {
namespace {

using testing::EdgeSwapScene;
using testing::HasEdge;

bool Force(EdgeSwapScene& s, const std::vector<std::int32_t>& chain) {
  return ForceEdges(s.scene.tin, s.scene.project, chain, s.Sink());
}

// Points 4 (north-west) and 2 (south-east) of the south-west cell of a 3 by 3
// grid; the cell's diagonal 1-5 is replaced and the two triangles keep their
// numbers, and the two triangles beside the cell are rewritten with their
// new neighbours.
TEST(ForceEdges, TheClassicDiagonalSwapKeepsBothTriangleNumbers) {
  EdgeSwapScene s(3, 3);
  ASSERT_TRUE(Force(s, {4, 2}));

  std::vector<TriangleRecord> expected = s.original;
  expected[0] = Triangle(1, {4, 5, 2}, {6, 3, 2});
  expected[1] = Triangle(2, {4, 2, 1}, {1, -1, -1});
  expected[2] = Triangle(3, {2, 5, 6}, {1, 8, 4});
  expected[5] = Triangle(6, {4, 8, 5}, {5, 7, 1});
  EXPECT_EQ(s.scene.ReadFile(".ucg"), EdgeSwapScene::FileOf(expected));
  EXPECT_EQ(s.messages, std::vector<std::string>{});
  EXPECT_TRUE(s.scene.tin.TinChanged);
  s.ExpectReloadsIdentically();
}

TEST(ForceEdges, AnEdgeAlreadyThereChangesNothingAndSaysNothing) {
  EdgeSwapScene s(3, 3);
  const Bytes before = s.scene.ReadFile(".ucg");
  EXPECT_TRUE(Force(s, {1, 5}));
  EXPECT_EQ(s.scene.ReadFile(".ucg"), before);
  EXPECT_EQ(s.messages, std::vector<std::string>{});
}

// 7-5 and 5-3 each cross one diagonal of the grid.
TEST(ForceEdges, AChainOfThreePointsForcesTwoEdges) {
  EdgeSwapScene s(3, 3);
  ASSERT_TRUE(Force(s, {7, 5, 3}));
  EXPECT_TRUE(HasEdge(s.scene.tin, 7, 5));
  EXPECT_TRUE(HasEdge(s.scene.tin, 5, 3));
  EXPECT_FALSE(HasEdge(s.scene.tin, 4, 8));
  EXPECT_FALSE(HasEdge(s.scene.tin, 2, 6));
  EXPECT_EQ(s.scene.tin.TriangleCount(), 8);
  s.ExpectReloadsIdentically();
}

// On a 3 by 5 grid, 1-9 runs across six triangles, and 9-2 then runs back
// through triangles the first segment made.
TEST(ForceEdges, ALaterSegmentTakesOutTrianglesAnEarlierOneMade) {
  EdgeSwapScene s(3, 5);
  ASSERT_TRUE(Force(s, {1, 9, 2}));
  EXPECT_TRUE(HasEdge(s.scene.tin, 1, 9));
  EXPECT_TRUE(HasEdge(s.scene.tin, 9, 2));
  EXPECT_EQ(s.scene.tin.TriangleCount(), 16);
  EXPECT_EQ(s.messages, std::vector<std::string>{});
  s.ExpectReloadsIdentically();
}

// With the points moved off the grid the outline bends in and out, and
// these corridors run along it: the new triangles must stop at the outline
// rather than fill the bays beyond it.
TEST(ForceEdges, TheNewTrianglesStopAtTheOuterBoundary) {
  const std::vector<std::int32_t> chains[] = {{1, 24}, {1, 25}, {10, 21}};
  for (const auto& chain : chains) {
    EdgeSwapScene s(5, 5);
    s.Jitter();
    ASSERT_EQ(s.scene.tin.Validate(), std::vector<std::string>{});
    EXPECT_TRUE(Force(s, chain));
    EXPECT_TRUE(HasEdge(s.scene.tin, chain[0], chain[1]));
    EXPECT_EQ(s.messages, std::vector<std::string>{});
    EXPECT_EQ(s.scene.tin.TriangleCount(), 32);
    s.ExpectReloadsIdentically();
  }
}

// Triangle 3 lies across 5-3: the chain stops there with the first segment
// written exactly as a chain of it alone writes it, and nothing of the second.
TEST(ForceEdges, AChainCrossingACancelledTriangleStopsWithTheSegmentUnchanged) {
  EdgeSwapScene firstOnly(3, 3, {3});
  ASSERT_TRUE(Force(firstOnly, {7, 5}));

  EdgeSwapScene s(3, 3, {3});
  EXPECT_FALSE(Force(s, {7, 5, 3}));
  EXPECT_EQ(s.messages,
            std::vector<std::string>{std::string(TerrainMessage(Terrain::kCancelledInRing))});
  EXPECT_EQ(s.scene.ReadFile(".ucg"), firstOnly.scene.ReadFile(".ucg"));
  EXPECT_TRUE(HasEdge(s.scene.tin, 7, 5));
  s.ExpectReloadsIdentically();
}

TEST(ForceEdges, RefusedSegmentsWriteNothing) {
  const struct {
    int rows, columns;
    std::vector<std::int32_t> chain;
    std::string message;
  } cases[] = {
      {3, 3, {1, 9}, "1-9 kenarı bir üçgen noktasının üzerinden geçiyor !!!"},
      // Index 10 is point 1000, in the middle of the grid but no corner.
      {3, 3, {10, 1}, "1000 Numaralı nokta üçgenlerin köşesi değil !!!"},
      {3, 3, {1, 10}, "1000 Numaralı nokta üçgenlerin köşesi değil !!!"},
      // The ring around 1-148 would pass its limit of 200 triangles.
      {3, 150, {1, 150 + 149}, std::string(TerrainMessage(Terrain::kLimitExceeded))},
      // The corridor is the whole TIN: no ring to close it from.
      {2, 2, {3, 2}, std::string(TerrainMessage(Terrain::kLimitExceeded))},
  };
  for (const auto& c : cases) {
    EdgeSwapScene s(c.rows, c.columns);
    s.scene.project.PointTable.Append(PointRecord{.number = 1000, .x = 5, .y = 5, .z = 1});
    s.scene.tin.TinPointCount = s.scene.project.PointTable.Count();
    const Bytes before = s.scene.ReadFile(".ucg");
    EXPECT_FALSE(Force(s, c.chain)) << c.message;
    EXPECT_EQ(s.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(s.scene.ReadFile(".ucg"), before) << c.message;
  }
}

// A TIN with a notch in its north side: 4-6 runs through the notch, outside
// the triangles, and 1-3 runs along the south side through point 2.
TEST(ForceEdges, ASegmentLeavingTheTinIsRefused) {
  TinScene scene;
  scene.AddPoint(1, 0, 0, 1);
  scene.AddPoint(2, 0, 10, 1);
  scene.AddPoint(3, 0, 20, 1);
  scene.AddPoint(4, 10, 0, 1);
  scene.AddPoint(5, 4, 10, 1);
  scene.AddPoint(6, 10, 20, 1);
  scene.WriteTriangles({Triangle(1, {1, 4, 5}, {-1, -1, 2}), Triangle(2, {1, 5, 2}, {1, 3, -1}),
                        Triangle(3, {2, 5, 6}, {2, -1, 4}), Triangle(4, {2, 6, 3}, {3, -1, -1})});
  ASSERT_TRUE(scene.Load().ok);
  ASSERT_EQ(scene.tin.Validate(), std::vector<std::string>{});
  const Bytes before = scene.ReadFile(".ucg");
  const struct {
    std::vector<std::int32_t> chain;
    std::string message;
  } cases[] = {
      {{4, 6}, "4-6 kenarı üçgenlemenin dışına çıkıyor !!!"},
      {{1, 3}, "1-3 kenarı bir üçgen noktasının üzerinden geçiyor !!!"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> messages;
    EXPECT_FALSE(ForceEdges(scene.tin, scene.project, c.chain,
                            [&](std::string_view text) { messages.emplace_back(text); }));
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_EQ(scene.ReadFile(".ucg"), before);
  }
}

}  // namespace
}  // namespace varn
