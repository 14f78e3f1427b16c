#pragma once
// The sink of a contour run: each contour is smoothed by the run's method and
// appended to the contour file at once, so nothing of earlier levels is kept.

#include "contours/ContourEmitter.h"
#include "contours/ContourFileWriter.h"
#include "contours/ContourSink.h"

namespace varn {

class ContourFileSink : public ContourSink {
 public:
  ContourFileSink(const ContourStyle& style, ContourFileWriter& writer)
      : emitter_(style), writer_(writer) {}

  void Contour(double level, std::span<const PlanPoint> points) override;

  // Records written so far, the parameter record not counted.
  int Records() const { return records_; }

 private:
  ContourEmitter emitter_;
  ContourFileWriter& writer_;
  int records_ = 0;
};

}  // namespace varn
