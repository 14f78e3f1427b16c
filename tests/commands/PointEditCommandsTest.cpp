#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commands/TinSession.h"

namespace varn {
namespace {

using testing::FileRecords;
using testing::TinSession;

std::vector<TriangleRecord> Square(TinScene& scene) {
  return scene.Square();
}

TEST(AddPoint, SplitsTheTriangleAroundTheNewPoint) {
  TinSession s("click 7 3\nkey Esc\n", Square);
  s.Run(14310);
  EXPECT_EQ(
      s.FileBytes(),
      FileRecords({Triangle(1, {10, 20, 30}, {-1, -1, 2}), Triangle(2, {10, 30, 41}, {1, 3, 4}),
                   Triangle(3, {30, 40, 41}, {-1, 4, 2}), Triangle(4, {40, 10, 41}, {-1, 2, 3})}));
  const PointRecord& added = s.ProjectData().PointTable.Slot(5);
  EXPECT_EQ(added.number, 41);
  EXPECT_EQ(added.y, 7);
  EXPECT_EQ(added.x, 3);
  EXPECT_NEAR(added.z, 101.8, 1e-9);  // the plane of triangle 2
  EXPECT_EQ(s.Tin().TinPointCount, 5);
  EXPECT_EQ(s.Tin().AddedPointCount, 1);
  EXPECT_TRUE(s.Tin().NewPointsAdded);
  // Folded in vertex order: 102 gives 101, which 101.8 does not undercut.
  EXPECT_EQ(s.Tin().TriangleMinZ(3), 101);
  EXPECT_EQ(s.Tin().TriangleMaxZ(3), 104);  // 103 + 0.5 rounded half to even
  s.ExpectSoundAndReloadable();
}

TEST(AddPoint, OnASharedEdgeSplitsBothTrianglesThatShareIt) {
  TinSession s("click 5 5\nkey Esc\n", Square);
  s.t.port.Unwatch();  // the flat triangle it leaves is what this case pins
  s.Run(14310);
  // The point lies on 30-10: each triangle keeps its number for the half at
  // 30 and gives its half at 10 a new number.
  EXPECT_EQ(
      s.FileBytes(),
      FileRecords({Triangle(1, {30, 41, 20}, {4, 3, -1}), Triangle(2, {10, 41, 40}, {3, 4, -1}),
                   Triangle(3, {41, 10, 20}, {2, -1, 1}), Triangle(4, {41, 30, 40}, {1, -1, 2})}));
  s.ExpectSoundAndReloadable();
}

TEST(AddPoint, OnAnOuterEdgeSplitsTheOneTriangle) {
  // (Y 0, X 5) lies on the western edge 10-20.
  TinSession s("click 0 5\nkey Esc\n", Square);
  s.Run(14310);
  EXPECT_EQ(s.Tin().TriangleCount(), 3);
  s.ExpectSoundAndReloadable();
}

TEST(AddPoint, ACancelledNeighbourGivesBothItsHalvesItsState) {
  TinSession s("click 5 5\nkey Esc\n", [](TinScene& scene) {
    auto triangles = scene.Square();
    triangles[1].number = -2;
    return triangles;
  });
  s.Run(14310);
  ASSERT_EQ(s.Tin().TriangleCount(), 4);
  EXPECT_FALSE(s.Tin().Triangle(1).Cancelled());
  EXPECT_FALSE(s.Tin().Triangle(3).Cancelled());
  EXPECT_TRUE(s.Tin().Triangle(2).Cancelled());
  EXPECT_TRUE(s.Tin().Triangle(4).Cancelled());
  s.ExpectSoundAndReloadable();
}

TEST(AddPoint, OnlyInsideANormalTriangle) {
  TinSession s("click 50 50\nclick 7 3\nkey Esc\n", [](TinScene& scene) {
    auto triangles = scene.Square();
    triangles[1].number = -2;
    return triangles;
  });
  const Bytes before = s.FileBytes();
  const std::string refused =
      "message: Sadece İptal edilmemiş bir üçgen içine nokta ilave edilebilir !\n";
  EXPECT_EQ(s.Run(14310),
            "command: 14310\nprompt: Nokta Ekle >  Cursor ı istediğiniz yere "
            "getirip Enter e basınız...\n" +
                refused + refused + "end: 14310\n");
  EXPECT_EQ(s.FileBytes(), before);
  EXPECT_EQ(s.Tin().TinPointCount, 4);
}

TEST(InterpolateZeroElevations, WeighsTheFanByInverseDistance) {
  // Point 1 at the origin, 2 one metre north at 10 m, 3 two metres south at
  // 20 m, 4 east and 5 west without elevation; four triangles round point 1.
  TinSession s("answer yes\n", [](TinScene& scene) {
    scene.AddPoint(1, 0, 0, 0);
    scene.AddPoint(2, 1, 0, 10);
    scene.AddPoint(3, -2, 0, 20);
    scene.AddPoint(4, 0, 1, 0);
    scene.AddPoint(5, 0, -1, 0);
    return std::vector{Triangle(1, {1, 2, 4}, {4, -1, 2}), Triangle(2, {1, 4, 3}, {1, -1, 3}),
                       Triangle(3, {1, 3, 5}, {2, -1, 4}), Triangle(4, {1, 5, 2}, {3, -1, 1})};
  });
  s.Run(14309);
  const auto z = [&](int i) { return s.ProjectData().PointTable.Slot(i).z; };
  // Each neighbour counts for both fan triangles it belongs to:
  // (10/1·2 + 20/2·2) / (1·2 + 0.5·2).
  EXPECT_NEAR(z(1), 13.333333333333334, 1e-12);
  EXPECT_EQ(z(2), 10);
  // Point 4 comes later and already counts point 1's new elevation.
  EXPECT_GT(z(4), 0);
  for (int t = 1; t <= 4; ++t) {
    for (const std::int32_t v : s.Tin().Triangle(t).vertex) {
      EXPECT_LE(s.Tin().TriangleMinZ(t), z(v));
      EXPECT_GE(s.Tin().TriangleMaxZ(t), z(v));
    }
  }
  EXPECT_TRUE(s.ProjectData().ProjectChanged);
}

TEST(InterpolateZeroElevations, NeighboursWithoutElevationGiveNone) {
  TinSession s("answer yes\n", [](TinScene& scene) {
    auto triangles = scene.Square();
    for (int i = 1; i <= 4; ++i) {
      PointRecord p = scene.project.PointTable.Load(i);
      p.z = 0;
      scene.project.PointTable.Put(i, p);
    }
    return triangles;
  });
  s.Run(14309);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.ProjectData().PointTable.Slot(i).z, 0);
  EXPECT_FALSE(s.ProjectData().ProjectChanged);
}

TEST(SetElevation, PickedTypedAndInsideTheFence) {
  // Point 20 lies at (Y 0, X 10), point 40 at (Y 10, X 0).
  TinSession s(
      "input 105.5\nclick 0 10\nanswer yes\nkey 4\ninput 40\nanswer no\nkey Esc\n"
      "click -1 -1\nclick 5 11\n"
      "input 99\nanswer yes\nanswer yes\nanswer no\n",
      Square);
  s.Run(14301);
  EXPECT_EQ(s.ProjectData().PointTable.Slot(2).z, 105.5);
  EXPECT_EQ(s.ProjectData().PointTable.Slot(4).z, 103);
  EXPECT_EQ(s.Tin().TriangleMaxZ(1), 106);
  const std::string first = s.t.Transcript();
  EXPECT_NE(first.find("question: Kotu Değişecek Nok.No=20 ESKİ Z=101.00 YENİ Z=105.50 "
                       "(E,1,Ent/H,0,Esc) ? -> E"),
            std::string::npos);
  EXPECT_NE(first.find("input: NOK.KOT.DEĞ.> Z= 105.50 olacak Noktanın Numarası -> 40"),
            std::string::npos);
  // The fence holds points 10 and 20: one question for the fence, then one
  // for each point.
  s.Run(10215);
  s.Run(14301);
  EXPECT_EQ(s.ProjectData().PointTable.Slot(1).z, 99);
  EXPECT_EQ(s.ProjectData().PointTable.Slot(2).z, 105.5);
  EXPECT_EQ(s.ProjectData().PointTable.Slot(3).z, 102);
}

TEST(InterpolateElevation, FromEveryTriangleAroundThePoint) {
  // Point 30 (Y 10, X 10) is a corner of both triangles: 10 counts twice.
  TinSession s("click 10 10\nanswer yes\nanswer yes\nrclick 0 0\n", Square);
  s.Run(14304);
  const double far = 1 / std::sqrt(200.0);
  const double expected = (far * 100 + 0.1 * 101 + far * 100 + 0.1 * 103) / (far + 0.1 + far + 0.1);
  EXPECT_NEAR(s.ProjectData().PointTable.Slot(3).z, expected, 1e-12);
  s.ExpectSoundAndReloadable();
}

// The new elevation is drawn in place before the user decides; No puts the
// old one back and draws again.
TEST(InterpolateElevation, ShowsTheNewElevationBeforeAskingToKeepIt) {
  TinSession s("click 10 10\nanswer yes\nanswer no\nrclick 0 0\n", Square);
  const Bytes before = s.FileBytes();
  const std::string transcript = s.Run(14304);
  EXPECT_NE(transcript.find("question: Kotu Değişecek Nok.No=30 (E,1,Ent/H,0,Esc) ? -> E\n"
                            "redraw: all\n"
                            "question: Kotu Değişecek Nok.No=30 ESKİ Z=102.00 YENİ Z=101.17 "
                            "(E,1,Ent/H,0,Esc) ? -> H\n"
                            "redraw: all\n"
                            "prompt: KOT INTERPOLASYONU >  Kot u  değişecek noktayı seçiniz..\n"),
            std::string::npos)
      << transcript;
  EXPECT_EQ(s.ProjectData().PointTable.Slot(3).z, 102);
  EXPECT_EQ(s.FileBytes(), before);
  s.ExpectSoundAndReloadable();
}

TEST(MovePoint, TakesTheCursorsPlaceAndLeavesTheTrianglesAlone) {
  TinSession s("click 10 0\nmove 9 1\nclick 9 1\nkey Esc\n", Square);
  const Bytes before = s.FileBytes();
  const std::string transcript = s.Run(14302);
  EXPECT_NE(transcript.find("prompt:  ,noktasının Yeni yerini belirleyip ENTER e basınız.40 Y = "
                            "9.000   X = 1.000"),
            std::string::npos);
  const PointRecord& moved = s.ProjectData().PointTable.Slot(4);
  EXPECT_EQ(moved.y, 9);
  EXPECT_EQ(moved.x, 1);
  EXPECT_EQ(moved.z, 103);
  EXPECT_EQ(s.FileBytes(), before);
}

}  // namespace
}  // namespace varn
