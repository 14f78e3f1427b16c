// After a TIN edit a window draws only the part of the plan the edit touched.
// Each case edits a labelled grid TIN, redraws the touched part on the picture
// of before the edit, and compares the result pixel for pixel with a full
// redraw of the edited plan; a mark far from the edit shows that the rest of
// the picture was left alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/Redraw.h"
#include "model/Palette.h"
#include "terrain/ForceEdges.h"
#include "terrain/InsertPoint.h"
#include "terrain/NewTinPoint.h"
#include "terrain/TriangleState.h"
#include "tests/graphics/PictureCheck.h"
#include "tests/graphics/TerrainScene.h"
#include "tests/support/RecordingCanvas.h"

namespace varn {
namespace {

using P = ProjectParameters;

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kColumns = 12;
constexpr int kRows = 8;
constexpr double kSpacing = 4;
// Point numbers of the two ends of a line over the grid, beyond its points.
constexpr int kLineStart = 200;
constexpr int kLineEnd = 201;

int NumberAt(int row, int column) {
  return row * kColumns + column + 1;
}
int TriangleAt(int row, int column, int half) {
  return 2 * (row * (kColumns - 1) + column) + half + 1;
}

// A labelled grid of points 4 m apart, triangulated cell by cell as the
// benchmarks' grid is, with a line and a text across it.
void BuildGrid(testing::TerrainScene& scene) {
  scene.image = QImage(kWidth, kHeight, QImage::Format_RGB32);
  ViewRecord& view = scene.view;
  view.ClientWidth = kWidth;
  view.ClientHeight = kHeight;
  view.XMax = view.ClipXMax = kHeight / testing::kSceneScale;
  view.YMax = view.ClipYMax = kWidth / testing::kSceneScale;
  ProjectParameters& p = scene.session.project.Parameters;
  p.SetFlag(P::kDrawPointNumbers, true);
  p.SetFlag(P::kDrawElevations, true);
  p.SetFlag(P::kDrawPointMarkers, true);
  p.raw.Set(P::kPointNumberDigits, std::int16_t{3});
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      scene.AddPoint(NumberAt(r, c), 2 + kSpacing * r, 2 + kSpacing * c, 100 + r * 0.7 + c * 0.45);
    }
  }
  scene.AddPoint(kLineStart, 3, 5, 120);
  scene.AddPoint(kLineEnd, 27, 41, 121);
  Project& project = scene.session.project;
  const int start = project.PointTable.Count() - 1;
  project.LineTable.Append(LineRecord{.id = 1, .start = start, .end = start + 1, .layer = 3});
  TextRecord text;
  text.text = "Yol Kenarı";
  text.x = 14;
  text.y = 18;
  text.height = 1.5f;
  text.width = 1.2f;
  text.angle = 20;
  text.font = 1;
  text.layer = 4;
  project.TextTable.Append(text);

  std::vector<TriangleRecord> triangles;
  for (int r = 0; r + 1 < kRows; ++r) {
    for (int c = 0; c + 1 < kColumns; ++c) {
      const int a = NumberAt(r, c), b = NumberAt(r, c + 1);
      const int d = NumberAt(r + 1, c), e = NumberAt(r + 1, c + 1);
      const int below = r > 0 ? TriangleAt(r - 1, c, 1) : -1;
      const int left = c > 0 ? TriangleAt(r, c - 1, 1) : -1;
      const int above = r + 2 < kRows ? TriangleAt(r + 1, c, 0) : -1;
      const int right = c + 2 < kColumns ? TriangleAt(r, c + 1, 0) : -1;
      triangles.push_back({TriangleAt(r, c, 0), {a, d, b}, {left, TriangleAt(r, c, 1), below}});
      triangles.push_back({TriangleAt(r, c, 1), {d, e, b}, {above, right, TriangleAt(r, c, 0)}});
    }
  }
  scene.Load(triangles);
  scene.session.tin.TakeChanges();
}

int SlotOf(testing::TerrainScene& scene, int number) {
  return scene.session.tin.SlotOfPointNumber(number);
}

void MovePoint(testing::TerrainScene& scene, int number, double dx, double dy, double dz) {
  const int slot = SlotOf(scene, number);
  PointRecord p = scene.session.project.PointTable.Slot(slot);
  p.x += dx;
  p.y += dy;
  p.z += dz;
  scene.session.tin.ChangePoint(slot, p);
}

struct Edit {
  std::string name;
  std::function<void(testing::TerrainScene&)> apply;
};

