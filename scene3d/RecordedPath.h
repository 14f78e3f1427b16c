#pragma once
// A camera path recorded from the frames drawn, and where its replay stands.

#include <array>
#include <optional>

#include "scene3d/Camera3d.h"

namespace varn {

class RecordedPath {
 public:
  static constexpr int kMaxFrames = 999;

  struct Frame {
    float eyeX = 0, eyeY = 0, eyeZ = 0, targetX = 0, targetY = 0, targetZ = 0;
  };

  // "Animasyon Kayıt": forget the path and record every frame from now on.
  void StartRecording();
  // A frame that moved the camera: counted while recording, kept up to the
  // 999th.
  void Record(const Camera3d& camera);

  // "Animasyon Başla": the first frame to show (resuming where a stopped
  // replay left off), or nothing when no frame was recorded. Recording stops.
  std::optional<int> BeginReplay();
  // The last frame a replay shows.
  int LastFrame() const { return count_ < kMaxFrames ? count_ : kMaxFrames; }
  void Apply(int frame, Camera3d& camera) const;
  // A replay stopped before `frame` (Esc, the right button, "Animasyon
  // Dur"): the next start resumes there.
  void StoppedAt(int frame);
  // The replay ran to its end; the next start replays from the same place.
  void Finished() { recording_ = true; }
  // "Animasyon Başa Al".
  void Rewind() {
    if (count_ > 0) position_ = 1;
  }
  void RequestStop() { stopRequested_ = true; }
  bool StopRequested() const { return stopRequested_; }
  bool Recording() const { return recording_; }
  int Count() const { return count_; }
  int Position() const { return position_; }

 private:
  int count_ = 0;     // N: frames counted, beyond 999 too
  int position_ = 0;  // P: where the next replay starts
  bool recording_ = true;
  bool stopRequested_ = false;
  std::array<Frame, kMaxFrames> frames_{};
};

}  // namespace varn
