#pragma once
// The fence: a closed polygon the user draws over the plan to mark what the
// next commands act on. It lives with the session until it is erased and
// outlasts the commands that use it.

#include <span>
#include <string>
#include <vector>

#include "model/WorldPoint.h"

namespace varn {

// How a fence selects lines and regions: wholly inside, cut by it, or covered.
enum class FenceMode { Inside = 1, Cut = 2, Cover = 3 };

// The smallest and largest northing and easting over the stored vertices.
struct FenceBox {
  WorldPoint low;
  WorldPoint high;
};

class Fence {
 public:
  // Vertices the fence can store, its closing copy of the first included.
  static constexpr int kMaxVertices = 15999;
  // New vertices are taken while fewer than this are stored, so that closing
  // the fence with a copy of its first vertex still fits.
  static constexpr int kAcceptLimit = kMaxVertices - 1;

  // Stored vertices; 0 means there is no fence.
  int FenceCount() const { return static_cast<int>(vertices_.size()); }
  bool Defined() const { return !vertices_.empty(); }
  std::span<const WorldPoint> Vertices() const { return vertices_; }
  const WorldPoint& Vertex(int i) const { return vertices_.at(static_cast<std::size_t>(i)); }
  const FenceBox& Bounds() const { return bounds_; }
  // The first and last stored vertices are the same point.
  bool Closed() const;

  bool CanAccept() const { return FenceCount() < kAcceptLimit; }
  // Appends a vertex; false (and nothing stored) when the fence is full.
  bool Append(WorldPoint p);
  void RemoveLast();
  // Appends the first vertex again.
  void Close();
  // Replaces every vertex, for fences made whole (rectangle, circle, the
  // visible area, the boundary); more than kMaxVertices are cut off.
  void Assign(std::vector<WorldPoint> vertices);
  // Moves vertex i (0-based); moving the first of a closed fence moves its
  // closing copy too. Bounds follow.
  void MoveVertex(int i, WorldPoint p);
  // Shifts every vertex and the bounds.
  void Shift(double dy, double dx);
  void Clear();

  // Recomputes the bounding box from the stored vertices.
  void FenceBounds();

  FenceMode Mode = FenceMode::Inside;

 private:
  std::vector<WorldPoint> vertices_;
  FenceBox bounds_;
};

// Whether the plan point (x northing, y easting) lies inside the fence: first
// within its bounding box widened by 0.0001, then by the even-odd count of
// the edges a ray toward increasing easting meets. A fence whose last vertex
// is not its first (the boundary taken as a fence) is closed by one more edge.
bool FenceContains(const Fence& fence, double x, double y);

// The area the fence encloses, its closing copy left out.
double FenceArea(const Fence& fence);

// The two lines of the fence status dialog: "Köşe Sayısı :" with the vertex
// count and "Alanı :" with the area to 2 decimals.
struct FenceStatusTexts {
  std::string vertices;
  std::string area;
};
FenceStatusTexts FenceStatus(const Fence& fence);

}  // namespace varn
