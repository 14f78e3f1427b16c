#pragma once
// The surface the 3D view draws: the triangles of the coordinate triangle
// file that are not cancelled, with their normals, which are written to the
// normals file on the way.

#include <filesystem>
#include <string>
#include <vector>

#include "scene3d/TriangleNormals.h"
#include "terrain/TinStore.h"
#include "terrain/UxyzRecord.h"

namespace varn {

struct SceneTriangles {
  bool available = false;  // TrianglesAvailable
  std::vector<UxyzRecord> faces;
  std::vector<Normal3> normals;  // one per face, as the normals file holds them
  std::string error;             // a file that could not be read or written
};

// From ".uxyz" when it exists; otherwise the TIN the project opened with is
// written to ".uxyz" first (the loader has already resolved its vertices,
// named points included). No triangles at all: not available.
SceneTriangles LoadSceneTriangles(const std::filesystem::path& projectPath, TinStore& tin);

// The same surface straight from the TIN, touching no file: for pictures
// made without the window.
SceneTriangles TrianglesOfTin(const TinStore& tin);

}  // namespace varn
