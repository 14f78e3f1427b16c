#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "terrain/ElevationSpans.h"

namespace varn {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr float kFloatInfinity = std::numeric_limits<float>::infinity();

std::vector<std::int32_t> ByTestingEvery(const ElevationSpans& spans, double level) {
  std::vector<std::int32_t> holding;
  for (int t = 1; t <= spans.Count(); ++t) {
    if (spans.Span(t).Holds(level)) holding.push_back(t);
  }
  return holding;
}

// Every level from below the lowest span to above the highest, on span ends,
// just off them and between them.
void ExpectHoldingAsTestingEvery(const ElevationSpans& spans) {
  std::vector<std::int32_t> holding;
  for (double level = -12; level <= 130; level += 0.125) {
    for (const double z : {level, std::nextafter(level, -kInfinity), level + 0.01}) {
      spans.Holding(z, holding);
      ASSERT_EQ(holding, ByTestingEvery(spans, z)) << z;
    }
  }
  spans.Holding(std::nan(""), holding);
  EXPECT_TRUE(holding.empty());
}

ElevationSpans Mixed() {
  std::vector<ElevationSpan> table;
  for (int i = 0; i < 300; ++i) {
    const double low = 100 + 8 * std::sin(i * 0.37);
    table.push_back(ElevationSpan::Enclosing(low, low + 0.25 * (i % 5)));
  }
  table[10] = ElevationSpan::Empty();
  table[20] = ElevationSpan::Enclosing(-10, 120);           // tall
  table[30] = ElevationSpan::Enclosing(-kInfinity, 101.5);  // unbounded
  table[40] = ElevationSpan::Enclosing(99, kInfinity);
  table[50] = ElevationSpan::Enclosing(100.5, 100.5);  // flat: holds nothing
  ElevationSpans spans;
  spans.Assign(table);
  return spans;
}

TEST(ElevationSpans, HoldingGivesWhatTestingEverySpanGives) {
  ExpectHoldingAsTestingEvery(Mixed());
  ExpectHoldingAsTestingEvery(ElevationSpans());
}

// Changes are looked at loose until so many pile up that the spans are filed
// again; before and after, nothing is missed.
TEST(ElevationSpans, FollowsChangesAndAdditions) {
  ElevationSpans spans = Mixed();
  spans.Set(5, ElevationSpan::Enclosing(0, 1));
  spans.Set(6, ElevationSpan::Empty());
  spans.Set(10, ElevationSpan::Enclosing(110, 111));
  spans.Set(301, ElevationSpan::Enclosing(95.5, 96));
  EXPECT_EQ(spans.Count(), 301);
  ExpectHoldingAsTestingEvery(spans);
  for (int round = 0; round < 2000; ++round) {
    const int t = 1 + round % 301;
    const double low = 90 + (round * 7) % 30;
    spans.Set(t, ElevationSpan::Enclosing(low, low + (round % 3)));
  }
  ExpectHoldingAsTestingEvery(spans);
}

// The filing is made by whichever level asks first; levels asked from
// several threads at once, as the contour tracers do, all get the whole answer.
TEST(ElevationSpans, FiledOnceForLevelsAskedTogether) {
  const ElevationSpans spans = Mixed();
  std::vector<std::vector<std::int32_t>> got(4);
  {
    std::vector<std::jthread> tracers;
    for (auto& out : got) tracers.emplace_back([&spans, &out] { spans.Holding(100.3, out); });
  }
  for (const auto& out : got) EXPECT_EQ(out, ByTestingEvery(spans, 100.3));
}

// A copy of spans that were filed and changed since files its own.
TEST(ElevationSpans, CopiesAnswerAsTheOriginal) {
  ElevationSpans spans = Mixed();
  std::vector<std::int32_t> holding;
  spans.Holding(101, holding);
  spans.Set(7, ElevationSpan::Enclosing(100.9, 101.2));
  const ElevationSpans copy = spans;
  ExpectHoldingAsTestingEvery(copy);
  ElevationSpans assigned;
  assigned = spans;
  ExpectHoldingAsTestingEvery(assigned);
}

TEST(ElevationSpan, EnclosesTheExactSpanInSinglePrecision) {
  for (const auto& [low, high] :
       {std::pair{100.1, 100.2}, std::pair{-0.3, 1e-30}, std::pair{1e300, 1e301},
        std::pair{-1e300, -1e299}, std::pair{-kInfinity, kInfinity}, std::pair{2.5, 2.5},
        // next to zero and among the subnormal floats, where stepping to the
        // next float crosses zero or the smallest float
        std::pair{-1e-50, 1e-50}, std::pair{1e-50, 2e-50}, std::pair{-2e-50, -1e-50},
        std::pair{-1e-45, 1e-45}, std::pair{-3e-39, 3e-39}, std::pair{-100.1, -0.3},
        std::pair{-3.4e38, 3.4e38}}) {
    const ElevationSpan span = ElevationSpan::Enclosing(low, high);
    EXPECT_LE(span.low, low) << low;
    EXPECT_GE(span.high, high) << high;
    // and is the closest float that does.
    EXPECT_GT(std::nextafter(span.low, kFloatInfinity), low) << low;
    EXPECT_LT(std::nextafter(span.high, -kFloatInfinity), high) << high;
  }
  EXPECT_EQ(ElevationSpan::Enclosing(2.5, 2.5), (ElevationSpan{2.5f, 2.5f}));
  EXPECT_EQ(ElevationSpan::Enclosing(3, 2), ElevationSpan::Empty());
  EXPECT_EQ(ElevationSpan::Enclosing(std::nan(""), 2), ElevationSpan::Empty());
  EXPECT_FALSE(ElevationSpan::Empty().Holds(0));
}

// Elevations as a survey gives them, and every magnitude of both signs: the
// span of one elevation is the nearest float on each side, as the library's
// stepping gives it.
TEST(ElevationSpan, OneElevationAsTheLibraryStepsIt) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> survey(-500.0, 4000.0);
  std::uniform_real_distribution<double> exponent(-60.0, 40.0);
  for (int i = 0; i < 200000; ++i) {
    double z = survey(random);
    if (i % 2 == 1) z = std::copysign(std::pow(10.0, exponent(random)), z);
    const auto f = static_cast<float>(z);
    const float low = f > z ? std::nextafter(f, -kFloatInfinity) : f;
    const float high = f < z ? std::nextafter(f, kFloatInfinity) : f;
    ASSERT_EQ(ElevationSpan::Enclosing(z, z), (ElevationSpan{low, high})) << z;
  }
}

}  // namespace
}  // namespace varn
