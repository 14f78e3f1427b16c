#include "contours/LevelSweep.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "model/Project.h"
#include "terrain/TinStore.h"

namespace varn {
namespace {

struct Cut {
  std::int32_t triangle;
  std::uint32_t first;  // the window's levels first up to last cut it
  std::uint32_t last;
};

struct Span {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
};

// The lowest and highest vertex elevation. A level cuts an edge when one end
// lies below it and the other at or above it; all three vertex pairs are
// edges, so some edge is cut exactly when low < level <= high. Elevations that
// are not numbers cut no edge and are left out.
Span VertexSpan(const TriangleRecord& triangle, const Project& project) {
  Span span;
  for (const std::int32_t vertex : triangle.vertex) {
    const double z = project.PointTable.Slot(vertex).z;
    if (z < span.low) span.low = z;
    if (z > span.high) span.high = z;
  }
  return span;
}

// The window's levels that `triangle` (number t) counts for, if any.
std::optional<Cut> LevelsCutting(const TinStore& tin, const Project& project,
                                 const LevelWindow& window, int t) {
  const double lower = tin.TriangleMinZ(t);
  const double upper = tin.TriangleMaxZ(t);
  // The bounds alone reject a triangle without reading its vertices.
  const std::size_t held = window.CountBelow(lower);
  if (held == window.size() || !(window[held] <= upper)) return std::nullopt;
  const TriangleRecord& triangle = tin.Triangle(t);
  if (triangle.number <= 0) return std::nullopt;
  const Span span = VertexSpan(triangle, project);
  const std::size_t first = std::max(held, window.CountAtOrBelow(span.low));
  const std::size_t end = window.CountAtOrBelow(std::min(upper, span.high));
  if (first >= end) return std::nullopt;
  return Cut{t, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(end - 1)};
}

}  // namespace

LevelSweep::LevelSweep(const TinStore& tin, const Project& project, LevelWindow window)
    : window_(std::move(window)) {
  std::vector<Cut> cuts;
  for (int t = 1; t <= tin.TriangleCount(); ++t) {
    if (const std::optional<Cut> cut = LevelsCutting(tin, project, window_, t)) {
      cuts.push_back(*cut);
    }
  }
  // Filed by first level, ascending within each: a counting sort that keeps
  // the triangle order.
  starts_.assign(window_.size() + 1, 0);
  for (const Cut& cut : cuts) ++starts_[cut.first + 1];
  for (std::size_t k = 0; k < window_.size(); ++k) starts_[k + 1] += starts_[k];
  filed_.resize(cuts.size());
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (const Cut& cut : cuts) filed_[next[cut.first]++] = {cut.triangle, cut.last};
}

std::optional<double> LevelSweep::NextLevel() const {
  if (next_ >= window_.size()) return std::nullopt;
  return window_[next_];
}

void LevelSweep::Advance(std::vector<std::int32_t>& out) {
  out.clear();
  if (next_ >= window_.size()) return;
  const std::uint32_t k = next_++;
  std::erase_if(cut_, [k](const Filed& f) { return f.last < k; });
  const auto fresh = filed_.begin() + starts_[k];
  const auto freshEnd = filed_.begin() + starts_[k + 1];
  merged_.clear();
  std::merge(cut_.begin(), cut_.end(), fresh, freshEnd, std::back_inserter(merged_),
             [](const Filed& a, const Filed& b) { return a.triangle < b.triangle; });
  std::swap(cut_, merged_);
  for (const Filed& f : cut_) out.push_back(f.triangle);
}

}  // namespace varn
