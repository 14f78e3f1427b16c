/*
 * Builds the item list of one contour record: a start item carrying the level and the index flag,
 * then the contour's points. The control method writes the traced points as they are; the curve
 * methods compute points span by span from a window of four traced points and the basis tables.
 * WalkSpans chooses each span's window and role, Span evaluates the table's columns, and
 * LabelStretch sets the code of each point so that index contours leave gaps for their labels. The
 * list is reused, so each call's result replaces the last one.
 */
#include "contours/ContourEmitter.h"

#include <cmath>

#include "base/Numbers.h"
#include "contours/CurveSpans.h"
#include "contours/TurnAngle.h"

namespace varn {
namespace {

constexpr int kPolynomial = 1;
constexpr int kControl = 3;
constexpr int kDynamicSpline = 4;
// Open contours shorter than this have no room for the spline's clamped ends.
constexpr std::size_t kShortestOpenSpline = 5;

std::uint8_t CodeAt(int c) {
  return c == kSubSteps ? ContourItem::SegmentEnd : ContourItem::CurvePoint;
}

}  // namespace

ContourEmitter::ContourEmitter(const ContourStyle& style)
    : style_(style), tables_(MakeBasisTables(style.method)) {}

bool ContourEmitter::IsIndex(double level) const {
  // With no label spacing or no index step, no contour is an index contour.
  if (!(style_.labelSpacing > 0 && style_.labelEvery > 0)) return false;
  // A contour is an index contour when its number of intervals from the start level is a multiple
  // of labelEvery. For example, with start 100, interval 5 and every 4, level 120 is 4 intervals
  // away and is an index contour; level 115 is not.
  const double k = RoundHalfEven(std::fabs(level - style_.startLevel) / style_.interval);
  return std::fmod(k, style_.labelEvery) == 0;
}

std::span<const ContourItem> ContourEmitter::Emit(double level, std::span<const PlanPoint> points) {
  items_.clear();
  const PlanPoint first = points.front();
  const PlanPoint last = points.back();
  // Only open contours can be too short for the spline's clamped ends; closed ones use interior
  // spans throughout.
  const bool closed = EndsMeet(first.x, first.y, last.x, last.y);
  if (style_.method != kControl && style_.method != kPolynomial && !closed &&
      points.size() < kShortestOpenSpline) {
    return {};
  }
  const bool index = IsIndex(level);
  // The start item's second value is 2 for an index contour and 1 otherwise.
  items_.push_back({ContourItem::ContourStart, level, index ? 2.0 : 1.0});
  labels_ = index && style_.labelTextSize > 0;
  label_ = LabelStretch(style_.labelSpacing, LabelGap(style_.method, level, style_.labelTextSize));
  if (style_.method == kControl) {
    // The control method writes each traced point as a segment end, with no computed curve.
    for (const PlanPoint& p : points) Add(ContourItem::SegmentEnd, p);
    return items_;
  }
  const CurveForm form = closed                           ? CurveForm::Closed
                         : style_.method == kPolynomial ? CurveForm::OpenPolynomial
                                                        : CurveForm::OpenSpline;
  if (!closed) {
    // An open contour's first item is its first traced point, and label spacing is measured from
    // it.
    Add(ContourItem::SegmentEnd, points[0]);
    label_.Restart(points[0]);
  }
  // The dynamic spline labels anywhere, and gives each span between the
  // clamped ends of an open contour as many sub-steps as the polyline's turn
  // at its start asks for.
  const bool dynamic = style_.method == kDynamicSpline;
  WalkSpans(form, points.size(), [&](const CurveSpan& span) {
    for (std::size_t j = 0; j < 4; ++j) window_[j] = points[span.points[j]];
    const BasisTable* table = &TableOf(tables_, span.role);
    if (dynamic && !closed && span.role == SpanRole::Interior) {
      // The uniform table is chosen by SubStepsForTurn of the turn through the window's last three
      // points.
      table = &tables_.uniform[static_cast<std::size_t>(
          SubStepsForTurn(TurnAngle(window_[1], window_[2], window_[3])))];
    }
    // A closed contour has no traced first item, so label spacing restarts at its first computed
    // point, column 1 of the interior table.
    if (closed && span.number == 0) label_.Restart(Evaluate(tables_.interior, 1));
    Span(*table, dynamic || span.inner);
  });
  // A closed contour comes back to its first computed point.
  if (closed) items_.push_back({ContourItem::CurvePoint, items_[1].first, items_[1].second});
  return items_;
}

PlanPoint ContourEmitter::Evaluate(const BasisTable& table, int c) const {
  const auto column = static_cast<std::size_t>(c - 1);
  const auto& w = table.weight;
  // Each coordinate is the sum of the four window points weighted by column c - 1 of the table.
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

void ContourEmitter::Add(std::uint8_t code, PlanPoint point) {
  items_.push_back({code, point.x, point.y});
}

}  // namespace varn
