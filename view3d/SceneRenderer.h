#pragma once
// The 3D scene through OpenGL: the context's fixed state (projection,
// light, the background texture), the geometry, and one frame. The surface
// lies in a vertex buffer, the rest in display lists that keep the numbers
// the family's programs use, so a list is known by its number: 1002 lines,
// 1003 ground grid, 1004 buildings, 1007 parcels, 1010 straight lines, 1011
// circles, 1012 arcs, 1013 line strings, 1014 points, 1100 background
// texture. Parcels (1007) and hatched areas (1008) are filled beneath the
// surface and outlined over it (1017, 1018). A large surface gets a lighter
// copy in a second buffer for the frames drawn while the camera moves, and a
// large survey a thinned points list (1021).

#include <QOpenGLFunctions_1_1>

#include "model/Project.h"
#include "scene3d/Scene3d.h"
#include "view3d/SceneOrigin.h"
#include "view3d/SurfaceBuffer.h"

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
  // Whether moving frames draw a lighter surface or fewer points than a
  // full frame.
  bool LighterWhileMoving() const { return !coarseSurface_.Empty() || movingPoints_; }

 private:
  // The surface's buffers, full and lighter.
  void BuildSurface(const Scene3d& scene);
  void Material(float r, float g, float b, float a = 1);
  void Material(std::int32_t colour);
  void DrawContours(const Scene3d& scene, const Project& project);
  void DrawAxisCross(const Scene3d& scene);
  void DrawBackgroundBox(const Scene3d& scene);

  QOpenGLFunctions_1_1& gl_;
  bool backgroundLoaded_ = false;
  SceneOrigin origin_;
  SurfaceBuffer surface_;
  SurfaceBuffer coarseSurface_;
  bool movingPoints_ = false;  // moving frames draw a thinned points list
};

}  // namespace varn
