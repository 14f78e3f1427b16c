#pragma once
// A small terrain for the drawing tests: points and triangles loaded into a
// session's TIN from a scratch folder, a view of 10 pixels per metre whose
// origin is the world origin, the committed vector fonts, and a black
// picture to draw on.

#include <gtest/gtest.h>

#include <QImage>
#include <sstream>
#include <string>
#include <vector>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "commands/SessionDrawModel.h"
#include "graphics/DrawRequest.h"
#include "graphics/QPainterCanvas.h"
#include "model/DefaultLayers.h"
#include "tests/base/ScratchFolder.h"
#include "tests/commands/ScriptedSession.h"

namespace varn::testing {

inline constexpr int kSceneWidth = 200;
inline constexpr int kSceneHeight = 120;
inline constexpr double kSceneScale = 10;

struct TerrainScene {
  // `script` answers the drawing's checks for Esc ("key Esc").
  explicit TerrainScene(const std::string& script = "")
      : port(Lines(script), transcript), image(kSceneWidth, kSceneHeight, QImage::Format_RGB32) {
    image.fill(Qt::black);
    session.projectPath = folder.Path() / "arazi.kpd5";
    session.project.LayerTable.Assign(DefaultLayers());
    resources.fonts.LoadFont(std::filesystem::path(VARN_SOURCE_DATA_DIR) / "velka.fnt");
    view.Scale = kSceneScale;
    view.TextScale = kSceneScale;
    view.ClientWidth = kSceneWidth;
    view.ClientHeight = kSceneHeight;
    view.XMax = view.ClipXMax = kSceneHeight / kSceneScale;
    view.YMax = view.ClipYMax = kSceneWidth / kSceneScale;
  }

  // In ascending order of number, as the point table keeps them.
  void AddPoint(std::int32_t number, double x, double y, double z) {
    session.project.PointTable.Append(
        PointRecord{.id = number, .layer = 1, .number = number, .x = x, .y = y, .z = z});
  }

  // A 10 m square from (1, 1) to (11, 11), elevations 100 to 103 clockwise
  // from the south-west, cut along its south-west to north-east diagonal:
  // triangle 1 (west) and triangle 2 (east), the second cancelled when asked.
  void LoadSquare(bool cancelEast = false) {
    AddPoint(1, 1, 1, 100);
    AddPoint(2, 11, 1, 101);
    AddPoint(3, 11, 11, 102);
    AddPoint(4, 1, 11, 103);
    Load({{1, {1, 2, 3}, {-1, -1, 2}}, {cancelEast ? -2 : 2, {1, 3, 4}, {1, -1, -1}}});
  }

  // Writes the triangle file (vertices as point numbers) and loads it.
  void Load(const std::vector<TriangleRecord>& triangles) {
    Bytes bytes;
    for (const TriangleRecord& t : triangles) AppendRecord(t, bytes);
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "arazi.ucg", bytes));
    const TinLoadResult result =
        session.tin.LoadTin(session.projectPath, [](std::string_view) { return false; });
    ASSERT_TRUE(result.ok) << result.message;
  }

  DrawRequest Request(Canvas& canvas) {
    return DrawRequest{DrawModelOf(session), view, canvas, resources, port};
  }

  // Draws with `pass` on the scene's picture.
  template <class Pass>
  void Paint(Pass pass) {
    QPainterCanvas canvas(image);
    DrawRequest request = Request(canvas);
    pass(request);
  }

  ScreenPoint PixelOf(double x, double y) const { return WorldToScreen(view, y, x); }
  QColor At(ScreenPoint p) const { return image.pixelColor(p.x, p.y); }

  ScratchFolder folder;
  std::ostringstream transcript;
  ScriptPort port;
  Session session{port};
  ViewRecord view;
  DrawResources resources;
  QImage image;
};

}  // namespace varn::testing
