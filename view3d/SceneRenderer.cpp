/*
 * Turns a Scene3d and a Project into OpenGL drawing. SetUpContext fixes the context's state and
 * records the background texture. BuildLists chooses the scene origin, uploads the surface into
 * two SurfaceBuffers and has a ListBuilder compile one display list per kind of entity. Render
 * then clears the frame, places the camera and calls those lists and buffers, choosing among them
 * by the project's flags and the scene's settings. Every coordinate passes through origin_, so
 * lists, buffers and camera must share one origin: a record's y becomes OpenGL x and its x becomes
 * OpenGL y. BuildLists must run before Render and before BuildGroundList.
 */
#include "view3d/SceneRenderer.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <vector>

#include "contours/ContourRecordReader.h"
#include "graphics/LayerPen.h"
#include "graphics/PointAt.h"
#include "graphics/PolylineCurve.h"
#include "model/PolylineElement.h"
#include "scene3d/CoarseSurface.h"
#include "scene3d/PolygonTriangles.h"

namespace varn {
namespace {

using P = ProjectParameters;
using E = ElementRecord;

// The display list names are fixed numbers, so glNewList on a number replaces the list of that
// kind compiled earlier.
enum List : GLuint {
  kLines = 1002,
  kGround = 1003,
  kBuildings = 1004,
  kParcels = 1007,
  kHatchedAreas = 1008,
  kStraight = 1010,
  kCircles = 1011,
  kArcs = 1012,
  kLineStrings = 1013,
  kPoints = 1014,
  kMovingPoints = 1021,
  kParcelBoundaries = 1017,
  kHatchedBoundaries = 1018,
  kBackground = 1100,
};

// Builds the same column-major matrix as gluPerspective. For the fixed 30° field of view, f =
// 1/tan(15°) ≈ 3.73.
void Perspective(QOpenGLFunctions_1_1& gl, double fovyDegrees, double aspect, double zNear,
                 double zFar) {
  const double f = 1 / std::tan(fovyDegrees * std::numbers::pi / 360);
  const double m[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (zFar + zNear) / (zNear - zFar), -1,
                        0, 0, 2 * zFar * zNear / (zNear - zFar), 0};
  gl.glMultMatrixd(m);
}

// The camera's view, with the scene's origin where the world's lies.
void LookAt(QOpenGLFunctions_1_1& gl, const Camera3d& c, const SceneOrigin& origin) {
  // Builds gluLookAt's rotation with the up vector fixed to +z. The translation then uses the eye
  // relative to the origin, so the world origin never reaches single precision.
  double f[3] = {c.targetX - c.eyeX, c.targetY - c.eyeY, c.targetZ - c.eyeZ};
  const auto normalise = [](double* v) {
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector is left unchanged instead of being divided by zero.
    if (n == 0) return;
    for (int i = 0; i < 3; ++i) v[i] /= n;
  };
  normalise(f);
  const double up[3] = {0, 0, 1};
  double s[3] = {f[1] * up[2] - f[2] * up[1], f[2] * up[0] - f[0] * up[2],
                 f[0] * up[1] - f[1] * up[0]};
  normalise(s);
  const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2],
                       s[0] * f[1] - s[1] * f[0]};
  const double m[16] = {s[0], u[0], -f[0], 0, s[1], u[1], -f[1], 0,
                        s[2], u[2], -f[2], 0, 0,    0,    0,     1};
  gl.glMultMatrixd(m);
  const auto eye = origin.Local(c.eyeX, c.eyeY, c.eyeZ);
  gl.glTranslated(-eye[0], -eye[1], -eye[2]);
}

// Colours are packed with red in the low byte, then green, then blue; alpha is always 1.
std::array<float, 4> GlColour(std::int32_t c) {
  return {static_cast<float>(c & 0xFF) / 256, static_cast<float>((c >> 8) & 0xFF) / 256,
          static_cast<float>((c >> 16) & 0xFF) / 256, 1};
}

// A region counts as visible when any of its found corners lies strictly inside the extent; an
// edge that only crosses the extent does not count.
bool InsideAny(const PlanExtent& extent, const Project& project,
               const std::vector<std::int32_t>& vertices) {
  for (std::int32_t v : vertices) {
    const PointRecord* p = PointAt(project, v);
    if (p != nullptr && extent.StrictlyInside(p->x, p->y)) return true;
  }
  return false;
}

