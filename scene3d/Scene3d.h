#pragma once
// Everything the 3D window shows and how it looks at it, without the
// window: the extent, the elevation range, the surface, the settings, the
// camera and the recorded path.

#include <array>
#include <filesystem>

#include "base/IniFile.h"
#include "model/Project.h"
#include "scene3d/Camera3d.h"
#include "scene3d/PlanExtent.h"
#include "scene3d/RecordedPath.h"
#include "scene3d/SceneTriangles.h"
#include "scene3d/Settings3d.h"
#include "scene3d/ZRange.h"

namespace varn {

struct Scene3d {
  std::filesystem::path projectPath;
  PlanExtent extent;
  ZRange z;
  Settings3d settings;
  Camera3d camera;
  RecordedPath path;
  SceneTriangles triangles;
  bool contoursAvailable = false;  // the contour file exists
  bool showBackground = false;     // not kept in the settings
  std::array<float, 4> light{10, 10, 10, 0};

  // A new window's scene: the settings of the project's ".INI", the surface
  // (writing the normals file), the extent and range of the project, the
  // orbit camera twice the larger side away.
  static Scene3d Create(const std::filesystem::path& projectPath, const Project& project,
                        SceneTriangles triangles, const IniFile& ini);
  // "Yeniden Üret": extent, range and camera afresh, the view keys read
  // again, the steps back to their defaults.
  void Reset(const Project& project, const IniFile& ini);
  // The angles of the camera, in degrees, into the settings to be saved.
  void KeepAngles();
};

// The signed byte of the parameter block that gives the default clear colour.
std::int32_t DefaultGroundColour(const Project& project);

}  // namespace varn
