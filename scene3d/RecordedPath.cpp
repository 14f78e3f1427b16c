/*
 * Keeps the camera of each drawn frame while recording, and tracks where a replay starts and
 * stops. BeginReplay ends recording, and StoppedAt or Finished turn it back on.
 */
#include "scene3d/RecordedPath.h"

namespace varn {

void RecordedPath::StartRecording() {
  count_ = 0;
  position_ = 0;
  recording_ = true;
}

void RecordedPath::Record(const Camera3d& c) {
  if (!recording_) return;
  ++count_;
  // Frames past the 999th are counted but not kept, so Count can exceed LastFrame.
  if (count_ > kMaxFrames) return;
  frames_[static_cast<std::size_t>(count_ - 1)] = {
      static_cast<float>(c.eyeX), static_cast<float>(c.eyeY),    static_cast<float>(c.eyeZ),
      static_cast<float>(c.targetX), static_cast<float>(c.targetY), static_cast<float>(c.targetZ)};
}

std::optional<int> RecordedPath::BeginReplay() {
  recording_ = false;
  stopRequested_ = false;
  // A path never replayed starts at frame 1.
  if (count_ > 0 && position_ == 0) position_ = 1;
  if (count_ == 0) {
    recording_ = true;
    return std::nullopt;
  }
  return position_;
}

void RecordedPath::Apply(int frame, Camera3d& c) const {
  // Frames are numbered from 1, so `frame` must lie in 1..LastFrame.
  const Frame& f = frames_[static_cast<std::size_t>(frame - 1)];
  c.eyeX = f.eyeX;
  c.eyeY = f.eyeY;
  c.eyeZ = f.eyeZ;
  c.targetX = f.targetX;
  c.targetY = f.targetY;
  c.targetZ = f.targetZ;
}

void RecordedPath::StoppedAt(int frame) {
  position_ = frame;
  recording_ = true;
  stopRequested_ = false;
}

}  // namespace varn
