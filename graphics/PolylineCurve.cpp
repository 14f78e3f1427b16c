#include "graphics/PolylineCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "contours/BasisTables.h"

namespace varn {
namespace {

using Points = std::span<const WorldPoint>;

constexpr double kClosedTolerance = 0.0001;
constexpr int kFewestOpenSplinePoints = 5;
constexpr int kFewestOpenPolynomialPoints = 4;

bool IsClosed(Points p) {
  return std::abs(p.front().x - p.back().x) < kClosedTolerance &&
         std::abs(p.front().y - p.back().y) < kClosedTolerance;
}

// Four consecutive points moving along the polyline, and the curve points
// computed from them so far.
class SpanWalker {
 public:
  SpanWalker(int method, int steps) : tables_(MakeBasisTables(method, steps)) {}

  const BasisTables& Tables() const { return tables_; }
  std::vector<WorldPoint>& Curve() { return curve_; }

  void Load(std::size_t slot, const WorldPoint& p) { window_[slot] = p; }
  void Fill(Points p, std::size_t first) {
    for (std::size_t j = 0; j < 4; ++j) window_[j] = p[first + j];
  }
  // The last point keeps its value until it is loaded again.
  void Shift() { std::shift_left(window_.begin(), window_.end(), 1); }

  void Span(const BasisTable& table) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(table.steps); ++c) {
      WorldPoint p{0, 0};
      for (std::size_t j = 0; j < 4; ++j) {
        p.x += table.weight[j][c] * window_[j].x;
        p.y += table.weight[j][c] * window_[j].y;
      }
      curve_.push_back(p);
    }
  }

 private:
  BasisTables tables_;
  std::array<WorldPoint, 4> window_{};
  std::vector<WorldPoint> curve_;
};

// Closed polylines: every span uniform, around the polygon without its
// repeated last point, and back to the first computed point.
void ClosedCurve(SpanWalker& walker, Points p) {
  const std::size_t m = p.size() - 1;
  if (m == 0) return;
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t j = 0; j < 4; ++j) walker.Load(j, p[(i + j) % m]);
    walker.Span(walker.Tables().interior);
  }
  if (!walker.Curve().empty()) walker.Curve().push_back(walker.Curve().front());
}

// The clamped B-spline over P1 .. Pn-1, Pn-1, Pn: it starts at P1 and ends
// at Pn.
void OpenSpline(SpanWalker& walker, Points p) {
  const std::size_t n = p.size();
  const BasisTables& t = walker.Tables();
  walker.Curve().push_back(p[0]);
  walker.Fill(p, 0);
  walker.Span(t.start);
  walker.Shift();
  walker.Load(3, p[4]);
  walker.Span(t.second);
  walker.Shift();
  for (std::size_t j = 5; j + 1 < n; ++j) {
    walker.Load(3, p[j]);
    walker.Span(t.interior);
    walker.Shift();
  }
  walker.Load(3, p[n - 2]);
  walker.Span(t.secondLast);
  walker.Shift();
  walker.Load(3, p[n - 1]);
  if (n > 5) walker.Span(t.end);
}

// Cubic Lagrange spans through every point, from P1 to Pn.
void OpenPolynomial(SpanWalker& walker, Points p) {
  const std::size_t n = p.size();
  const BasisTables& t = walker.Tables();
  walker.Curve().push_back(p[0]);
  walker.Fill(p, 0);
  walker.Span(t.start);
  walker.Span(t.interior);
  walker.Shift();
  for (std::size_t j = 4; j + 1 < n; ++j) {
    walker.Load(3, p[j]);
    walker.Span(t.interior);
    walker.Shift();
  }
  walker.Load(3, p[n - 1]);
  walker.Span(t.interior);
  if (n > 4) walker.Span(t.end);
}

}  // namespace

bool IsCurved(const PolylineElement& polyline) {
  const int type = polyline.curveType;
  return (type == PolylineElement::kSpline || type == PolylineElement::kPolynomial) &&
         polyline.degree >= 2;
}

std::vector<WorldPoint> PolylineCurve(const PolylineElement& polyline) {
  const Points p = polyline.points;
  if (!IsCurved(polyline) || p.empty()) return {};
  const bool spline = polyline.curveType == PolylineElement::kSpline;
  // The contours' method numbers: 2 B-spline, 1 polynomial.
  SpanWalker walker(spline ? 2 : 1, std::min(polyline.degree, kMostCurveSteps));
  const auto n = static_cast<int>(p.size());
  if (IsClosed(p)) {
    ClosedCurve(walker, p);
  } else if (spline && n >= kFewestOpenSplinePoints) {
    OpenSpline(walker, p);
  } else if (!spline && n >= kFewestOpenPolynomialPoints) {
    OpenPolynomial(walker, p);
  } else if (!spline) {
    // Too few points for a cubic; the pieces between them still show the
    // surveyed line.
    return polyline.points;
  }
  return std::move(walker.Curve());
}

}  // namespace varn