// Twice the signed plan area in OpenGL axes: positive counter-clockwise.
double SignedArea(const std::vector<const PointRecord*>& ring) {
  double area = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PointRecord& a = *ring[i];
    const PointRecord& b = *ring[(i + 1) % ring.size()];
    // This is the shoelace sum with OpenGL x = record y and OpenGL y = record x, so a positive
    // value means counter-clockwise as seen from above.
    area += a.y * b.x - b.y * a.x;
  }
  return area;
}

std::vector<const PointRecord*> Ring(const Project& project, const RegionRecord& region) {
  std::vector<const PointRecord*> ring;
  for (std::int32_t v : region.vertices) {
    // Vertex numbers that PointAt cannot resolve are dropped, so the ring can be shorter than the
    // region's vertex list.
    if (const PointRecord* p = PointAt(project, v)) ring.push_back(p);
  }
  // The family closes regions by repeating the first vertex.
  if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  return ring;
}

// The corners 3, 2, 1: clockwise in plan in the file, so counter-clockwise
// (the front) seen from above.
void AppendFace(std::vector<SurfaceVertex>& corners, const UxyzRecord& t, const Normal3& n,
                const SceneOrigin& origin) {
  for (int k = 2; k >= 0; --k) {
    const auto p = origin.Local(t.y[k], t.x[k], t.z[k]);
    corners.push_back({static_cast<float>(p[0]), static_cast<float>(p[1]),
                       static_cast<float>(p[2]), static_cast<float>(n[0]),
                       static_cast<float>(n[1]), static_cast<float>(n[2])});
  }
}

class ListBuilder {
 public:
  ListBuilder(QOpenGLFunctions_1_1& gl, const Scene3d& scene, const Project& project,
              const SceneOrigin& origin)
      : gl_(gl), scene_(scene), project_(project), origin_(origin) {}

  // The grid lies at the scene's lowest elevation minus groundOffset. Each pass stops after the
  // first line past the far side: with minY 0, maxY 25 and step 10, lines are drawn at 0, 10, 20
  // and 30.
  void Ground() {
    const PlanExtent& e = scene_.extent;
    const double z = scene_.z.low - scene_.settings.groundOffset;
    const double step = scene_.settings.groundSpacing;
    gl_.glNewList(kGround, GL_COMPILE);
    gl_.glBegin(GL_LINES);
    gl_.glNormal3d(0, 0, 1);
    // A spacing of zero or below compiles an empty list, since the loops would never end.
    if (step > 0) {
      // Up to and including the first value beyond the far side.
      for (double y = e.minY;; y += step) {
        origin_.Vertex(gl_, y, e.minX, z);
        origin_.Vertex(gl_, y, e.maxX, z);
        if (y > e.maxY) break;
      }
      for (double x = e.minX;; x += step) {
        origin_.Vertex(gl_, e.minY, x, z);
        origin_.Vertex(gl_, e.maxY, x, z);
        if (x > e.maxX) break;
      }
    }
    gl_.glEnd();
    gl_.glEndList();
  }

  // Buildings, or the fills of parcels and hatched areas.
  void Regions(GLuint list, std::int16_t kind) {
    gl_.glNewList(list, GL_COMPILE);
    ForEachRing(kind, [this, kind](const RegionRecord& region,
                                   const std::vector<const PointRecord*>& ring) {
      if (kind == RegionRecord::kBuilding) {
        Building(region, ring);
      } else {
        FlatFill(ring, std::nullopt);
      }
    });
    gl_.glEndList();
  }

  // The outlines of the parcels or hatched areas at their corners' heights.
  void Boundaries(GLuint list, std::int16_t kind) {
    gl_.glNewList(list, GL_COMPILE);
    gl_.glNormal3d(1, 1, 1);
    ForEachRing(kind, [this](const RegionRecord&, const std::vector<const PointRecord*>& ring) {
      gl_.glBegin(GL_LINE_LOOP);
      for (const PointRecord* p : ring) origin_.Vertex(gl_, p->y, p->x, p->z);
      gl_.glEnd();
    });
    gl_.glEndList();
  }

