#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commands/TinSession.h"

namespace varn {
namespace {

using testing::TinSession;

std::vector<TriangleRecord> Square(TinScene& scene) {
  return scene.Square();
}

std::vector<WorldPoint> Vertices(const TinSession& s) {
  const auto v = s.t.session.fence.Vertices();
  return {v.begin(), v.end()};
}

TEST(DrawFence, GeneralFenceVertexByVertex) {
  // A crossing vertex is ignored, S takes the last one back, K closes.
  TinSession s("click 1 1\nclick 1 8\nclick 8 8\nclick 0 4\nclick 8 1\nkey S\nclick 7 1\nkey K\n",
               Square);
  s.Run(10210);
  EXPECT_EQ(Vertices(s), (std::vector<WorldPoint>{{1, 1}, {1, 8}, {8, 8}, {7, 1}, {1, 1}}));
  EXPECT_EQ(s.t.session.fence.Bounds().high, (WorldPoint{8, 8}));
  EXPECT_TRUE(FenceContains(s.t.session.fence, 4, 4));
}

TEST(DrawFence, TooFewToCloseAndEscForgets) {
  TinSession s("click 1 1\nclick 1 8\nkey K\nkey Esc\n", Square);
  const std::string transcript = s.Run(10210);
  EXPECT_NE(transcript.find("message: Çit Köşe Sayısı :2.  3 den az olamaz...!"),
            std::string::npos);
  EXPECT_FALSE(s.t.session.fence.Defined());
}

TEST(DrawFence, ClickingTheFirstVertexAgainCloses) {
  TinSession s("click 1 1\nclick 1 8\nclick 8 8\nclick 1 1\n", Square);
  s.Run(10210);
  EXPECT_EQ(s.t.session.fence.FenceCount(), 4);
  EXPECT_TRUE(s.t.session.fence.Closed());
}

TEST(DrawFence, CircleVertexCountFollowsItsSizeOnScreen) {
  // The 10 m square fills 800 pixels: 80 pixels a metre.
  const struct {
    const char* rim;
    int stored;
  } cases[] = {{"click 5.4 5\n", 22}, {"click 6 5\n", 42}};
  for (const auto& c : cases) {
    TinSession s(std::string("click 5 5\n") + c.rim, Square);
    s.Run(10216);
    EXPECT_EQ(s.t.session.fence.FenceCount(), c.stored) << c.rim;
  }
}

TEST(MoveFence, ByTheCursorFromTheMeanOfTheVertices) {
  // The rectangle's five vertices (the first twice) average to (Y 2, X 2).
  TinSession s("click 0 0\nclick 5 5\nclick 3 4\n", Square);
  s.Run(10215);
  s.Run(10217);
  EXPECT_EQ(Vertices(s)[2], (WorldPoint{6, 7}));
  EXPECT_EQ(s.t.session.fence.Bounds().low, (WorldPoint{1, 2}));
}

TEST(MoveFenceVertex, TheFirstVertexTakesItsClosingCopyAlong) {
  TinSession s("click 1 1\nclick 4 4\nclick 1 1\nclick 0.5 2\nkey Esc\n", Square);
  s.Run(10215);
  s.Run(10211);
  EXPECT_EQ(Vertices(s).front(), (WorldPoint{0.5, 2}));
  EXPECT_EQ(Vertices(s).back(), (WorldPoint{0.5, 2}));
  EXPECT_EQ(s.t.session.fence.Bounds().low, (WorldPoint{0.5, 1}));
}

}  // namespace
}  // namespace varn
