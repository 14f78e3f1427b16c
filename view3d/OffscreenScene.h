#pragma once
// The 3D scene drawn without a window, into a frame buffer with a depth
// buffer: for pictures from the batch front end and for measuring frames.
// Needs a platform with OpenGL (a display, or a virtual one).

#include <QImage>
#include <memory>

#include "view3d/SceneRenderer.h"

namespace varn {

class OffscreenScene {
 public:
  OffscreenScene();
  ~OffscreenScene();
  OffscreenScene(const OffscreenScene&) = delete;
  OffscreenScene& operator=(const OffscreenScene&) = delete;

  // Makes a context and a frame buffer of this size, sets the context up
  // and builds the display lists; false when no OpenGL context can be made.
  bool Open(const Scene3d& scene, const Project& project, int width, int height);
  // One frame, finished before returning.
  void Render(Scene3d& scene, const Project& project, bool updateCamera = true,
              Detail detail = Detail::Full);
  // Whether a moving frame draws less than a full one.
  bool LighterWhileMoving() const;
  QImage Picture() const;
  // A frame buffer of a new size (the lists stay).
  bool Resize(int width, int height);
  // Context state and every list again; only the ground grid.
  void Rebuild(const Scene3d& scene, const Project& project);
  void RebuildGround(const Scene3d& scene);
  // The frame as OpenGL reads it: rows bottom first, padded to 4 bytes, RGB.
  QByteArray ReadPixels(int& width, int& height);
  bool IsOpen() const;

 private:
  struct Parts;
  bool MakeCurrent();
  std::unique_ptr<Parts> parts_;
};

// One picture of the scene as the window shows it; a null image when no
// OpenGL context can be made.
QImage RenderScenePicture(Scene3d& scene, const Project& project, int width, int height);

}  // namespace varn
