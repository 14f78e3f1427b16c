/*
 * WalkSpans picks one walker per form. Each walker moves a four-index Window along the polyline
 * and calls Span, which hands visit the window's indices with a role, the inner flag and a running
 * number from 0.
 */
#include "contours/CurveSpans.h"

#include <algorithm>

namespace varn {
namespace {

// The moving window: a point comes in at the end; the one shifted out last
// stays in the end slot until the next comes in.
class Window {
 public:
  explicit Window(const std::function<void(const CurveSpan&)>& visit) : visit_(visit) {}

  // Four points from `first` on, round a polygon of `corners` points.
  void Fill(std::size_t first, std::size_t corners) {
    for (std::size_t j = 0; j < 4; ++j) points_[j] = (first + j) % corners;
  }
  void Load(std::size_t point) { points_[3] = point; }
  void Shift() { std::shift_left(points_.begin(), points_.end(), 1); }
  void Span(SpanRole role, bool inner) { visit_({points_, role, inner, number_++}); }

 private:
  const std::function<void(const CurveSpan&)>& visit_;
  std::array<std::size_t, 4> points_{};
  std::size_t number_ = 0;
};

// Spans go round the m = count - 1 distinct points, with indices wrapping modulo m; the guard in
// WalkSpans keeps m above 0. With count 5 there are four spans, inner for i = 0 and 1.
void Closed(Window& w, std::size_t count) {
  const std::size_t m = count - 1;
  for (std::size_t i = 0; i < m; ++i) {
    w.Fill(i, m);
    w.Span(SpanRole::Interior, i + 2 < m);
  }
}

// For n = 6 the spans are Start [0,1,2,3], Second [1,2,3,4], SecondLast [2,3,4,4] and End
// [3,4,4,5]; at n = 5 no End span follows.
void OpenSpline(Window& w, std::size_t n) {
  w.Fill(0, n);
  w.Span(SpanRole::Start, true);
  w.Shift();
  w.Load(4);
  w.Span(SpanRole::Second, true);
  w.Shift();
  for (std::size_t k = 5; k + 1 < n; ++k) {
    w.Load(k);
    w.Span(SpanRole::Interior, k + 3 < n);
    w.Shift();
  }
  w.Load(n - 2);
  w.Span(SpanRole::SecondLast, false);
  w.Shift();
  w.Load(n - 1);
  if (n > 5) w.Span(SpanRole::End, false);
}

// The first window serves both Start and an Interior span. For n = 5 the spans are Start and
// Interior on [0,1,2,3], then Interior and End on [1,2,3,4].
void OpenPolynomial(Window& w, std::size_t n) {
  w.Fill(0, n);
  w.Span(SpanRole::Start, true);
  w.Span(SpanRole::Interior, true);
  w.Shift();
  for (std::size_t k = 4; k + 1 < n; ++k) {
    w.Load(k);
    w.Span(SpanRole::Interior, k + 3 < n);
    w.Shift();
  }
  w.Load(n - 1);
  w.Span(SpanRole::Interior, false);
  if (n > 4) w.Span(SpanRole::End, false);
}

}  // namespace

// Interior, and any value not listed, takes the interior table.
const BasisTable& TableOf(const BasisTables& tables, SpanRole role) {
  switch (role) {
    case SpanRole::Start:
      return tables.start;
    case SpanRole::Second:
      return tables.second;
    case SpanRole::SecondLast:
      return tables.secondLast;
    case SpanRole::End:
      return tables.end;
    case SpanRole::Interior:
      break;
  }
  return tables.interior;
}

void WalkSpans(CurveForm form, std::size_t count,
               const std::function<void(const CurveSpan&)>& visit) {
  Window window(visit);
  switch (form) {
    case CurveForm::Closed:
      if (count > 1) Closed(window, count);
      break;
    case CurveForm::OpenSpline:
      if (count >= 5) OpenSpline(window, count);
      break;
    case CurveForm::OpenPolynomial:
      if (count >= 4) OpenPolynomial(window, count);
      break;
  }
}

}  // namespace varn
