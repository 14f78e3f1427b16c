#pragma once
// The triangles around a vertex, and elevations interpolated from the
// vertices around it, weighted by the inverse of their plan distance.

#include <optional>
#include <vector>

#include "terrain/CancelRun.h"

namespace varn {

class Feedback;
class Project;
class TinStore;

// Every triangle (number, positive) that has point-table entry `index` as a
// vertex, cancelled ones included, in number order.
std::vector<int> TrianglesUsingPoint(const TinStore& tin, int index);

// Sums of inverse-distance weights and weighted elevations. A neighbour at
// distance 0 weighs 1e10, so the point takes its elevation almost exactly.
struct WeightedElevation {
  double weights = 0;
  double weighted = 0;
  void Add(double distance, double z);
  // weighted / weights, or nothing without weights.
  std::optional<double> Value() const;
};

// Which neighbours an interpolation listens to.
enum class NeighbourZ { All, NonZero };

// The elevation of entry `index` from the other two vertices of every
// triangle listed (all of them around it, cancelled ones included); a vertex
// shared by two of them counts twice.
WeightedElevation ElevationFromNeighbours(const TinStore& tin, const Project& project, int index,
                                          const std::vector<int>& around, NeighbourZ which);

// The triangles around entry `index` found by walking across neighbours from
// the triangle located at the point: first across the edge that leaves the
// point, round to the start; when the boundary is met, from the start the
// other way until the boundary. Empty when the located triangle does not
// have the point as a vertex. The walk visits each triangle at most once.
std::vector<int> FanAround(TinStore& tin, const Project& project, int index);

// Every point with an elevation of exactly 0, in table order, gets the
// elevation of its fan's other vertices that are not 0; a point interpolated
// counts for the points after it. Named points are kept in step with their
// tables and the fans' bounds recomputed. Esc or the right button, polled
// before each point, stops the run; `changed` counts the points given an
// elevation.
CancelRun InterpolateZeroElevations(TinStore& tin, Project& project, Feedback& feedback);

}  // namespace varn
