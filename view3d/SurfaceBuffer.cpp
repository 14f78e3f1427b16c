/*
 * Holds a triangle surface in one OpenGL vertex buffer and draws it with the fixed-function client
 * arrays. Upload copies the corners into the buffer and keeps the first corner of each triangle on
 * the processor. Draw binds the arrays, draws the fronts with the backs culled and, when asked,
 * passes the kept corners to DrawBacks. DrawBacks picks the triangles that face away from the eye
 * and draws them again as lines with the fronts culled. Draw leaves culling off and the polygon
 * mode as fronts filled, backs as lines.
 */
#include "view3d/SurfaceBuffer.h"

#include <cmath>
#include <cstddef>

namespace varn {
namespace {

// Six floats per corner, position then normal, so both arrays step by this many bytes.
constexpr GLsizei kStride = sizeof(SurfaceVertex);

// A face seen this close to edge-on counts as turned away: OpenGL decides
// such a face from rounded screen positions, and culling the fronts in the
// pass for the backs drops any it calls a front after all.
constexpr double kEdgeOn = 1e-3;

}  // namespace

void SurfaceBuffer::Upload(const std::vector<SurfaceVertex>& corners) {
  faces_.clear();
  // If the buffer cannot be created, faces_ stays empty, so Empty() is true and Draw does nothing.
  if (!vertices_.isCreated() && !vertices_.create()) return;
  vertices_.bind();
  vertices_.allocate(corners.data(), static_cast<int>(corners.size() * sizeof(SurfaceVertex)));
  vertices_.release();
  faces_.reserve(corners.size() / 3);
  // Only complete triples become faces: with 7 corners, faces 0 and 1 are kept and the seventh
  // corner is uploaded but never drawn, since Draw draws 3 * faces_.size() corners.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) faces_.push_back(corners[i]);
}

void SurfaceBuffer::Bind(QOpenGLFunctions_1_1& gl) {
  vertices_.bind();
  gl.glEnableClientState(GL_VERTEX_ARRAY);
  gl.glEnableClientState(GL_NORMAL_ARRAY);
  // A null pointer with the buffer bound means offset 0 into the buffer, where x starts.
  gl.glVertexPointer(3, GL_FLOAT, kStride, nullptr);
  gl.glNormalPointer(GL_FLOAT, kStride,
                     reinterpret_cast<const void*>(offsetof(SurfaceVertex, nx)));
}

void SurfaceBuffer::Unbind(QOpenGLFunctions_1_1& gl) {
  gl.glDisableClientState(GL_NORMAL_ARRAY);
  gl.glDisableClientState(GL_VERTEX_ARRAY);
  vertices_.release();
}

void SurfaceBuffer::Draw(QOpenGLFunctions_1_1& gl, GLenum frontMode, bool backs,
                         const std::array<double, 3>& eye) {
  if (Empty()) return;
  Bind(gl);
  gl.glEnable(GL_CULL_FACE);
  gl.glCullFace(GL_BACK);
  gl.glPolygonMode(GL_FRONT_AND_BACK, frontMode);
  // The first pass culls the backs, so only faces OpenGL sees as fronts are drawn in frontMode.
  gl.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(3 * faces_.size()));
  if (backs) DrawBacks(gl, eye);
  gl.glDisable(GL_CULL_FACE);
  // These two calls restore the scene's usual modes after both passes.
  gl.glPolygonMode(GL_FRONT, GL_FILL);
  gl.glPolygonMode(GL_BACK, GL_LINE);
  Unbind(gl);
}

void SurfaceBuffer::DrawBacks(QOpenGLFunctions_1_1& gl, const std::array<double, 3>& eye) {
  backIndices_.clear();
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    const SurfaceVertex& v = faces_[i];
    const double dx = eye[0] - v.x, dy = eye[1] - v.y, dz = eye[2] - v.z;
    const double towards = v.nx * dx + v.ny * dy + v.nz * dz;
    // This compares the normal's reach toward the eye with a share of the distance. For a corner
    // 100 away the threshold is 0.1, so a face is skipped only when the normal's component toward
    // the eye exceeds 0.1.
    if (towards > kEdgeOn * std::sqrt(dx * dx + dy * dy + dz * dz)) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      // Face i's corners sit at 3i, 3i+1 and 3i+2, as Upload laid them out.
      backIndices_.push_back(static_cast<std::uint32_t>(3 * i + k));
    }
  }
  if (backIndices_.empty()) return;
  gl.glCullFace(GL_FRONT);
  gl.glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(backIndices_.size()), GL_UNSIGNED_INT,
                    backIndices_.data());
}

}  // namespace varn
