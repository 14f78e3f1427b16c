#include "model/Fence.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"

namespace varn {
namespace {

// Metres: how far beyond its bounding box a point may lie and still be tested,
// and how close to an edge's end a ray may run before it is moved off it.
constexpr double kFenceTolerance = 0.0001;

// One edge's vote in the even-odd count. A ray level with an end of the edge
// (within the tolerance) is moved north first, so that a vertex on the ray is
// never counted for both of its edges; the moved ray stays moved.
bool RayCrosses(const WorldPoint& a, const WorldPoint& b, double& x, double y) {
  const double low = std::min(a.x, b.x);
  const double high = std::max(a.x, b.x);
  if (std::abs(x - low) < kFenceTolerance || std::abs(x - high) < kFenceTolerance) {
    x = x + kFenceTolerance;
  }
  if (x < low || x > high) return false;
  const double crossing = a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
  return crossing >= y;
}

}  // namespace

bool Fence::Closed() const {
  return vertices_.size() > 1 && vertices_.front() == vertices_.back();
}

bool Fence::Append(WorldPoint p) {
  if (!CanAccept()) return false;
  vertices_.push_back(p);
  return true;
}

void Fence::RemoveLast() {
  if (!vertices_.empty()) vertices_.pop_back();
}

void Fence::Close() {
  if (!vertices_.empty()) vertices_.push_back(vertices_.front());
}

void Fence::Assign(std::vector<WorldPoint> vertices) {
  if (vertices.size() > static_cast<std::size_t>(kMaxVertices)) vertices.resize(kMaxVertices);
  vertices_ = std::move(vertices);
  FenceBounds();
}

void Fence::MoveVertex(int i, WorldPoint p) {
  const bool closed = Closed();
  vertices_.at(static_cast<std::size_t>(i)) = p;
  if (closed && i == 0) vertices_.back() = p;
  FenceBounds();
}

void Fence::Shift(double dy, double dx) {
  for (WorldPoint& v : vertices_) v = {v.y + dy, v.x + dx};
  bounds_.low = {bounds_.low.y + dy, bounds_.low.x + dx};
  bounds_.high = {bounds_.high.y + dy, bounds_.high.x + dx};
}

void Fence::Clear() {
  vertices_.clear();
  bounds_ = {};
}

void Fence::FenceBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  bounds_ = {vertices_.front(), vertices_.front()};
  for (const WorldPoint& v : vertices_) {
    bounds_.low = {std::min(bounds_.low.y, v.y), std::min(bounds_.low.x, v.x)};
    bounds_.high = {std::max(bounds_.high.y, v.y), std::max(bounds_.high.x, v.x)};
  }
}

bool FenceContains(const Fence& fence, double x, double y) {
  if (!fence.Defined()) return false;
  const FenceBox& box = fence.Bounds();
  if (x < box.low.x - kFenceTolerance || x > box.high.x + kFenceTolerance ||
      y < box.low.y - kFenceTolerance || y > box.high.y + kFenceTolerance) {
    return false;
  }
  const std::span<const WorldPoint> v = fence.Vertices();
  bool inside = false;
  double rayX = x;
  for (std::size_t i = 0; i + 1 < v.size(); ++i) {
    if (RayCrosses(v[i], v[i + 1], rayX, y)) inside = !inside;
  }
  if (!fence.Closed() && RayCrosses(v.back(), v.front(), rayX, y)) inside = !inside;
  return inside;
}

double FenceArea(const Fence& fence) {
  const std::span<const WorldPoint> all = fence.Vertices();
  const std::size_t n = fence.Closed() ? all.size() - 1 : all.size();
  if (n < 3) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const WorldPoint& previous = all[(i + n - 1) % n];
    const WorldPoint& next = all[(i + 1) % n];
    sum = sum + all[i].x * (next.y - previous.y);
  }
  return std::abs(sum) / 2;
}

FenceStatusTexts FenceStatus(const Fence& fence) {
  return {"Köşe Sayısı :" + std::to_string(fence.FenceCount()),
          "Alanı :" + FormatFixed(FenceArea(fence), 2)};
}

}  // namespace varn
