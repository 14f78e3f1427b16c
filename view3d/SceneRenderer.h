#pragma once
// The 3D scene through OpenGL 1.1: the context's fixed state (projection,
// light, the background texture), the display lists that hold the geometry,
// and one frame. The lists keep the numbers the family's programs use, so a
// list is known by its number: 1001 surface, 1002 lines, 1003 ground grid,
// 1004 buildings, 1007 parcels, 1010 straight lines, 1011 circles, 1012 arcs,
// 1013 line strings, 1014 points, 1100 background texture. Parcels (1007) and
// hatched areas (1008) are filled beneath the surface and outlined over it
// (1017, 1018). A large surface gets a lighter copy in list 1020 for the
// frames drawn while the camera moves.

#include <QOpenGLFunctions_1_1>

#include "model/Project.h"
#include "scene3d/Scene3d.h"

namespace varn {

// Full detail, or the lighter surface of a large TIN while the camera moves.
enum class Detail { Full, Moving };

class SceneRenderer {
 public:
  explicit SceneRenderer(QOpenGLFunctions_1_1& gl) : gl_(gl) {}

  // The state a new context gets: viewport and projection for this size,
  // depth test, the light, and the background texture when its file loads.
  void SetUpContext(const Scene3d& scene, int width, int height);
  // Viewport and projection after a resize.
  void Resize(int width, int height);
  // Every display list, from the scene and the project's tables.
  void BuildLists(const Scene3d& scene, const Project& project);
  // Only the ground grid, after its spacing or offset changed.
  void BuildGroundList(const Scene3d& scene);
  // One frame into the current buffer; `updateCamera` is false for the
  // frames of a replay, which set the camera themselves.
  void Render(Scene3d& scene, const Project& project, bool updateCamera,
              Detail detail = Detail::Full);
  bool BackgroundLoaded() const { return backgroundLoaded_; }
  // Whether moving frames draw a lighter surface than the full one.
  bool HasCoarseSurface() const { return coarseSurface_; }

 private:
  void Material(float r, float g, float b, float a = 1);
  void Material(std::int32_t colour);
  void DrawContours(const Scene3d& scene, const Project& project);
  void DrawAxisCross(const Scene3d& scene);
  void DrawBackgroundBox(const Scene3d& scene);

  QOpenGLFunctions_1_1& gl_;
  bool backgroundLoaded_ = false;
  bool coarseSurface_ = false;
};

}  // namespace varn