  // One run of points per layer: a material set between two points would
  // split the list into as many draws as there are points. With a
  // `stride` above 1 only every stride-th point of a run is drawn.
  void Points(GLuint list, std::size_t stride) {
    gl_.glNewList(list, GL_COMPILE);
    gl_.glNormal3d(1, 1, 1);
    // When points follow layers, points on layers that LayerIfOn does not return are left out.
    // Otherwise every point is drawn in the point number colour.
    const bool followLayers = project_.PointsFollowLayers();
    std::vector<const PointRecord*> points;
    for (const PointRecord& p : project_.PointTable.Records()) {
      if (!followLayers || LayerIfOn(project_, p.layer) != nullptr) points.push_back(&p);
    }
    if (followLayers) {
      // A stable sort keeps the table order within each layer, so thinning picks the same points
      // in every build.
      std::stable_sort(points.begin(), points.end(), [](const PointRecord* a, const PointRecord* b) {
        return a->layer < b->layer;
      });
    } else {
      Material(project_.Parameters.raw.Get(P::kPointNumberColour));
    }
    gl_.glBegin(GL_POINTS);
    std::size_t inRun = 0;
    for (std::size_t i = 0; i < points.size(); ++i, ++inRun) {
      const PointRecord& p = *points[i];
      // A new layer closes the open batch and sets the material between glEnd and glBegin. inRun
      // restarts, so the first point of every run is drawn.
      if (followLayers && (i == 0 || points[i - 1]->layer != p.layer)) {
        gl_.glEnd();
        LayerMaterial(p.layer);
        gl_.glBegin(GL_POINTS);
        inRun = 0;
      }
      if (inRun % stride == 0) origin_.Vertex(gl_, p.y, p.x, p.z);
    }
    gl_.glEnd();
    gl_.glEndList();
  }

  void Lines() {
    gl_.glNewList(kLines, GL_COMPILE);
    gl_.glNormal3d(1, 1, 1);
    for (const LineRecord& line : project_.LineTable.Records()) {
      const PointRecord* a = PointAt(project_, line.start);
      const PointRecord* b = PointAt(project_, line.end);
      // A line is skipped when either end point cannot be found or its layer is not returned by
      // LayerIfOn.
      if (a == nullptr || b == nullptr || LayerIfOn(project_, line.layer) == nullptr) continue;
      Segment(line.layer, a->x, a->y, a->z, b->x, b->y, b->z);
    }
    gl_.glEndList();
  }

  void Elements() {
    const auto& table = project_.ElementTable;
    // Makes three passes over the element table, one per list. Each record's kind puts it into at
    // most one of them.
    for (GLuint list : {kStraight, kCircles, kArcs}) {
      gl_.glNewList(list, GL_COMPILE);
      gl_.glNormal3d(1, 1, 1);
      for (int i = 1; i <= table.Count(); ++i) {
        const E& e = table.Load(i);
        if (LayerIfOn(project_, e.layer) == nullptr) continue;
        if (list == kStraight && e.kind == E::kLine) {
          Segment(e.layer, e.x, e.y, e.z, e.shape.Get(E::kX2), e.shape.Get(E::kY2),
                  e.shape.Get(E::kZ2));
        } else if (list == kCircles && e.kind == E::kCircle) {
          Circle(e);
        } else if (list == kArcs && e.kind == E::kArc) {
          Arc(e);
        }
      }
      gl_.glEndList();
    }
    // The line strings get their own list, compiled after the three above.
    LineStrings();
  }

