/*
 * Checks the item streams the contour emitter writes for the control (3), polynomial (1), spline
 * (2) and dynamic spline (4) methods, and the label gap, turn angle and basis table helpers. A
 * stream opens with a code 3 item holding the level and 1.0, or 2.0 for an index contour. Points
 * follow, coded 2 for traced points, 1 for curve points between them and 5 for a stretch left for
 * a label.
 */
#include <gtest/gtest.h>

#include <vector>

#include "contours/BasisTables.h"
#include "contours/ContourEmitter.h"
#include "contours/TurnAngle.h"

namespace varn {
namespace {

std::vector<ContourItem> Emit(const ContourStyle& style, double level,
                              const std::vector<PlanPoint>& points) {
  ContourEmitter emitter(style);
  // The items are copied into a vector so that tests can index and compare them.
  const auto items = emitter.Emit(level, points);
  return {items.begin(), items.end()};
}

std::vector<int> Codes(const std::vector<ContourItem>& items) {
  std::vector<int> codes;
  for (const ContourItem& item : items) codes.push_back(item.code);
  return codes;
}

ContourStyle Method(int method) {
  ContourStyle style;
  style.method = method;
  style.labelSpacing = 0;  // no index contours unless a test asks for them
  return style;
}

const std::vector<PlanPoint> kOpenFour = {{0, 0}, {10, 2}, {20, 0}, {30, 3}};
const std::vector<PlanPoint> kOpenFive = {{0, 0}, {10, 2}, {20, 0}, {30, 3}, {40, 0}};
const std::vector<PlanPoint> kClosedFour = {{0, 0}, {10, 0}, {5, 8}, {0, 0}};

TEST(EmitContour, ControlWritesTheTracedPointsAsSegmentEnds) {
  const auto items = Emit(Method(3), 12.5, kClosedFour);
  EXPECT_EQ(Codes(items), (std::vector<int>{3, 2, 2, 2, 2}));
  // An ordinary contour: the start item holds the level and 1.0. Control then writes the four
  // points unchanged, so items[3] is the apex at y 8 and items[4] the closing (0, 0).
  EXPECT_EQ(items[0].first, 12.5);
  EXPECT_EQ(items[0].second, 1.0);
  EXPECT_EQ(items[4].first, 0);
  EXPECT_EQ(items[3].second, 8);
}

TEST(EmitContour, ItemCountsOfShortContours) {
  const struct {
    int method;
    const std::vector<PlanPoint>& points;
    std::size_t items;
  } cases[] = {
      {1, kOpenFour, 14},   {2, kOpenFour, 0},    {4, kOpenFour, 0},
      {2, kOpenFive, 14},   {4, kOpenFive, 14},   {1, kClosedFour, 14},
      {2, kClosedFour, 14}, {4, kClosedFour, 14}, {3, kOpenFour, 5},
  };
  // Polynomial gives 1 start + 1 first point + 3 spans of 4 = 14 items. The splines emit nothing
  // for four open points and 14 for five. Control emits one item per point plus the start item.
  for (const auto& c : cases) {
    EXPECT_EQ(Emit(Method(c.method), 0, c.points).size(), c.items) << c.method;
  }
}

TEST(EmitContour, PolynomialPassesThroughEveryPointAndEndsAtTheLast) {
  const auto items = Emit(Method(1), 0, kOpenFour);
  // Each traced point lands on a code 2 item at index 1 + 4i, with three curve points before it.
  EXPECT_EQ(Codes(items), (std::vector<int>{3, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2}));
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(items[1 + 4 * i].first, kOpenFour[i].x);
    EXPECT_EQ(items[1 + 4 * i].second, kOpenFour[i].y);
  }
}

TEST(EmitContour, SplineOfFivePointsStopsShortOfTheLast) {
  const auto items = Emit(Method(2), 0, kOpenFive);
  EXPECT_EQ(items[1].first, 0);
  EXPECT_NE(items.back().first, 40);
}

// From six points on, the clamped end span closes the curve at the last
// traced point; the first two and last two spans keep four sub-steps.
TEST(EmitContour, SplinesOfSixPointsEndAtTheLast) {
  const std::vector<PlanPoint> six = {{0, 0}, {10, 2}, {20, 0}, {30, 3}, {40, 0}, {50, 4}};
  for (const int method : {2, 4}) {
    const auto items = Emit(Method(method), 0, six);
    // One start item, the first point and four spans of four sub-steps make 18 items.
    EXPECT_EQ(items.size(), 1u + 1 + 4 * 4) << method;
    EXPECT_EQ(items.back().first, 50) << method;
    EXPECT_EQ(items.back().second, 4) << method;
    EXPECT_EQ(items.back().code, ContourItem::SegmentEnd) << method;
  }
}

TEST(EmitContour, ClosedCurveEndsWithItsFirstPointAgain) {
  for (const int method : {1, 2, 4}) {
    const auto items = Emit(Method(method), 0, kClosedFour);
    // A closed curve ends with a curve point back on items[1], the first traced point.
    EXPECT_EQ(items.back().code, ContourItem::CurvePoint);
    EXPECT_EQ(items.back().first, items[1].first);
    EXPECT_EQ(items.back().second, items[1].second);
  }
}

TEST(EmitContour, EveryFourthLevelFromTheStartIsAnIndexContour) {
  ContourStyle style = Method(3);
  style.startLevel = 100;
  style.interval = 5;
  style.labelEvery = 4;
  style.labelSpacing = 100;
  // With a 5 m interval and a label step of 4, index levels come every 20 m from the start level
  // of 100: 100, 120 and 140.
  for (double level = 100; level <= 145; level += 5) {
    const bool index = level == 100 || level == 120 || level == 140;
    EXPECT_EQ(Emit(style, level, kOpenFour)[0].second, index ? 2.0 : 1.0) << level;
  }
  // A label step of 0 makes no level an index contour.
  style.labelEvery = 0;
  EXPECT_EQ(Emit(style, 100, kOpenFour)[0].second, 1.0);
}

TEST(EmitContour, DynamicSplineSpendsOneStepOnStraightSpans) {
  std::vector<PlanPoint> straight;
  for (int i = 0; i < 8; ++i) straight.push_back({10.0 * i, 0});
  // Start item, first point, two clamped spans, two straight ones of one
  // sub-step, two clamped spans.
  EXPECT_EQ(Emit(Method(4), 0, straight).size(), 1u + 1 + 4 + 4 + 1 + 1 + 4 + 4);
}

// With points 2.5 m apart, a spacing of 10 m and a label 4 m long (2
// characters of 2 mm), the stretch starts at the fourth curve point, 10 m
// along, and ends at the first point 4 m further on.
TEST(EmitContour, LabelStretchesOnIndexContours) {
  std::vector<PlanPoint> straight;
  for (int i = 0; i < 6; ++i) straight.push_back({10.0 * i, 0});
  ContourStyle style = Method(1);
  style.labelSpacing = 10;
  const auto codes = Codes(Emit(style, 50, straight));
  EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 12),
            (std::vector<int>{3, 2, 1, 1, 1, 5, 5, 5, 1, 2, 1, 1}));
  // With text size 0 the contour is still an index contour, but no stretch is left for a label.
  style.labelTextSize = 0;
  const auto unlabelled = Emit(style, 50, straight);
  EXPECT_EQ(unlabelled[0].second, 2.0);
  for (const ContourItem& item : unlabelled) EXPECT_NE(item.code, ContourItem::LabelStretch);
}

