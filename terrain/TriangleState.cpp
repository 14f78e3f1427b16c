/*
 * Flips the sign that marks a triangle cancelled, and computes a triangle's plan centroid.
 * WriteCancelled reads the triangle into the store's current record first, so its other fields are
 * written back unchanged.
 */
#include "terrain/TriangleState.h"

#include <cstdlib>

#include "model/Project.h"
#include "terrain/TinStore.h"

namespace varn {

void WriteCancelled(TinStore& tin, int number, bool cancelled) {
  tin.ReadTriangle(number);
  const std::int32_t magnitude = std::abs(tin.CurrentTriangle.number);
  tin.CurrentTriangle.number = cancelled ? -magnitude : magnitude;
  tin.WriteTriangle(number);
}

WorldPoint Centroid(const Project& project, const TriangleRecord& triangle) {
  const PointRecord& p1 = project.PointTable.Slot(triangle.vertex[0]);
  const PointRecord& p2 = project.PointTable.Slot(triangle.vertex[1]);
  const PointRecord& p3 = project.PointTable.Slot(triangle.vertex[2]);
  // The easting mean comes first and the northing mean second.
  return {(p1.y + p2.y + p3.y) / 3, (p1.x + p2.x + p3.x) / 3};
}

}  // namespace varn