 private:
  void Material(std::int32_t colour) {
    const auto c = GlColour(colour);
    gl_.glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, c.data());
  }
  // The regions of a kind on a layer that is on, with a corner inside the
  // extent: the ring counter-clockwise, the layer's material set.
  template <typename Draw>
  void ForEachRing(std::int16_t kind, Draw draw) {
    // Empty slots in the region table are skipped.
    for (const std::optional<RegionRecord>& region : project_.RegionTable.Records()) {
      if (!region || region->kind != kind || LayerIfOn(project_, region->layer) == nullptr) continue;
      if (!InsideAny(scene_.extent, project_, region->vertices)) continue;
      std::vector<const PointRecord*> ring = Ring(project_, *region);
      if (ring.size() < 3) continue;
      // Reversing a clockwise ring makes every region front-facing from above under the context's
      // GL_CCW front face. Back faces are drawn as lines.
      if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
      LayerMaterial(region->layer);
      draw(*region, ring);
    }
  }
  void LayerMaterial(int layer) {
    if (const LayerRecord* record = LayerIfOn(project_, layer)) Material(record->colour);
  }

  void Segment(int layer, double x1, double y1, double z1, double x2, double y2, double z2) {
    // An end point at an elevation of 8900 or more drops the whole segment.
    if (z1 >= 8900 || z2 >= 8900) return;
    // One end point strictly inside the extent is enough to keep the segment.
    if (!scene_.extent.StrictlyInside(x1, y1) && !scene_.extent.StrictlyInside(x2, y2)) return;
    LayerMaterial(layer);
    gl_.glBegin(GL_LINES);
    origin_.Vertex(gl_, y1, x1, z1);
    origin_.Vertex(gl_, y2, x2, z2);
    gl_.glEnd();
  }

  void Circle(const E& e) {
    if (!scene_.extent.StrictlyInside(e.x, e.y)) return;
    const double r = e.shape.Get(E::kCircleRadius);
    LayerMaterial(e.layer);
    // 40 steps of π/20 cover the full turn, starting at the point r along the record's x.
    gl_.glBegin(GL_LINE_LOOP);
    origin_.Vertex(gl_, e.y, e.x + r, e.z);
    for (int k = 1; k <= 40; ++k) {
      const double a = k * std::numbers::pi / 20;
      origin_.Vertex(gl_, e.y + r * std::sin(a), e.x + r * std::cos(a), e.z);
    }
    gl_.glEnd();
  }

  void Arc(const E& e) {
    if (!scene_.extent.StrictlyInside(e.x, e.y)) return;
    const double r = e.shape.Get(E::kArcRadius);
    const double a0 = e.shape.Get(E::kArcStart);
    double a1 = e.shape.Get(E::kArcEnd);
    // An end angle below the start is moved one turn up, so the arc always runs in increasing
    // angle. With start 6.11 and end 0.17, the end becomes 6.46, lround(0.35 / 0.157) gives 2
    // steps, and 3 vertices are drawn.
    if (a1 < a0) a1 += 2 * std::numbers::pi;
    const double step = std::numbers::pi / 20;
    const long steps = std::lround(std::abs(a1 - a0) / step);
    LayerMaterial(e.layer);
    gl_.glBegin(GL_LINE_STRIP);
    for (long k = 0; k <= steps; ++k) {
      const double a = a0 + static_cast<double>(k) * step;
      origin_.Vertex(gl_, e.y + r * std::cos(a), e.x + r * std::sin(a), e.z);
    }
    gl_.glEnd();
  }

  void LineStrings() {
    gl_.glNewList(kLineStrings, GL_COMPILE);
    gl_.glNormal3d(1, 1, 1);
    const auto& table = project_.ElementTable;
    for (int i = 1; i <= table.Count(); ++i) {
      const E& e = table.Load(i);
      if (e.kind != E::kPolylineHeader || LayerIfOn(project_, e.layer) == nullptr) continue;
      const std::optional<PolylineElement> polyline = ReadPolyline(project_, i);
      // The elevation comes from the record after the header, so a header in the last slot is
      // skipped.
      if (!polyline || i >= table.Count()) continue;
      const double z = table.Load(i + 1).z;
      const std::vector<WorldPoint> path =
          IsCurved(*polyline) ? PolylineCurve(*polyline) : polyline->points;
      LayerMaterial(e.layer);
      gl_.glBegin(GL_LINE_STRIP);
      for (const WorldPoint& p : path) origin_.Vertex(gl_, p.y, p.x, z);
      gl_.glEnd();
    }
    gl_.glEndList();
  }

  // Walls with the normals of their planes and a flat roof, the storeys
  // times the storey height above the first corner.
  void Building(const RegionRecord& region, const std::vector<const PointRecord*>& ring) {
    const double base = ring.front()->z;
    // The roof height is base plus storeys times storey height: base 100 with 3 storeys of 3 gives
    // a roof at 109.
    const double top = base + region.attributes.Get(RegionRecord::kStoreys) *
                                  scene_.settings.StoreyHeight();
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PointRecord& a = *ring[i];
      const PointRecord& b = *ring[(i + 1) % ring.size()];
      // Counter-clockwise footprint: the outward normal is the edge turned right.
      double nx = b.x - a.x, ny = -(b.y - a.y);
      const double length = std::hypot(nx, ny);
      // Repeated corners give zero-length edges, which would divide by zero; they get no wall.
      if (length == 0) continue;
      nx /= length;
      ny /= length;
      gl_.glBegin(GL_POLYGON);
      gl_.glNormal3d(nx, ny, 0);
      origin_.Vertex(gl_, a.y, a.x, base);
      origin_.Vertex(gl_, b.y, b.x, base);
      origin_.Vertex(gl_, b.y, b.x, top);
      origin_.Vertex(gl_, a.y, a.x, top);
      gl_.glEnd();
    }
    FlatFill(ring, top);
  }

  // The polygon through the ring (counter-clockwise), facing up, at the
  // corners' own elevations or at `z`. Filled as triangles, since parcels and
  // roofs are often concave.
  void FlatFill(const std::vector<const PointRecord*>& ring, std::optional<double> z) {
    std::vector<WorldPoint> plan;
    for (const PointRecord* p : ring) plan.push_back({p->y, p->x});
    gl_.glBegin(GL_TRIANGLES);
    gl_.glNormal3d(0, 0, 1);
    // PolygonTriangles works on the plan points in ring order, so its indices address ring
    // directly.
    for (const auto& t : PolygonTriangles(plan)) {
      for (const int k : t) {
        const PointRecord& p = *ring[static_cast<std::size_t>(k)];
        origin_.Vertex(gl_, p.y, p.x, z.value_or(p.z));
      }
    }
    gl_.glEnd();
  }

  QOpenGLFunctions_1_1& gl_;
  const Scene3d& scene_;
  const Project& project_;
  const SceneOrigin& origin_;
};

}  // namespace

