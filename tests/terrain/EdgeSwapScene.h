#pragma once
// A small TIN on disk for forcing edges: the grid of the contour tests (cells
// 10 m apart, each cut from south-west to north-east), loaded, with every
// message the forcing shows collected.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "terrain/EdgeSwap.h"
#include "terrain/VoidTriangle.h"
#include "tests/contours/GridTin.h"
#include "tests/terrain/LittleEndianBytes.h"
#include "tests/terrain/TinScene.h"

namespace varn::testing {

// Whether a triangle of the TIN has a and b (point-table indices) as
// neighbouring corners, in either direction.
inline bool HasEdge(const TinStore& tin, std::int32_t a, std::int32_t b) {
  for (const TriangleRecord& t : tin.Triangles()) {
    if (IsVoidTriangle(t)) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::int32_t p = t.vertex[k];
      const std::int32_t q = t.vertex[(k + 1) % 3];
      if ((p == a && q == b) || (p == b && q == a)) return true;
    }
  }
  return false;
}

struct EdgeSwapScene {
  // Grid point numbers (and indices) run row by row from 1 at the south-west
  // corner; `cancelled` triangles are cancelled in the file.
  EdgeSwapScene(int rows, int columns, const std::vector<int>& cancelled = {}) {
    original = Grid(scene, rows, columns, [](int r, int c) { return 100.0 + r + 2 * c; });
    for (const int n : cancelled) original[static_cast<std::size_t>(n - 1)].number = -n;
    scene.WriteTriangles(original);
    EXPECT_TRUE(scene.Load().ok);
  }

  // Moves every point up to 3 m off the grid, the same way every time, so
  // that the outline of the TIN bends in and out.
  void Jitter() {
    Table<PointRecord>& points = scene.project.PointTable;
    for (int i = 1; i <= points.Count(); ++i) {
      PointRecord p = points.Load(i);
      p.x += 3 * std::sin(1.3 * i);
      p.y += 3 * std::cos(2.1 * i);
      points.Put(i, p);
    }
  }

  // The file as it would hold these records; grid indices are point numbers.
  static Bytes FileOf(const std::vector<TriangleRecord>& records) {
    LittleEndianBytes bytes;
    for (const TriangleRecord& t : records) {
      bytes.Int32s({t.number, t.vertex[0], t.vertex[1], t.vertex[2], t.neighbour[0], t.neighbour[1],
                    t.neighbour[2]});
    }
    return bytes.bytes();
  }

  // Loads the file afresh into a second store: it must give the same
  // triangles as the store that wrote it, and pass validation.
  void ExpectReloadsIdentically() {
    TinStore reloaded{scene.project};
    ASSERT_TRUE(reloaded.LoadTin(scene.ProjectPath(), [](std::string_view) { return false; }).ok);
    EXPECT_TRUE(std::ranges::equal(reloaded.Triangles(), scene.tin.Triangles()));
    EXPECT_EQ(reloaded.Validate(), std::vector<std::string>{});
    EXPECT_EQ(scene.tin.Validate(), std::vector<std::string>{});
  }

  TinScene scene;
  std::vector<TriangleRecord> original;
  std::vector<std::string> messages;
  SwapMessageSink Sink() {
    return [this](std::string_view text) { messages.emplace_back(text); };
  }
};

}  // namespace varn::testing
