#pragma once
// A scripted session over a small TIN written to a scratch folder and loaded
// as the editor loads it, with the script's window showing the whole TIN.
// After the commands it checks what every TIN edit must keep: the store's
// structure, and a file that loads back to the same triangles.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "commands/Dispatcher.h"
#include "tests/commands/ScriptedSession.h"
#include "tests/terrain/LittleEndianBytes.h"
#include "tests/terrain/TinScene.h"

namespace varn::testing {

using TinBuilder = std::function<std::vector<TriangleRecord>(TinScene&)>;

// Triangles as the file holds them (vertices as point numbers), spelled out.
inline Bytes FileRecords(const std::vector<TriangleRecord>& triangles) {
  LittleEndianBytes bytes;
  for (const TriangleRecord& t : triangles) {
    bytes.Int32s({t.number, t.vertex[0], t.vertex[1], t.vertex[2], t.neighbour[0], t.neighbour[1],
                  t.neighbour[2]});
  }
  return bytes.bytes();
}

struct TinSession {
  TinSession(const std::string& script, const TinBuilder& build) : t(script) {
    const std::vector<TriangleRecord> triangles = build(scene);
    scene.WriteTriangles(triangles);
    Project& project = t.session.project;
    project.PointTable = scene.project.PointTable;
    project.TraverseTable = scene.project.TraverseTable;
    project.RegionTable = scene.project.RegionTable;
    project.LayerTable = scene.project.LayerTable;
    project.ProjectOpen = true;
    // The highest number in use, as a saved project keeps it.
    const auto points = project.PointTable.Records();
    if (!points.empty()) project.SetMaxPointNumber(points.back().number);
    const auto refuse = [](std::string_view) { return false; };
    EXPECT_TRUE(t.session.tin.LoadTin(scene.ProjectPath(), refuse).ok);
    t.session.projectPath = scene.ProjectPath();
    ShowWholeTin();
  }

  void ShowWholeTin() {
    ProjectLimits limits;
    const auto points = t.session.project.PointTable.Records();
    if (points.empty()) return;
    limits.FullXMin = limits.FullXMax = points[0].x;
    limits.FullYMin = limits.FullYMax = points[0].y;
    for (const PointRecord& p : points) {
      limits.FullXMin = std::min(limits.FullXMin, p.x);
      limits.FullXMax = std::max(limits.FullXMax, p.x);
      limits.FullYMin = std::min(limits.FullYMin, p.y);
      limits.FullYMax = std::max(limits.FullYMax, p.y);
    }
    t.port.SetView(limits, 1);
  }

  std::string Run(int command) {
    SelectCommand(t.session, command);
    return t.Transcript();
  }

  Bytes FileBytes() const { return scene.ReadFile(".ucg"); }
  TinStore& Tin() { return t.session.tin; }
  Project& ProjectData() { return t.session.project; }

  // The store is sound, and loading the file again (with the points the
  // commands added) gives the same triangles.
  void ExpectSoundAndReloadable() {
    EXPECT_EQ(Tin().Validate(), std::vector<std::string>{});
    Project reloaded;
    const int points = Tin().TinPointCount;
    for (int i = 1; i <= points; ++i) reloaded.PointTable.Append(ProjectData().PointTable.Slot(i));
    TinStore again(reloaded);
    ASSERT_TRUE(again.LoadTin(scene.ProjectPath(), [](std::string_view) { return false; }).ok);
    ASSERT_EQ(again.TriangleCount(), Tin().TriangleCount());
    for (int i = 1; i <= again.TriangleCount(); ++i) {
      EXPECT_EQ(again.Triangle(i), Tin().Triangle(i)) << "triangle " << i;
    }
  }

  TinScene scene;
  ScriptedSession t;
};

}  // namespace varn::testing