void SceneRenderer::SetUpContext(const Scene3d& scene, int width, int height) {
  // Resize runs first, so the projection matrix is loaded before the model-view matrix is reset
  // below.
  Resize(width, height);
  gl_.glFrontFace(GL_CCW);
  gl_.glPolygonMode(GL_BACK, GL_LINE);
  gl_.glPolygonMode(GL_FRONT, GL_FILL);
  gl_.glEnable(GL_DEPTH_TEST);
  gl_.glShadeModel(GL_FLAT);
  const float ambient[] = {0.1F, 0.1F, 0.1F, 1};
  const float diffuse[] = {0.7F, 0.7F, 0.7F, 1};
  const float specular[] = {0, 0, 0, 1};
  gl_.glMatrixMode(GL_MODELVIEW);
  gl_.glLoadIdentity();
  gl_.glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  gl_.glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  gl_.glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
  // With the model-view matrix still the identity here, the light position is fixed relative to
  // the eye, not to the terrain.
  gl_.glLightfv(GL_LIGHT0, GL_POSITION, scene.light.data());
  gl_.glEnable(GL_LIGHTING);
  gl_.glEnable(GL_LIGHT0);
  gl_.glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  // Cleared first, so a missing, empty or unreadable background file leaves no texture in use from
  // an earlier setup.
  backgroundLoaded_ = false;
  const std::string& file = scene.settings.backgroundFile;
  if (file.empty() || !std::filesystem::exists(file)) return;
  QImage image(QString::fromStdString(file));
  if (image.isNull()) return;
  // Qt pads RGB888 scanlines to four bytes, which matches the unpack alignment of 4 set in the
  // list.
  image = image.convertToFormat(QImage::Format_RGB888);
  // The texture upload is recorded in a list, so every call of kBackground binds the image again.
  gl_.glNewList(kBackground, GL_COMPILE);
  gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl_.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  gl_.glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  gl_.glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image.width(), image.height(), 0, GL_RGB,
                   GL_UNSIGNED_BYTE, image.constBits());
  gl_.glEndList();
  backgroundLoaded_ = true;
}

