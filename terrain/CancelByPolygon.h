#pragma once
// Cancelling the triangles that lie inside, or outside, the fence.

namespace varn {

class Fence;
class Feedback;
class Project;
class TinStore;

// What decides whether a triangle lies inside the fence.
enum class CancelMode {
  AllVertices = 1,  // inside: all three vertices; outside: none of them
  AnyVertex = 2,    // inside: at least one vertex; outside: at least one not
  Centroid = 3,     // the centroid
};
enum class FenceSide { Inside, Outside };

// Cancels every normal triangle that the mode puts on the given side of the
// fence, each written at once, and reports " Yapılıyor .. i / count" every
// 100 triangles. Returns how many were cancelled.
int CancelByPolygon(TinStore& tin, const Project& project, const Fence& fence, CancelMode mode,
                    FenceSide side, Feedback& feedback);

}  // namespace varn
