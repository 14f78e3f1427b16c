#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Numbers.h"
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

// The transcript's "band:" lines, in order.
std::vector<std::string> Bands(const std::string& transcript) {
  std::vector<std::string> bands;
  std::size_t at = 0;
  while ((at = transcript.find("band: ", at)) != std::string::npos) {
    const std::size_t end = transcript.find('\n', at);
    bands.push_back(transcript.substr(at + 6, end - at - 6));
    at = end;
  }
  return bands;
}

std::string BandOf(const std::vector<WorldPoint>& points) {
  std::string text = "fence";
  for (const WorldPoint& p : points) {
    text += ' ' + FormatFixed(p.y, 3) + ',' + FormatFixed(p.x, 3);
  }
  return text;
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

TEST(RubberBand, ShowsWhatTheNextPointWouldMakeAndGoesWithTheCommand) {
  // The band at the last move is the fence the click at that place makes,
  // and the end of the command takes it away.
  const struct {
    int command;
    const char* prepare;  // a rectangle fence for the commands that change one
    const char* script;
  } cases[] = {
      {10215, "", "move 2 2\nclick 1 1\nmove 3 2\nmove 4 3\nclick 4 3\n"},
      {10216, "", "click 5 5\nmove 6 5\nclick 6 5\n"},
      {10217, "click 0 0\nclick 5 5\n", "move 3 4\nclick 3 4\n"},
  };
  for (const auto& c : cases) {
    TinSession s(std::string(c.prepare) + c.script, Square);
    if (*c.prepare != '\0') s.Run(10215);
    const std::vector<std::string> bands = Bands(s.Run(c.command));
    ASSERT_GE(bands.size(), 2U) << c.script;
    EXPECT_EQ(bands[bands.size() - 2], BandOf(Vertices(s))) << c.script;
    EXPECT_EQ(bands.back(), "-") << c.script;
  }
}

TEST(RubberBand, GeneralFenceAndVertexMoveDrawTheEdgesToTheCursor) {
  TinSession s("click 1 1\nclick 1 8\nmove 6 6\nkey Esc\n", Square);
  EXPECT_EQ(Bands(s.Run(10210)), (std::vector<std::string>{"fence 1.000,1.000 1.000,1.000",
                                                           "fence 1.000,8.000 1.000,8.000",
                                                           "fence 1.000,8.000 6.000,6.000", "-"}));
  // The rectangle's first vertex is joined to its last stored neighbour and to
  // the second one (the transcript still holds the rectangle's own bands).
  TinSession v("click 1 1\nclick 4 4\nclick 1 1\nmove 0 2\nkey Esc\n", Square);
  v.Run(10215);
  const std::vector<std::string> bands = Bands(v.Run(10211));
  ASSERT_GE(bands.size(), 3U);
  EXPECT_EQ(std::vector<std::string>(bands.end() - 3, bands.end()),
            (std::vector<std::string>{"fence 1.000,4.000 1.000,1.000 4.000,1.000",
                                      "fence 1.000,4.000 0.000,2.000 4.000,1.000", "-"}));
}

}  // namespace
}  // namespace varn