void SceneRenderer::Resize(int width, int height) {
  gl_.glViewport(0, 0, width, height);
  gl_.glMatrixMode(GL_PROJECTION);
  gl_.glLoadIdentity();
  // A height of zero is treated as 1, so the aspect ratio never divides by zero.
  Perspective(gl_, 30, static_cast<double>(width) / (height > 0 ? height : 1), 1, 1000000);
  gl_.glMatrixMode(GL_MODELVIEW);
}

void SceneRenderer::BuildLists(const Scene3d& scene, const Project& project) {
  // The origin is the extent's centre at the lowest elevation, so local coordinates stay small
  // around the site. Render and BuildGroundList reuse it.
  origin_ = {.x = scene.extent.CentreY(), .y = scene.extent.CentreX(), .z = scene.z.low};
  BuildSurface(scene);
  ListBuilder lists(gl_, scene, project, origin_);
  lists.Lines();
  lists.Ground();
  lists.Regions(kBuildings, RegionRecord::kBuilding);
  lists.Regions(kParcels, RegionRecord::kParcel);
  lists.Boundaries(kParcelBoundaries, RegionRecord::kParcel);
  lists.Regions(kHatchedAreas, RegionRecord::kHatched);
  lists.Boundaries(kHatchedBoundaries, RegionRecord::kHatched);
  lists.Elements();
  lists.Points(kPoints, 1);
  // A survey of a large TIN has about as many points as the surface has
  // corners: while the camera moves they are thinned like the surface.
  const std::size_t points = project.PointTable.Records().size();
  // The thinning stride is the point count divided by the budget, rounded up: 250 000 points with
  // a budget of 100 000 gives a stride of 3.
  movingPoints_ = points > kCoarseSurfaceBudget;
  if (movingPoints_) lists.Points(kMovingPoints, (points + kCoarseSurfaceBudget - 1) / kCoarseSurfaceBudget);
}

void SceneRenderer::BuildGroundList(const Scene3d& scene) {
  // Ground reads only the scene, so an empty project is enough. The grid keeps the origin of the
  // last BuildLists.
  const Project none;
  ListBuilder(gl_, scene, none, origin_).Ground();
}

void SceneRenderer::BuildSurface(const Scene3d& scene) {
  std::vector<SurfaceVertex> full;
  std::vector<UxyzRecord> kept;  // for the lighter copy of a large surface
  if (scene.triangles.available) {
    const auto& faces = scene.triangles.faces;
    // Triangles are collected for the lighter copy only when the surface exceeds the budget, so a
    // small surface gets an empty coarse buffer.
    const bool large = faces.size() > kCoarseSurfaceBudget;
    full.reserve(3 * faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const UxyzRecord& t = faces[i];
      bool inside = false;
      // A face is kept when any of its corners lies strictly inside the extent; its stored normal
      // is looked up by the same index i.
      for (int k = 0; k < 3; ++k) inside = inside || scene.extent.StrictlyInside(t.x[k], t.y[k]);
      if (!inside) continue;
      AppendFace(full, t, scene.triangles.normals[i], origin_);
      if (large) kept.push_back(t);
    }
  }
  surface_.Upload(full);
  std::vector<SurfaceVertex> coarse;
  for (const UxyzRecord& t : CoarseSurface(kept, kCoarseSurfaceBudget)) {
    // Coarse triangles are new shapes, so their normals are computed from their corners rather
    // than taken from the stored ones.
    AppendFace(coarse, t, TriangleNormal(t), origin_);
  }
  coarseSurface_.Upload(coarse);
}

void SceneRenderer::Material(float r, float g, float b, float a) {
  const float c[] = {r, g, b, a};
  gl_.glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, c);
}

void SceneRenderer::Material(std::int32_t colour) {
  const auto c = GlColour(colour);
  Material(c[0], c[1], c[2], c[3]);
}

