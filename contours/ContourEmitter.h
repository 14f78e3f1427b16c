#pragma once
// Turns one traced contour into the items of its contour-file record: the
// start item with the level, then the curve of the run's method with the
// label stretches of index contours.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "contours/BasisTables.h"
#include "contours/ContourFile.h"
#include "contours/ContourSink.h"
#include "contours/LabelStretch.h"

namespace varn {

// What a run's contours are made with.
struct ContourStyle {
  std::int32_t method = 3;  // 1 polynomial, 2 spline, 3 control, 4 dynamic spline
  double startLevel = 0;
  double interval = 1;
  double labelSpacing = 100;
  std::int32_t labelEvery = 1;
  double labelTextSize = 2;  // 0 or less: no label stretches
};

class ContourEmitter {
 public:
  explicit ContourEmitter(const ContourStyle& style);

  // The record's items for a contour of at least four points; empty when the
  // method writes nothing for it (open contours of fewer than five points
  // under the spline methods). Valid until the next call.
  std::span<const ContourItem> Emit(double level, std::span<const PlanPoint> points);

 private:
  bool IsIndex(double level) const;
  PlanPoint Evaluate(const BasisTable& table, int c) const;
  // Writes the span of the current window; `labelled` is the method's
  // position rule.
  void Span(const BasisTable& table, bool labelled);
  void Add(std::uint8_t code, PlanPoint point);

  ContourStyle style_;
  BasisTables tables_;
  std::vector<ContourItem> items_;
  std::array<PlanPoint, 4> window_{};
  LabelStretch label_{0, 0};
  bool labels_ = false;  // the contour is an index contour and labels are on
};

}  // namespace varn