TEST(LabelGap, CharactersTimesTextSize) {
  const struct {
    int method;
    double level;
    double gap;
  } cases[] = {
      {1, 1234.5, 6}, {4, 1234.5, 6}, {1, -12, 3}, {4, -12, 1},  {2, 99, 2},
      {2, 100, 3},    {4, 9.5, 3},    {4, 10, 2},  {1, -0.5, 5},
  };
  // The gap is a character count times the text size, so 12 at size 2.5 gives 2 x 2.5 = 5. The
  // count depends on method as well as level: -12 counts 3 for method 1 but 1 for method 4.
  for (const auto& c : cases) EXPECT_EQ(LabelGap(c.method, c.level, 1), c.gap) << c.level;
  EXPECT_EQ(LabelGap(1, 12, 2.5), 5);
}

TEST(TurnAngle, DegreesFromTheNextLegRoundToThePreviousOne) {
  const struct {
    PlanPoint a, c;
    double angle;
    int steps;
  } cases[] = {
      {{0, -10}, {0, 10}, 180, 1},
      {{-10, 0}, {10, 0}, 180, 1},  // a zero y difference counts as a tiny one
      {{0, -10}, {10, 0}, 270, 4},
      {{0, -10}, {-10, 0}, 90, 4},
      {{0, -10}, {5, 5}, 225, 4},
      {{0, -10}, {1, -10}, 354.28940686250036, 6},
      {{0, -10}, {-3, -10}, 16.69924423399362, 6},
      {{0, -10}, {-10, -10}, 45, 5},
  };
  // The angle is taken at the middle point, from the leg to c round to the leg to a. A straight
  // line gives 180 and one sub-step, right angles give four, and sharper or shallower turns give
  // five or six.
  for (const auto& c : cases) {
    EXPECT_NEAR(TurnAngle(c.a, {0, 0}, c.c), c.angle, 0.001);
    EXPECT_EQ(SubStepsForTurn(TurnAngle(c.a, {0, 0}, c.c)), c.steps);
  }
}

TEST(BasisTables, KeepTheRoundedThird) {
  const BasisTables spline = MakeBasisTables(2);
  // The tables hold the third rounded to 0.333333, so exact equality with that value holds.
  EXPECT_EQ(spline.interior.weight[2][3], (1 + 0.333333) / 2);
  EXPECT_EQ(spline.secondLast.weight[1][3], 1.0 / 6);
  EXPECT_EQ(spline.end.weight[3][3], 1);
  EXPECT_EQ(spline.uniform[6].steps, 6);
  const BasisTables polynomial = MakeBasisTables(1);
  EXPECT_EQ(polynomial.interior.weight[2][3], 1);  // u = 1 is the third node
  EXPECT_EQ(polynomial.start.weight[1][3], 1);
}

}  // namespace
}  // namespace varn