void SceneRenderer::Render(Scene3d& scene, const Project& project, bool updateCamera,
                           Detail detail) {
  const Settings3d& s = scene.settings;
  const auto ground = GlColour(s.groundColour);
  // The clear alpha is 0, which is why Picture converts the image to an opaque format.
  gl_.glClearColor(ground[0], ground[1], ground[2], 0);
  gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl_.glMatrixMode(GL_MODELVIEW);
  gl_.glLoadIdentity();
  if (updateCamera) {
    // The camera is updated and its position recorded only for live frames; replay frames keep the
    // camera they were given.
    scene.camera.Update(scene.z);
    scene.path.Record(scene.camera);
  }
  LookAt(gl_, scene.camera, origin_);
  if (s.showGround) {
    Material(s.gridColour);
    gl_.glCallList(kGround);
  }
  const ProjectParameters& p = project.Parameters;
  const bool parcels = p.Flag(P::kDrawParcels), hatched = p.Flag(P::kDrawHatching);
  // Parcels and hatched areas lie on the terrain, their flat fills never
  // quite on its triangles: drawn beneath the surface without leaving a
  // depth, they show only where the surface leaves a gap (the cancelled
  // triangles of a pond) or is not drawn, and the slopes stay lit terrain.
  gl_.glDepthMask(GL_FALSE);
  // With depth writes off, these fills drawn first never hide the surface or the entities drawn
  // after them.
  if (parcels) gl_.glCallList(kParcels);
  if (hatched) gl_.glCallList(kHatchedAreas);
  gl_.glDepthMask(GL_TRUE);
  if (s.showTriangles) {
    // The filled surface sits a hair behind its own edges and the lines
    // drawn on it, so they are not lost in the depth test.
    gl_.glEnable(GL_POLYGON_OFFSET_FILL);
    gl_.glPolygonOffset(1, 1);
    SurfaceBuffer& surface =
        detail == Detail::Moving && !coarseSurface_.Empty() ? coarseSurface_ : surface_;
    const Camera3d& c = scene.camera;
    const auto eye = origin_.Local(c.eyeX, c.eyeY, c.eyeZ);
    // The faces seen from behind are lines in the first pass's colour; the
    // second pass would only meet them at equal depth.
    if (s.fillMode == 2) {
      Material(s.edgeColour);
      surface.Draw(gl_, GL_LINE, true, eye);
    }
    Material(s.fillColour);
    surface.Draw(gl_, s.fillMode == 1 ? GL_LINE : GL_FILL, s.fillMode != 2, eye);
    gl_.glDisable(GL_POLYGON_OFFSET_FILL);
  }
  if (s.showContours && scene.contoursAvailable) DrawContours(scene, project);
  // Their outlines go over the surface with the other entities.
  const std::pair<GLuint, bool> entityLists[] = {
      {kParcelBoundaries, parcels},              {kHatchedBoundaries, hatched},
      {kLines, p.Flag(P::kDrawLines)},
      {detail == Detail::Moving && movingPoints_ ? kMovingPoints : kPoints,
       p.Flag(P::kDrawPointMarkers)},   {kStraight, p.Flag(P::kDrawStraightLines)},
      {kCircles, p.Flag(P::kDrawCircles)},       {kArcs, p.Flag(P::kDrawArcs)},
      {kLineStrings, p.Flag(P::kDrawPolylines)}, {kBuildings, p.Flag(P::kDrawBuildings)},
  };
  // The lists are called in array order, so outlines and lines go down before buildings.
  for (const auto& [list, shown] : entityLists) {
    if (shown) gl_.glCallList(list);
  }
  DrawAxisCross(scene);
  // The background box is drawn last, and only when the scene asks for it and SetUpContext loaded
  // the texture.
  if (scene.showBackground && backgroundLoaded_) DrawBackgroundBox(scene);
}

