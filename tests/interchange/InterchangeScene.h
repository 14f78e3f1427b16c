#pragma once
// A small surveyed site triangulated into a project in a scratch folder, some
// of its triangles cancelled by a longest-edge limit, opened again as the
// editor opens it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/triangulation/TriangulationScene.h"
#include "tools/SyntheticPoints.h"

namespace varn::testing {

inline std::filesystem::path MakeSite(TriangulationScene& scene, std::size_t points = 400) {
  TriangulateOptions options;
  options.maxEdge = 4.5;
  const TriangulationResult made = scene.Run(PointsFileText(SyntheticPoints(points, 7)), options);
  EXPECT_TRUE(made.ok) << made.message;
  EXPECT_GT(made.cancelled, 0);
  return scene.ProjectPath();
}

// A triangle as its point numbers from the smallest one on, keeping the
// turning direction, with its cancelled flag.
using FaceKey = std::tuple<std::int32_t, std::int32_t, std::int32_t, bool>;

inline std::set<FaceKey> FacesOf(const Session& session) {
  std::set<FaceKey> faces;
  for (const TriangleRecord& t : session.tin.Triangles()) {
    std::array<std::int32_t, 3> n{};
    for (std::size_t k = 0; k < 3; ++k) {
      n[k] = session.project.PointTable.Slot(t.vertex[k]).number;
    }
    std::ranges::rotate(n, std::ranges::min_element(n));
    faces.emplace(n[0], n[1], n[2], t.Cancelled());
  }
  return faces;
}

inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace varn::testing
