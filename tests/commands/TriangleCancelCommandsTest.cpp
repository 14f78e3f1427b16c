#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/LayerRecord.h"
#include "tests/commands/TinSession.h"
#include "tests/contours/GridTin.h"

namespace varn {
namespace {

using testing::FileRecords;
using testing::TinSession;

// Three triangles: 1 and 2 cut a 9 m square (points 1 south-west, 2
// north-west, 3 north-east, 4 south-east) along 1-3; 3 reaches 21 m further
// east to point 5.
std::vector<TriangleRecord> Strip(TinScene& scene) {
  scene.AddPoint(1, 0, 0, 100);
  scene.AddPoint(2, 9, 0, 101);
  scene.AddPoint(3, 9, 9, 102);
  scene.AddPoint(4, 0, 9, 103);
  scene.AddPoint(5, 0, 30, 104);
  return {Triangle(1, {1, 2, 3}, {-1, -1, 2}), Triangle(2, {1, 3, 4}, {1, 3, -1}),
          Triangle(3, {4, 3, 5}, {2, -1, -1})};
}

// The strip with the given triangles cancelled, as the file holds it.
Bytes StripWithCancelled(const std::set<int>& cancelled) {
  TinScene scratch;
  std::vector<TriangleRecord> triangles = Strip(scratch);
  for (TriangleRecord& t : triangles) {
    if (cancelled.contains(t.number)) t.number = -t.number;
  }
  return FileRecords(triangles);
}

TEST(CancelByEdgeLength, TestsEachAxisAndANegativeValueRestores) {
  TinSession s("input 10\ninput -10\n", Strip);
  s.Run(14406);
  // Triangle 1's diagonal runs 9 m north and 9 m east, 12.7 m long: it stays.
  EXPECT_EQ(s.FileBytes(), StripWithCancelled({3}));
  s.Tin().ReadTriangle(1);
  s.Tin().CurrentTriangle.number = -1;
  s.Tin().WriteTriangle(1);
  s.Run(14406);
  // -10 restores what 10 would cancel, and no other cancelled triangle.
  EXPECT_EQ(s.FileBytes(), StripWithCancelled({1}));
  const std::string label =
      "İptal edilecek Üçgenlerin Min.Kenar Uzunluğu ? (Negatif değer tersini yapar)";
  // Each run redraws where its triangles lie: triangle 3, then triangle 3
  // with triangle 1, which was cancelled by hand in between.
  const std::string working = "prompt: İşlem yapılıyor........\nredraw: area ";
  EXPECT_EQ(s.t.Transcript(), "command: 14406\ninput: " + label + " -> 10\n" + working +
                                  "9.000,0.000 30.000,9.000\nend: 14406\n" +
                                  "command: 14406\ninput: " + label + " -> -10\n" + working +
                                  "0.000,0.000 30.000,9.000\nend: 14406\n");
  s.ExpectSoundAndReloadable();
}

TEST(CancelByEdgeLength, ZeroOrCancelChangesNothing) {
  TinSession s("input 0\ncancel\n", Strip);
  s.Run(14406);
  s.Run(14406);
  EXPECT_EQ(s.FileBytes(), StripWithCancelled({}));
  EXPECT_FALSE(s.Tin().TinChanged);
}

TEST(CancelTriangles, FenceModesInsideAndOutside) {
  // The fence holds points 1 to 4, so triangles 1 and 2 lie inside and 3
  // straddles it, its centroid outside.
  const struct {
    int command;
    const char* answers;
    std::set<int> cancelled;
  } cases[] = {
      {14401, "answer yes\n", {1, 2}},       {14401, "answer no\nanswer yes\n", {}},
      {14402, "answer yes\n", {1, 2, 3}},    {14402, "answer no\nanswer yes\n", {3}},
      {14413, "answer yes\n", {1, 2}},       {14413, "answer no\nanswer yes\n", {3}},
      {14401, "answer no\nanswer no\n", {}},
  };
  for (const auto& c : cases) {
    TinSession s(std::string("click -1 -1\nclick 9.5 10\n") + c.answers, Strip);
    s.Run(10215);
    s.Run(c.command);
    EXPECT_EQ(s.FileBytes(), StripWithCancelled(c.cancelled)) << c.command << " " << c.answers;
    EXPECT_TRUE(s.t.session.fence.Defined());
    s.ExpectSoundAndReloadable();
  }
}

TEST(CancelTriangles, TheBoundaryStandsInForTheFenceDuringTheQuestions) {
  TinSession s("answer no\nanswer yes\n", Strip);
  // An open outline round points 1 to 4; the fence closes it.
  s.Tin().Boundary.Vertices = {{-1, -1}, {-1, 10}, {9.5, 10}, {9.5, -1}};
  s.Run(14402);
  EXPECT_EQ(s.FileBytes(), StripWithCancelled({3}));
  EXPECT_FALSE(s.t.session.fence.Defined());
}

TEST(CancelTriangles, ClicksToggleAndTheCentroidModeNeedsAFence) {
  TinSession s("click 3 6\nclick 100 100\nkey Esc\nclick 3 6\nrclick 0 0\n", Strip);
  s.Run(14401);
  EXPECT_EQ(s.FileBytes(), StripWithCancelled({1}));
  s.Run(14402);
  EXPECT_EQ(s.FileBytes(), StripWithCancelled({}));
  s.Run(14413);
  EXPECT_NE(s.t.Transcript().find("message: Üçgenlerin ağırlık merkezi"), std::string::npos);
  s.ExpectSoundAndReloadable();
}

TEST(RestoreAllTriangles, AfterTheQuestionOnly) {
  TinSession s("answer no\nanswer yes\n", [](TinScene& scene) {
    auto triangles = Strip(scene);
    triangles[0].number = -1;
    triangles[2].number = -3;
    return triangles;
  });
  s.Run(14410);
  EXPECT_EQ(s.FileBytes(), StripWithCancelled({1, 3}));
  s.Run(14410);
  EXPECT_EQ(s.FileBytes(), StripWithCancelled({}));
  EXPECT_TRUE(s.Tin().TinChanged);
}

// A grid of `size` x `size` points 10 m apart with one switched-on layer and
// closed regions over it, given as rows of (row, column) corners.
struct RegionGrid {
  int size;
  std::vector<std::vector<std::pair<int, int>>> regions;