void SceneRenderer::DrawContours(const Scene3d& scene, const Project& project) {
  // Contours are read from the project's files on every frame; they are not compiled into a list.
  ContourRecordReader reader(scene.projectPath);
  std::vector<ContourItem> items;
  const ProjectParameters& p = project.Parameters;
  // vertices is −1 while no strip is open. Each end call closes a strip only if one is open, which
  // keeps glBegin and glEnd paired.
  int vertices = -1;  // no strip open
  double level = 0;
  const auto end = [&] {
    if (vertices >= 0) gl_.glEnd();
    vertices = -1;
  };
  const auto begin = [&] {
    end();
    gl_.glBegin(GL_LINE_STRIP);
    vertices = 0;
  };
  gl_.glNormal3d(0, 0, 1);
  while (reader.Next(items)) {
    for (const ContourItem& item : items) {
      switch (item.code) {
        case ContourItem::ContourStart:
          end();
          level = item.first;
          // Contours whose second value is 2 take the index contour colour; all others take the
          // thin contour colour.
          Material(item.second == 2 ? p.raw.Get(P::kIndexContourColour)
                                    : p.raw.Get(P::kThinContourColour));
          begin();
          break;
        case ContourItem::CurvePoint:
        case ContourItem::SegmentEnd:
          // A point arriving with no strip open opens one, so no point is drawn outside a glBegin.
          if (vertices < 0) begin();
          // The contour's second value is passed as easting and its first as northing; its
          // elevation is the level from its start record.
          origin_.Vertex(gl_, item.second, item.first, level);
          ++vertices;
          break;
        case 0:
        case 4:
          // Each of these codes ends the current strip and opens a new one.
          begin();
          break;
        default:
          break;  // label stretches do not break the strip
      }
    }
  }
  end();
}

void SceneRenderer::DrawAxisCross(const Scene3d& scene) {
  // The three 20-unit arms start at the orbit point, raised to the scene's highest elevation.
  const double x = scene.camera.orbitX, y = scene.camera.orbitY, z = scene.z.high;
  const struct {
    double dx, dy, dz;
    float r, g, b;
  } axes[] = {{20, 0, 0, 1, 0, 0}, {0, 20, 0, 0, 1, 1}, {0, 0, 20, 0, 0, 1}};
  for (const auto& a : axes) {
    Material(a.r, a.g, a.b);
    gl_.glBegin(GL_LINES);
    origin_.Vertex(gl_, x, y, z);
    origin_.Vertex(gl_, x + a.dx, y + a.dy, z + a.dz);
    gl_.glEnd();
  }
}

void SceneRenderer::DrawBackgroundBox(const Scene3d& scene) {
  const PlanExtent& e = scene.extent;
  const double z0 = scene.z.low, z1 = z0 + scene.settings.skyHeight;
  // Back-face drawing is set elsewhere; here only front faces are forced to fill, so the textured
  // walls are solid.
  gl_.glPolygonMode(GL_FRONT, GL_FILL);
  gl_.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  gl_.glDisable(GL_LIGHTING);
  gl_.glEnable(GL_TEXTURE_2D);
  gl_.glCallList(kBackground);
  // Clockwise fronts make the walls' inner sides the fronts, the sides seen from inside the box.
  // The fifth corner repeats the first to close the ring.
  gl_.glFrontFace(GL_CW);
  const double corners[5][2] = {
      {e.minY, e.minX}, {e.maxY, e.minX}, {e.maxY, e.maxX}, {e.minY, e.maxX}, {e.minY, e.minX}};
  gl_.glBegin(GL_QUAD_STRIP);
  for (int k = 0; k < 5; ++k) {
    // s runs from 0 to 4 around the ring; with GL_REPEAT the image shows once on each wall.
    gl_.glTexCoord2d(k, 0);
    origin_.Vertex(gl_, corners[k][0], corners[k][1], z1);
    gl_.glTexCoord2d(k, 1);
    origin_.Vertex(gl_, corners[k][0], corners[k][1], z0);
  }
  gl_.glEnd();
  const double texture[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  gl_.glBegin(GL_POLYGON);
  for (int k = 0; k < 4; ++k) {
    gl_.glTexCoord2d(texture[k][0], texture[k][1]);
    origin_.Vertex(gl_, corners[k][0], corners[k][1], z1);
  }
  gl_.glEnd();
  // The winding, texturing and lighting changed above are restored, which the next frame's surface
  // and lists depend on.
  gl_.glFrontFace(GL_CCW);
  gl_.glDisable(GL_TEXTURE_2D);
  gl_.glEnable(GL_LIGHTING);
}

}  // namespace varn
