#pragma once
// The terrain surface in a vertex buffer: every triangle's three corners
// with the triangle's normal, built once when the scene is built and drawn
// with one call per frame. A million triangles compiled into immediate-mode
// lists cost software OpenGL seconds a frame; from a buffer they cost a
// fraction of that.
//
// Faces turned away from the eye are drawn as lines. Letting OpenGL sort
// the faces by their facing sends every triangle of the frame down its slow
// path for polygons that are not filled, so the buffer draws the filled
// fronts with the backs culled, and then only the triangles this frame sees
// from behind, found on the processor from the eye and each plane.

#include <QOpenGLBuffer>
#include <QOpenGLFunctions_1_1>
#include <array>
#include <cstdint>
#include <vector>

namespace varn {

// A corner as the buffer holds it: the position relative to the scene's
// origin, in single precision like everything OpenGL draws, and the normal
// of its triangle.
struct SurfaceVertex {
  float x, y, z;
  float nx, ny, nz;
};

class SurfaceBuffer {
 public:
  // Replaces the contents with these triangles (three corners each, in
  // drawing order), in the current context.
  void Upload(const std::vector<SurfaceVertex>& corners);
  bool Empty() const { return faces_.empty(); }

  // The fronts in `frontMode` (GL_FILL or GL_LINE), and, when `backs` is
  // set, the faces turned away from `eye` (scene coordinates relative to
  // the origin) as lines, in the current material. Leaves the polygon mode
  // as the scene keeps it: fronts filled, backs as lines.
  void Draw(QOpenGLFunctions_1_1& gl, GLenum frontMode, bool backs,
            const std::array<double, 3>& eye);

 private:
  void Bind(QOpenGLFunctions_1_1& gl);
  void Unbind(QOpenGLFunctions_1_1& gl);
  void DrawBacks(QOpenGLFunctions_1_1& gl, const std::array<double, 3>& eye);

  // A corner and the normal of each triangle, for its facing: a third of
  // what the buffer holds stays in memory here.
  std::vector<SurfaceVertex> faces_;
  QOpenGLBuffer vertices_{QOpenGLBuffer::VertexBuffer};
  std::vector<std::uint32_t> backIndices_;  // reused from frame to frame
};

}  // namespace varn
