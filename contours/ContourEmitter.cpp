#include "contours/ContourEmitter.h"

#include <cmath>

#include "base/Numbers.h"
#include "contours/TurnAngle.h"

namespace varn {
namespace {

constexpr int kPolynomial = 1;
constexpr int kControl = 3;
constexpr int kDynamicSpline = 4;
constexpr double kSamePoint = 0.0001;
// Open contours shorter than this have no room for the spline's clamped ends.
constexpr std::size_t kShortestOpenSpline = 5;

std::uint8_t CodeAt(int c) {
  return c == kSubSteps ? ContourItem::SegmentEnd : ContourItem::CurvePoint;
}

}  // namespace

ContourEmitter::ContourEmitter(const ContourStyle& style)
    : style_(style), tables_(MakeBasisTables(style.method)) {}

bool ContourEmitter::IsIndex(double level) const {
  if (!(style_.labelSpacing > 0 && style_.labelEvery > 0)) return false;
  const double k = RoundHalfEven(std::fabs(level - style_.startLevel) / style_.interval);
  return std::fmod(k, style_.labelEvery) == 0;
}

std::span<const ContourItem> ContourEmitter::Emit(double level, std::span<const PlanPoint> points) {
  items_.clear();
  const PlanPoint first = points.front();
  const PlanPoint last = points.back();
  const bool closed =
      std::fabs(first.x - last.x) < kSamePoint && std::fabs(first.y - last.y) < kSamePoint;
  if (style_.method != kControl && style_.method != kPolynomial && !closed &&
      points.size() < kShortestOpenSpline) {
    return {};
  }
  const bool index = IsIndex(level);
  items_.push_back({ContourItem::ContourStart, level, index ? 2.0 : 1.0});
  labels_ = index && style_.labelTextSize > 0;
  label_ = LabelStretch(style_.labelSpacing, LabelGap(style_.method, level, style_.labelTextSize));
  if (style_.method == kControl) {
    Control(points);
  } else if (closed) {
    Closed(points, style_.method == kDynamicSpline);
  } else if (style_.method == kPolynomial) {
    OpenPolynomial(points);
  } else {
    OpenSpline(points);
  }
  return items_;
}

void ContourEmitter::Control(std::span<const PlanPoint> points) {
  for (const PlanPoint& p : points) items_.push_back({ContourItem::SegmentEnd, p.x, p.y});
}

// The last traced point repeats the first, so the window wraps round after
// the second-last one.
void ContourEmitter::Closed(std::span<const PlanPoint> points, bool anyPosition) {
  const std::size_t distinct = points.size() - 1;
  for (std::size_t i = 0; i < distinct; ++i) {
    for (std::size_t j = 0; j < 4; ++j) window_[j] = points[(i + j) % distinct];
    if (i == 0) label_.Restart(Evaluate(tables_.interior, 1));
    Span(tables_.interior, anyPosition || i + 1 < points.size() - 2);
  }
  const ContourItem& firstComputed = items_[1];
  items_.push_back({ContourItem::CurvePoint, firstComputed.first, firstComputed.second});
}

void ContourEmitter::OpenPolynomial(std::span<const PlanPoint> points) {
  const std::size_t n = points.size();
  Add(ContourItem::SegmentEnd, points[0]);
  label_.Restart(points[0]);
  for (std::size_t j = 0; j < 4; ++j) window_[j] = points[j];
  Span(tables_.start, true);
  Span(tables_.interior, true);
  Shift();
  for (std::size_t j = 5; j <= n - 1; ++j) {
    window_[3] = points[j - 1];
    Span(tables_.interior, j < n - 2);
    Shift();
  }
  window_[3] = points[n - 1];
  Span(tables_.interior, false);
  if (n > 4) Span(tables_.end, false);
}

// The dynamic spline gives each span between the clamped ends as many
// sub-steps as the polyline's turn at its start asks for, and labels
// anywhere.
void ContourEmitter::OpenSpline(std::span<const PlanPoint> points) {
  const std::size_t n = points.size();
  const bool dynamic = style_.method == kDynamicSpline;
  Add(ContourItem::SegmentEnd, points[0]);
  label_.Restart(points[0]);
  for (std::size_t j = 0; j < 4; ++j) window_[j] = points[j];
  Span(tables_.start, true);
  Shift();
  window_[3] = points[4];
  Span(tables_.second, true);
  Shift();
  for (std::size_t j = 6; j <= n - 1; ++j) {
    const BasisTable& table =
        dynamic ? tables_.uniform[static_cast<std::size_t>(
                      SubStepsForTurn(TurnAngle(points[j - 3], points[j - 2], points[j - 1])))]
                : tables_.interior;
    window_[3] = points[j - 1];
    Span(table, dynamic || j < n - 2);
    Shift();
  }
  window_[3] = points[n - 2];
  Span(tables_.secondLast, dynamic);
  Shift();
  window_[3] = points[n - 1];
  if (n > 5) Span(tables_.end, dynamic);
}

PlanPoint ContourEmitter::Evaluate(const BasisTable& table, int c) const {
  const auto column = static_cast<std::size_t>(c - 1);
  const auto& w = table.weight;
  return {w[0][column] * window_[0].x + w[1][column] * window_[1].x + w[2][column] * window_[2].x +
              w[3][column] * window_[3].x,
          w[0][column] * window_[0].y + w[1][column] * window_[1].y + w[2][column] * window_[2].y +
              w[3][column] * window_[3].y};
}

void ContourEmitter::Span(const BasisTable& table, bool labelled) {
  for (int c = 1; c <= table.steps; ++c) {
    const PlanPoint point = Evaluate(table, c);
    Add(label_.Code(point, CodeAt(c), labels_ && labelled), point);
  }
}

void ContourEmitter::Shift() {
  window_[0] = window_[1];
  window_[1] = window_[2];
  window_[2] = window_[3];
}

void ContourEmitter::Add(std::uint8_t code, PlanPoint point) {
  items_.push_back({code, point.x, point.y});
}

}  // namespace varn
