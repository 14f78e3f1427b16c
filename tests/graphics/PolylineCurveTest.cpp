#include "graphics/PolylineCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace varn {
namespace {

using Points = std::vector<WorldPoint>;

PolylineElement Polyline(Points points, int type, int degree) {
  return {.points = std::move(points), .curveType = type, .degree = degree};
}

// A zigzag, so every kind of curve differs from the polygon.
Points Zigzag(int n) {
  Points p;
  for (int i = 0; i < n; ++i) p.push_back({2.0 + 3 * i, i % 2 == 0 ? 2.0 : 10.0});
  return p;
}

void ExpectNear(const WorldPoint& a, const WorldPoint& b) {
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.x, b.x, 1e-9);
}

constexpr int kSpline = PolylineElement::kSpline;
constexpr int kPolynomial = PolylineElement::kPolynomial;

struct CountCase {
  int type;
  int n;
  int degree;
  std::size_t points;  // including the starting point
};

// Open splines of n >= 6 points have n - 2 spans, of 5 points 3; open
// polynomials n - 1; closed curves one per side and the closing point; a
// degree above 6 is drawn with 6 points per span.
TEST(PolylineCurve, HasItsSpansTimesTheDegreePoints) {
  const CountCase cases[] = {
      {kSpline, 6, 4, 1 + 4 * 4}, {kSpline, 8, 3, 1 + 6 * 3},     {kSpline, 5, 2, 1 + 3 * 2},
      {kSpline, 7, 9, 1 + 5 * 6}, {kPolynomial, 4, 5, 1 + 3 * 5}, {kPolynomial, 7, 2, 1 + 6 * 2},
  };
  for (const CountCase& c : cases) {
    EXPECT_EQ(PolylineCurve(Polyline(Zigzag(c.n), c.type, c.degree)).size(), c.points)
        << "type " << c.type << " n " << c.n << " degree " << c.degree;
  }
}

TEST(PolylineCurve, OpenCurvesRunFromTheFirstToTheLastPoint) {
  for (const int type : {kSpline, kPolynomial}) {
    for (const int degree : {2, 3, 5, 6}) {
      const Points p = Zigzag(7);
      const Points curve = PolylineCurve(Polyline(p, type, degree));
      ASSERT_FALSE(curve.empty());
      ExpectNear(curve.front(), p.front());
      ExpectNear(curve.back(), p.back());
    }
  }
}

TEST(PolylineCurve, PolynomialPassesThroughEveryPoint) {
  const Points p = Zigzag(6);
  for (const int degree : {2, 3, 4}) {
    const Points curve = PolylineCurve(Polyline(p, kPolynomial, degree));
    for (std::size_t k = 0; k < p.size(); ++k) {
      ExpectNear(curve[k * static_cast<std::size_t>(degree)], p[k]);
    }
  }
}

TEST(PolylineCurve, SplineCutsTheCorners) {
  const Points p = Zigzag(6);
  const Points curve = PolylineCurve(Polyline(p, kSpline, 4));
  for (std::size_t k = 1; k + 1 < p.size(); ++k) {
    for (const WorldPoint& c : curve) EXPECT_GT(std::hypot(c.x - p[k].x, c.y - p[k].y), 0.5);
  }
}

// Weights that sum to one keep evenly spaced points on a line evenly spaced.
TEST(PolylineCurve, AStraightPolynomialStaysEvenlySpaced) {
  const Points p = {{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 8}};
  const Points curve = PolylineCurve(Polyline(p, kPolynomial, 4));
  for (std::size_t i = 0; i < curve.size(); ++i) {
    ExpectNear(curve[i], {0.25 * static_cast<double>(i), 0.5 * static_cast<double>(i)});
  }
}

TEST(PolylineCurve, ClosedCurveEndsOnItsFirstComputedPoint) {
  const Points p = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0.00005, -0.00005}};
  for (const int type : {kSpline, kPolynomial}) {
    const Points curve = PolylineCurve(Polyline(p, type, 3));
    ASSERT_EQ(curve.size(), 4u * 3 + 1);
    EXPECT_EQ(curve.front(), curve.back());
  }
  // The end of the first uniform span: no weight on P1, and the rounded
  // third in the weight of P3.
  const double w3 = (1 + 0.333333) / 2;
  const double w4 = 1.0 / 6;
  const double w2 = 1 - w3 - w4;
  const Points spline = PolylineCurve(Polyline(p, kSpline, 3));
  ExpectNear(spline[2], {10 * (w2 + w3), 10 * (w3 + w4)});
}

TEST(PolylineCurve, TooShortOrStraightPolylines) {
  EXPECT_TRUE(PolylineCurve(Polyline(Zigzag(4), kSpline, 4)).empty());
  EXPECT_EQ(PolylineCurve(Polyline(Zigzag(3), kPolynomial, 4)), Zigzag(3));
  EXPECT_FALSE(IsCurved(Polyline(Zigzag(6), PolylineElement::kStraight, 4)));
  EXPECT_FALSE(IsCurved(Polyline(Zigzag(6), kSpline, 1)));
  EXPECT_FALSE(IsCurved(Polyline(Zigzag(6), 7, 4)));
  EXPECT_TRUE(PolylineCurve(Polyline({}, kSpline, 4)).empty());
}

}  // namespace
}  // namespace varn