const std::vector<Edit>& Edits() {
  static const std::vector<Edit> edits = {
      {"cancel", [](testing::TerrainScene& s) { WriteCancelled(s.session.tin, 40, true); }},
      {"restore",
       [](testing::TerrainScene& s) {
         WriteCancelled(s.session.tin, 41, true);
         s.session.tin.TakeChanges();
         s.Paint([](DrawRequest& request) { FullRedraw(request); });
         WriteCancelled(s.session.tin, 41, false);
       }},
      {"add point",
       [](testing::TerrainScene& s) {
         Session& session = s.session;
         const int point = AppendTinPoint(session.tin, session.project, {19.0, 12.5}, 104.25);
         ASSERT_NE(InsertPointIntoTin(session.tin, point, session.project), 0);
       }},
      {"move point", [](testing::TerrainScene& s) { MovePoint(s, NumberAt(3, 4), 1.1, -0.7, 0); }},
      {"elevation", [](testing::TerrainScene& s) { MovePoint(s, NumberAt(2, 6), 0, 0, -3.5); }},
      {"moved behind the store",
       [](testing::TerrainScene& s) {
         // A first partial redraw files the TIN by place.
         WriteCancelled(s.session.tin, 40, true);
         const TinChanges first = s.session.tin.TakeChanges();
         s.Paint([&](DrawRequest& request) { AreaRedraw(request, first); });
         // The entity tables move a far point next to triangle 40 without the
         // store, and the window is drawn whole; its triangles now cross 40.
         Project& project = s.session.project;
         PointRecord p = project.PointTable.Slot(SlotOf(s, NumberAt(6, 2)));
         p.x = 7;
         p.y = 33;
         project.PointTable.Put(SlotOf(s, NumberAt(6, 2)), p);
         s.Paint([](DrawRequest& request) { FullRedraw(request); });
         WriteCancelled(s.session.tin, 40, false);
       }},
      {"taken away",
       [](testing::TerrainScene& s) {
         // An appended triangle across the grid, drawn, then taken away.
         TinStore& tin = s.session.tin;
         TriangleRecord across = tin.Triangle(1);
         across.number = tin.TriangleCount() + 1;
         across.vertex = {SlotOf(s, NumberAt(0, 0)), SlotOf(s, NumberAt(6, 5)),
                          SlotOf(s, NumberAt(1, 9))};
         tin.AppendTriangle(across);
         const TinChanges added = tin.TakeChanges();
         s.Paint([&](DrawRequest& request) { AreaRedraw(request, added); });
         tin.RemoveLastTriangle();
       }},
      {"swap",
       [](testing::TerrainScene& s) {
         const std::vector<std::int32_t> chain = {SlotOf(s, NumberAt(4, 3)),
                                                  SlotOf(s, NumberAt(5, 4))};
         ASSERT_TRUE(ForceEdges(s.session.tin, s.session.project, chain, [](std::string_view) {}));
       }},
  };
  return edits;
}

TEST(AreaRedraw, TheRedrawnPartEqualsAFullRedrawAndTheRestIsLeftAlone) {
  for (const Edit& edit : Edits()) {
    SCOPED_TRACE(edit.name);
    testing::TerrainScene scene;
    BuildGrid(scene);
    scene.Paint([](DrawRequest& request) { FullRedraw(request); });
    edit.apply(scene);
    const TinChanges changes = scene.session.tin.TakeChanges();
    ASSERT_FALSE(changes.wholePlan);
    ASSERT_FALSE(changes.area.Empty());
    // A mark in a corner away from every edit, which only a full redraw paints over.
    const QColor mark(1, 2, 3);
    scene.image.setPixelColor(kWidth - 2, kHeight - 2, mark);
    scene.Paint([&](DrawRequest& request) { AreaRedraw(request, changes); });
    EXPECT_EQ(scene.image.pixelColor(kWidth - 2, kHeight - 2), mark);

    QImage partial = scene.image;
    scene.image.fill(Qt::black);
    scene.Paint([](DrawRequest& request) { FullRedraw(request); });
    partial.setPixelColor(kWidth - 2, kHeight - 2, scene.image.pixelColor(kWidth - 2, kHeight - 2));
    EXPECT_TRUE(testing::SamePicture(partial, scene.image, 0, "area_redraw_" + edit.name));
  }
}

TEST(AreaRedraw, AChangedPointThatAFigureHangsOnAsksForTheWholePlan) {
  testing::TerrainScene scene;
  BuildGrid(scene);
  MovePoint(scene, kLineStart, 0.5, 0.5, 0);
  EXPECT_TRUE(scene.session.tin.TakeChanges().wholePlan);
  MovePoint(scene, NumberAt(1, 1), 0.5, 0.5, 0);
  const TinChanges changes = scene.session.tin.TakeChanges();
  EXPECT_FALSE(changes.wholePlan);
  // The four triangles around the point, with its old and new place.
  EXPECT_DOUBLE_EQ(changes.area.xMin, 2);
  EXPECT_DOUBLE_EQ(changes.area.xMax, 10);
  EXPECT_DOUBLE_EQ(changes.area.yMin, 2);
  EXPECT_DOUBLE_EQ(changes.area.yMax, 10);
  EXPECT_TRUE(scene.session.tin.TakeChanges().area.Empty());
}

TEST(AreaRedraw, AnEditOutsideTheWindowDrawsNothing) {
  testing::TerrainScene scene;
  BuildGrid(scene);
  testing::RecordingCanvas canvas(kWidth, kHeight);
  DrawRequest request = scene.Request(canvas);
  ChangedArea far;
  far.area.Add(500, 500);
  far.labels = far.area;
  AreaRedraw(request, far);
  for (const testing::CanvasCall& call : canvas.calls) {
    EXPECT_NE(call.what, "Lines");
    EXPECT_NE(call.what, "FillRect");
  }
}

}  // namespace
}  // namespace varn
