#include "graphics/PolylineCurve.h"

#include <algorithm>
#include <span>

#include "contours/BasisTables.h"
#include "contours/CurveSpans.h"

namespace varn {
namespace {

constexpr std::size_t kFewestOpenSplinePoints = 5;
constexpr std::size_t kFewestOpenPolynomialPoints = 4;

// The points the spans of `form` compute, in order.
std::vector<WorldPoint> Curve(std::span<const WorldPoint> p, CurveForm form,
                              const BasisTables& tables) {
  std::vector<WorldPoint> curve;
  WalkSpans(form, p.size(), [&](const CurveSpan& span) {
    const BasisTable& table = TableOf(tables, span.role);
    for (std::size_t c = 0; c < static_cast<std::size_t>(table.steps); ++c) {
      WorldPoint q{0, 0};
      for (std::size_t j = 0; j < 4; ++j) {
        q.x += table.weight[j][c] * p[span.points[j]].x;
        q.y += table.weight[j][c] * p[span.points[j]].y;
      }
      curve.push_back(q);
    }
  });
  return curve;
}

}  // namespace

bool IsCurved(const PolylineElement& polyline) {
  const int type = polyline.curveType;
  return (type == PolylineElement::kSpline || type == PolylineElement::kPolynomial) &&
         polyline.degree >= 2;
}

std::vector<WorldPoint> PolylineCurve(const PolylineElement& polyline) {
  const std::span<const WorldPoint> p = polyline.points;
  if (!IsCurved(polyline) || p.empty()) return {};
  const bool spline = polyline.curveType == PolylineElement::kSpline;
  // The contours' method numbers: 2 B-spline, 1 polynomial.
  const BasisTables tables =
      MakeBasisTables(spline ? 2 : 1, std::min(polyline.degree, kMostCurveSteps));
  if (EndsMeet(p.front().x, p.front().y, p.back().x, p.back().y)) {
    // Round the polygon and back to the first computed point.
    std::vector<WorldPoint> curve = Curve(p, CurveForm::Closed, tables);
    if (!curve.empty()) curve.push_back(curve.front());
    return curve;
  }
  if (spline && p.size() < kFewestOpenSplinePoints) return {};
  // Too few points for a cubic; the pieces between them still show the
  // surveyed line.
  if (!spline && p.size() < kFewestOpenPolynomialPoints) return polyline.points;
  std::vector<WorldPoint> curve{p.front()};
  const std::vector<WorldPoint> spans =
      Curve(p, spline ? CurveForm::OpenSpline : CurveForm::OpenPolynomial, tables);
  curve.insert(curve.end(), spans.begin(), spans.end());
  return curve;
}

}  // namespace varn
