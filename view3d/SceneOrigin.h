#pragma once
// The point the scene is drawn relative to. OpenGL draws in single
// precision, which at a northing of 4 400 000 m steps by half a metre: a
// site in real coordinates would shake and its small triangles fold. Every
// vertex and the eye are taken relative to this point, in double precision,
// before OpenGL sees them. OpenGL axes: x easting, y northing, z elevation.

#include <QOpenGLFunctions_1_1>
#include <array>

namespace varn {

struct SceneOrigin {
  double x = 0, y = 0, z = 0;

  std::array<double, 3> Local(double wx, double wy, double wz) const {
    return {wx - x, wy - y, wz - z};
  }
  void Vertex(QOpenGLFunctions_1_1& gl, double wx, double wy, double wz) const {
    gl.glVertex3d(wx - x, wy - y, wz - z);
  }
};

}  // namespace varn