  std::vector<TriangleRecord> operator()(TinScene& scene) const {
    auto triangles = testing::Grid(scene, size, size, [](int, int) { return 100.0; });
    scene.project.LayerTable.Assign({LayerRecord{.number = 1}});
    for (const auto& corners : regions) {
      RegionRecord region{.layer = 1, .kind = RegionRecord::kParcel};
      for (const auto& [r, c] : corners) region.vertices.push_back(r * size + c + 1);
      scene.project.RegionTable.Append(region);
    }
    return triangles;
  }
};

std::set<int> CancelledNumbers(TinStore& tin) {
  std::set<int> cancelled;
  for (int i = 1; i <= tin.TriangleCount(); ++i) {
    if (tin.Triangle(i).Cancelled()) cancelled.insert(i);
  }
  return cancelled;
}

TEST(CancelInAllRegions, FillsFromTheSeedAndSkipsADegenerateFirstEdge) {
  // A clockwise square over cells (1..2, 1..2) of a 5 x 5 grid, and a region
  // whose first two vertices coincide.
  const RegionGrid grid{5, {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}, {{0, 0}, {0, 0}, {4, 4}, {0, 4}}}};
  TinSession s("", grid);
  s.Run(14409);
  // Cells (r, c) give triangles 2(4r + c) + 1 and + 2.
  std::set<int> inside;
  for (const int r : {1, 2}) {
    for (const int c : {1, 2}) inside.insert({2 * (4 * r + c) + 1, 2 * (4 * r + c) + 2});
  }
  EXPECT_EQ(CancelledNumbers(s.Tin()), inside);
  s.ExpectSoundAndReloadable();
}

TEST(CancelInAllRegions, AFillFarLargerThanAThousandTriangles) {
  // Every triangle of a 41 x 41 grid: 3200 in one region.
  const RegionGrid grid{41, {{{0, 0}, {40, 0}, {40, 40}, {0, 40}}}};
  TinSession s("", grid);
  s.Run(14409);
  EXPECT_EQ(CancelledNumbers(s.Tin()).size(), 3200u);
}

TEST(CancelInRegion, FillsTheRegionClicked) {
  // A thin region along the grid's second row of cells.
  const RegionGrid grid{5, {{{1, 0}, {2, 0}, {2, 4}, {1, 4}}}};
  TinSession s("click 1 19\nclick 30 15\nkey Esc\n", grid);
  s.Run(14408);
  std::set<int> row;
  for (int c = 0; c < 4; ++c) row.insert({2 * (4 + c) + 1, 2 * (4 + c) + 2});
  EXPECT_EQ(CancelledNumbers(s.Tin()), row);
  s.ExpectSoundAndReloadable();
}

TEST(CancelInRegion, WithoutRegionsSaysSo) {
  TinSession s("", Strip);
  EXPECT_EQ(s.Run(14408), "command: 14408\nmessage: Hiç kapalı bölge yok !\nend: 14408\n");
  EXPECT_EQ(s.Run(14409),
            "command: 14408\nmessage: Hiç kapalı bölge yok !\nend: 14408\n"
            "command: 14409\nmessage: Hiç kapalı bölge yok !\nend: 14409\n");
}

}  // namespace
}  // namespace varn
