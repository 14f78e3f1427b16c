/*
 * Gathers the drawable triangles and their normals, either from the TIN in memory or from the
 * ".uxyz" file. That file is written from the TIN first when it is absent.
 */
#include "scene3d/SceneTriangles.h"

#include <optional>
#include <stdexcept>

#include "scene3d/UxyzFile.h"

namespace varn {

namespace {

// Faces and normals grow together, so normals[i] belongs to faces[i]. Cancelled records (numbered
// below 1) are left out of both.
void AddFaces(const std::vector<UxyzRecord>& records, SceneTriangles& scene) {
  for (const UxyzRecord& r : records) {
    if (r.number < 1) continue;
    scene.normals.push_back(TriangleNormal(r));
    scene.faces.push_back(r);
  }
}

}  // namespace

SceneTriangles TrianglesOfTin(const TinStore& tin) {
  SceneTriangles scene;
  // The surface counts as available as soon as the TIN has triangles, even if every record turns
  // out cancelled.
  scene.available = tin.TriangleCount() > 0;
  AddFaces(tin.UxyzRecords(), scene);
  return scene;
}

SceneTriangles LoadSceneTriangles(const std::filesystem::path& projectPath, TinStore& tin) {
  SceneTriangles scene;
  try {
    std::optional<std::filesystem::path> uxyz = FindUxyz(projectPath);
    if (!uxyz && tin.TriangleCount() > 0) {
      tin.WriteUxyz(projectPath);
      uxyz = FindUxyz(projectPath);
    }
    if (!uxyz) return scene;
    const std::vector<UxyzRecord> records = ReadUxyz(*uxyz);
    scene.available = true;
    AddFaces(records, scene);
    WriteNormalsFile(projectPath, records);
  } catch (const std::runtime_error& e) {
    scene.error = e.what();
  }
  return scene;
}

}  // namespace varn
