/*
 * Builds and resets the 3D window's scene. Create reads the settings first and switches off
 * triangles and contours when their data is missing. It then derives the extent, the elevation
 * range and the camera in that order, since each needs the one before.
 */
#include "scene3d/Scene3d.h"

#include "base/FindFile.h"
#include "base/Paths.h"

#include <utility>

namespace varn {

std::int32_t DefaultGroundColour(const Project& project) {
  // The signed byte is widened, so a negative byte gives a negative colour.
  return project.Parameters.raw.Get(RawField<std::int8_t, 188>{});
}

Scene3d Scene3d::Create(const std::filesystem::path& projectPath, const Project& project,
                        SceneTriangles triangles, const IniFile& ini) {
  Scene3d scene;
  scene.projectPath = projectPath;
  scene.settings = Settings3d::Read(ini, DefaultGroundColour(project));
  scene.triangles = std::move(triangles);
  if (!scene.triangles.available) scene.settings.showTriangles = false;
  // Contours are offered only when the project's ".MUN5" file exists.
  scene.contoursAvailable = FindExistingFile(WithExtension(projectPath, ".MUN5")).has_value();
  if (!scene.contoursAvailable) scene.settings.showContours = false;
  scene.extent = PlanExtent::FromLimits(project.Limits);
  scene.z = ComputeZRange(project, scene.extent);
  scene.camera = Camera3d::Initial(scene.extent, scene.z, scene.settings.elevationDegrees,
                                   scene.settings.azimuthDegrees);
  return scene;
}

void Scene3d::Reset(const Project& project, const IniFile& ini) {
  extent = PlanExtent::FromLimits(project.Limits);
  z = ComputeZRange(project, extent);
  settings.ReadViewKeys(ini);
  // The angles just read by ReadViewKeys are overridden: a reset always looks from 30 degrees up
  // at azimuth 180.
  settings.elevationDegrees = 30;
  settings.azimuthDegrees = 180;
  camera = Camera3d::Initial(extent, z, 30, 180);
}

void Scene3d::KeepAngles() {
  // Degrees the camera took as they stand (90.01 from "Kuş Bakışı", a
  // number typed in the dialog) stay as they were given.
  const auto keep = [](double& degrees, float radians) {
    // A setting is replaced only when its own conversion to float radians differs from the
    // camera's. An untouched 90.01 is therefore not rewritten as the float's slightly different
    // degrees.
    if (static_cast<float>(Radians(degrees)) != radians) degrees = Degrees(radians);
  };
  keep(settings.elevationDegrees, camera.elevation);
  keep(settings.azimuthDegrees, camera.azimuth);
  settings.viewDistance = camera.viewDistance;
}

}  // namespace varn
