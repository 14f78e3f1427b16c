/*
 * Writes each emitted contour as one record; a contour yielding no items is neither written nor
 * counted.
 */
#include "contours/ContourFileSink.h"

namespace varn {

void ContourFileSink::Contour(double level, std::span<const PlanPoint> points) {
  const std::span<const ContourItem> items = emitter_.Emit(level, points);
  if (items.empty()) return;
  writer_.WriteRecord(items);
  ++records_;
}

}  // namespace varn
