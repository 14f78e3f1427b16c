#pragma once
// Many short segments in few colours go to the canvas in batches: one call
// per run of segments that share a colour, in the order they were added, so
// the picture is the one that drawing them one by one would give.

#include <vector>

#include "canvas/Canvas.h"

namespace varn {

class SegmentBatch {
 public:
  explicit SegmentBatch(Canvas& canvas) : canvas_(canvas) {}
  ~SegmentBatch() { Flush(); }
  SegmentBatch(const SegmentBatch&) = delete;
  SegmentBatch& operator=(const SegmentBatch&) = delete;

  void Add(Colour colour, PixelPoint from, PixelPoint to) {
    if (colour != colour_) Flush();
    colour_ = colour;
    segments_.push_back({from, to});
  }

  // Draws what has been gathered with a solid one-pixel pen in its colour.
  void Flush() {
    if (segments_.empty()) return;
    canvas_.SetPen(colour_, 1, PenStyle::Solid, MixMode::Copy);
    canvas_.Lines(segments_);
    segments_.clear();
  }

 private:
  Canvas& canvas_;
  Colour colour_ = 0;
  std::vector<PixelSegment> segments_;
};

}  // namespace varn
