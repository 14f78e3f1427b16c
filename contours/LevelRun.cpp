#include "contours/LevelRun.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/Numbers.h"
#include "contours/ContourTracer.h"

namespace varn {
namespace {

// The end level in the prompt is cut to this many characters with its " / ".
constexpr std::size_t kSuffixLength = 10;
// Levels a tracer may run ahead of the sink, per tracer: enough that no
// tracer waits for a slow level of another, few enough that the contours
// kept in memory stay small.
constexpr std::size_t kLevelsAheadPerTracer = 4;

// One level's contours as traced, kept until the levels before it are handed on.
struct TracedLevel final : ContourSink {
  double level = 0;
  std::vector<PlanPoint> points;
  std::vector<std::size_t> ends;  // where each contour's points end
  std::optional<int> overflow;
  std::exception_ptr error;
  bool done = false;

  void Start(double at) {
    level = at;
    points.clear();
    ends.clear();
    overflow.reset();
    error = nullptr;
    done = false;
  }
  void Contour(double, std::span<const PlanPoint> contour) override {
    points.insert(points.end(), contour.begin(), contour.end());
    ends.push_back(points.size());
  }
  void HandTo(ContourSink& sink) const {
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
      sink.Contour(level, std::span(points).subspan(begin, end - begin));
      begin = end;
    }
  }
};

// The levels between the tracers and the sink. Level k lives in slot
// k % slots until it is handed on; a tracer takes the next level only when
// its slot is free.
class LevelQueue {
 public:
  LevelQueue(const LevelSeries& series, std::size_t slots)
      : series_(series),
        slots_(slots),
        next_(series.start),
        exhausted_(!(series.start <= series.end)) {}

  // Traces levels until none is left or the run stops.
  void Serve(ContourTracer& tracer) {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock,
                    [&] { return stopped_ || exhausted_ || taken_ < handedOn_ + slots_.size(); });
      if (stopped_ || exhausted_) return;
      TracedLevel& slot = slots_[taken_++ % slots_.size()];
      slot.Start(next_);
      const double following = next_ + series_.interval;
      // An interval too small to move the level would give that level for ever.
      exhausted_ = following == next_ || !(following <= series_.end);
      next_ = following;
      lock.unlock();
      try {
        slot.overflow = tracer.TraceLevel(slot.level, slot);
      } catch (...) {
        slot.error = std::current_exception();
      }
      lock.lock();
      slot.done = true;
      changed_.notify_all();
    }
  }

  // Level k once it is traced; nothing when the series has no level k.
  const TracedLevel* Await(std::size_t k) {
    std::unique_lock lock(mutex_);
    TracedLevel& slot = slots_[k % slots_.size()];
    changed_.wait(lock, [&] { return k < taken_ ? slot.done : exhausted_; });
    return k < taken_ ? &slot : nullptr;
  }

  // Frees the slot of the oldest level.
  void HandedOn() {
    const std::lock_guard lock(mutex_);
    ++handedOn_;
    changed_.notify_all();
  }

  void Stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }

 private:
  const LevelSeries series_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<TracedLevel> slots_;
  std::size_t taken_ = 0;     // levels given to tracers
  std::size_t handedOn_ = 0;  // levels handed to the sink
  double next_;               // the level the next tracer takes
  bool exhausted_;            // every level is taken
  bool stopped_ = false;
};

}  // namespace

double LevelSeries::Count() const {
  if (end < start) return 0;
  return std::floor((end - start) / interval) + 1;
}

LevelRunResult TraceLevels(const TinStore& tin, const Project& project, const LevelSeries& series,
                           ContourSink& sink, Feedback& feedback) {
  const std::size_t tracerCount = std::max(1U, std::thread::hardware_concurrency());
  LevelQueue queue(series, kLevelsAheadPerTracer * tracerCount);
  LevelRunResult result;
  {
    std::vector<std::jthread> tracers;
    // Declared after the threads, so it stops them before they are joined,
    // however the run ends.
    const struct StopOnExit {
      LevelQueue& queue;
      ~StopOnExit() { queue.Stop(); }
    } stopOnExit{queue};
    for (std::size_t i = 0; i < tracerCount; ++i) {
      tracers.emplace_back([&] {
        ContourTracer tracer(tin, project);
        queue.Serve(tracer);
      });
    }
    const std::string suffix = (" / " + FormatFixed(series.end, 2)).substr(0, kSuffixLength);
    const double count = series.Count();
    for (std::size_t k = 0;; ++k) {
      const TracedLevel* traced = queue.Await(k);
      if (!traced) break;
      if (traced->error) std::rethrow_exception(traced->error);
      const int percent = static_cast<int>(std::min(100.0, 100.0 * static_cast<double>(k) / count));
      feedback.ShowProgress("Z --> " + FormatFixed(traced->level, 2) + suffix, percent);
      traced->HandTo(sink);
      if (traced->overflow) result.cutShort.push_back({traced->level, *traced->overflow});
      ++result.levels;
      queue.HandedOn();
      if (feedback.CancelRequested()) {
        result.cancelled = true;
        break;
      }
    }
  }
  return result;
}

}  // namespace varn
