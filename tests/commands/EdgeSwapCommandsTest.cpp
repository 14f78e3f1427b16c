/*
 * Tests two TIN edge-swap commands on small grids. kSwapEdges lets the user pick a chain of points
 * with a rubber band and forces it after a yes. kSwapAlongBoundary forces a chain taken from the
 * loaded boundary, inserting points where boundary vertices have none. Each test builds a
 * TinSession from a script and a builder such as Grid3, runs the command number, and checks the
 * transcript and the triangle file's bytes. SwappedGrid gives the expected bytes after the forced
 * 4-2 swap, and ExpectSoundAndReloadable is called after each change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/Catalogues.h"
#include "tests/commands/TinSession.h"
#include "tests/contours/GridTin.h"
#include "tests/terrain/EdgeSwapScene.h"

namespace varn {
namespace {

using testing::FileRecords;
using testing::HasEdge;
using testing::TinBuilder;
using testing::TinSession;

constexpr int kSwapEdges = 14308;
constexpr int kSwapAlongBoundary = 14313;

// A 3 by 3 grid of points 10 m apart, numbered row by row from 1 at the
// south-west corner (northing 10 r, easting 10 c), each cell cut from its
// south-west to its north-east corner.
std::vector<TriangleRecord> Grid3(TinScene& scene) {
  // Heights rise 1 per row and 2 per column from 100. For example, the north-east corner at r 2, c
  // 2 gets 106 and point 4 at r 1, c 0 gets 101.
  return testing::Grid(scene, 3, 3, [](int r, int c) { return 100.0 + r + 2 * c; });
}

std::vector<TriangleRecord> Grid3Cancelled2(TinScene& scene) {
  std::vector<TriangleRecord> triangles = Grid3(scene);
  // The second triangle gets a negative number and keeps its place in the list; the
  // kCancelledInRing case below is built on this grid.
  triangles[1].number = -2;
  return triangles;
}

// The grid after 4-2 was forced across the south-west cell.
Bytes SwappedGrid() {
  // Grid3 is built in a throwaway scene only for its record list. Of the eight triangles, only the
  // records at indexes 0, 1, 2 and 5 are replaced.
  TinScene scratch;
  std::vector<TriangleRecord> t = Grid3(scratch);
  t[0] = Triangle(1, {4, 5, 2}, {6, 3, 2});
  t[1] = Triangle(2, {4, 2, 1}, {1, -1, -1});
  t[2] = Triangle(3, {2, 5, 6}, {1, 8, 4});
  t[5] = Triangle(6, {4, 8, 5}, {5, 7, 1});
  return FileRecords(t);
}

// Both texts are matched verbatim, including the double space. The question is followed in the
// transcript by the echoed answer, E for yes and H for no.
constexpr char kPrompt[] = "prompt:  Üçgen noktası seçiniz..\n";
constexpr char kQuestion[] = "question:  Üçgen kenarları değişecek. Onaylıyormusunuz ? -> ";

// Point 4 is at easting 0, northing 10; point 2 at easting 10, northing 0.
TEST(SwapEdgesInteractive, PicksAChainWithARubberBandAndForcesItWhenConfirmed) {
  TinSession s(
      "click 0 10\n"
      "move 5 5\n"
      "command 14401\n"  // ignored while a chain is open
      "click 10 0\n"
      "key Esc\n"
      "answer yes\n"
      "key Esc\n",
      Grid3);
  // XOR lines come in pairs, the second erasing the first. The band to the move at 5,5 is drawn
  // and erased, and the segment 4-2 stays until the answer. After the yes, a redraw covers the
  // grid's full extent of 0 to 20 and the prompt returns for the next chain.
  EXPECT_EQ(s.Run(kSwapEdges), std::string("command: 14308\n") + kPrompt +
                                   "xor: 0.000,10.000 5.000,5.000\n"
                                   "xor: 0.000,10.000 5.000,5.000\n"
                                   "xor: 0.000,10.000 10.000,0.000\n" +
                                   kQuestion +
                                   "E\nxor: 0.000,10.000 10.000,0.000\n"
                                   "redraw: area 0.000,0.000 20.000,20.000\n" +
                                   kPrompt + "end: 14308\n");
  // Byte equality with SwappedGrid means the replaced triangles keep their numbers and their
  // record slots in the file.
  EXPECT_EQ(s.FileBytes(), SwappedGrid());
  s.ExpectSoundAndReloadable();
}

TEST(SwapEdgesInteractive, ANoTakesTheChainOffAndChangesNothing) {
  // The move lands on point 2 itself, so every XOR line is the same segment. A no erases it,
  // writes no redraw line and leaves the file's bytes as they were.
  TinSession s("click 0 10\nmove 10 0\nkey Enter\nrclick 0 0\nanswer no\nrclick 0 0\n", Grid3);
  const Bytes before = s.FileBytes();
  EXPECT_EQ(s.Run(kSwapEdges), std::string("command: 14308\n") + kPrompt +
                                   "xor: 0.000,10.000 10.000,0.000\n"
                                   "xor: 0.000,10.000 10.000,0.000\n"
                                   "xor: 0.000,10.000 10.000,0.000\n" +
                                   kQuestion + "H\nxor: 0.000,10.000 10.000,0.000\n" +
                                   kPrompt + "end: 14308\n");
  EXPECT_EQ(s.FileBytes(), before);
}

TEST(SwapEdgesInteractive, ShowsWhyAChainIsNotForced) {
  const struct {
    TinBuilder build;
    std::string clicks;
    std::string message;
  } cases[] = {
      {Grid3Cancelled2, "click 0 10\nclick 10 0\n",
       std::string(TerrainMessage(Terrain::kCancelledInRing))},
      {Grid3, "click 0 0\nclick 20 20\n", "1-9 kenarı bir üçgen noktasının üzerinden geçiyor !!!"},
  };
  // One case has a cancelled triangle inside the chain's ring. In the other, the diagonal from
  // point 1 at 0,0 to point 9 at 20,20 runs through point 5 at 10,10, so it cannot become an edge.
  for (const auto& c : cases) {
    // The same tail follows each pair of clicks: Esc closes the chain, yes confirms it and the
    // second Esc ends the command.
    TinSession s(c.clicks + "key Esc\nanswer yes\nkey Esc\n", c.build);
    const Bytes before = s.FileBytes();
    // The chain goes off the windows before the message; nothing changed,
    // so nothing is drawn again.
    const std::string transcript = s.Run(kSwapEdges);
    EXPECT_NE(transcript.find("\nmessage: " + c.message + "\n" + kPrompt), std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("redraw:"), std::string::npos) << transcript;
    EXPECT_EQ(s.FileBytes(), before);
  }
}

TEST(SwapEdgesInteractive, APickApertureOfZeroEndsAtOnce) {
  TinSession s("", Grid3);
  // A pick box size of 0 stops the command before any prompt, leaving only the message between the
  // command and end lines.
  s.ProjectData().Parameters.raw.Set(ProjectParameters::kPickBoxSize, 0);
  EXPECT_EQ(s.Run(kSwapEdges), "command: 14308\nmessage: Yaklaşım=0,Değiştiriniz..\nend: 14308\n");
}

TEST(SwapEdgesAlongBoundary, WithoutABoundarySaysSo) {
  TinSession s("", Grid3);
  // Here the message comes after the command's end line, unlike the zero-aperture case, where it
  // comes before.
  EXPECT_EQ(s.Run(kSwapAlongBoundary),
            "command: 14313\nend: 14313\nmessage: Sınır Yüklenmemiş !\n");
}

// The boundary's middle vertex has no point: it becomes point 10, inserted
// into the triangle under it, and the chain 4-10-3 is forced.
TEST(SwapEdgesAlongBoundary, InsertsMissingVerticesAndForcesTheChain) {
  TinSession s("answer yes\n", Grid3);
  // With 9 as the highest point number, the one inserted vertex takes number 10.
  s.ProjectData().SetMaxPointNumber(9);
  // The first vertex lies within a few thousandths of point 4 (easting 0, northing 10) and the
  // last sits exactly on point 3 (easting 20, northing 0). Only the middle vertex at 6,3 has no
  // point.
  s.Tin().Boundary.Vertices = {{0.001, 10.004}, {6, 3}, {20, 0}};
  EXPECT_EQ(s.Run(kSwapAlongBoundary),
            std::string("command: 14313\nend: 14313\n") + kQuestion + "E\nredraw: all\n");
  EXPECT_EQ(s.Tin().AddedPointCount, 1);
  EXPECT_EQ(s.ProjectData().PointTable.Slot(10).number, 10);
  EXPECT_TRUE(HasEdge(s.Tin(), 4, 10));
  EXPECT_TRUE(HasEdge(s.Tin(), 10, 3));
  // Inserting one point into a triangle splits it into three, so the grid's 8 triangles become 10,
  // and forcing the chain does not change the count.
  EXPECT_EQ(s.Tin().TriangleCount(), 10);
  s.ExpectSoundAndReloadable();
}

TEST(SwapEdgesAlongBoundary, AChainOfTwoPointsIsNotForced) {
  TinSession s("answer yes\n", Grid3);
  // Both vertices are already points 4 and 2 with nothing between them, and the unchanged bytes
  // show that no swap was made.
  s.Tin().Boundary.Vertices = {{0, 10}, {10, 0}};
  const Bytes before = s.FileBytes();
  s.Run(kSwapAlongBoundary);
  EXPECT_EQ(s.FileBytes(), before);
}

}  // namespace
}  // namespace varn
