#include "terrain/ElevationSpans.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace varn {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr double kLargestFloat = std::numeric_limits<float>::max();

// A triangle touching more buckets than this stays loose rather than filed.
constexpr double kTallBuckets = 16;
// Changes kept loose before the spans are filed again: enough that an edit
// seldom pays for a filing, few enough that a level hardly notices them.
constexpr std::size_t kFewChanges = 1024;
constexpr std::size_t kChangesPerFiling = 16;  // one change per this many triangles

// The next float below a finite f: the bit patterns of floats of one sign
// count up with their magnitude. Loading a large TIN steps most of its
// elevations, and the library's nextafter, minding every special case, cost
// more than the rest of the rounding.
float StepDown(float f) {
  if (f == 0) return -std::numeric_limits<float>::denorm_min();
  const auto bits = std::bit_cast<std::uint32_t>(f);
  return std::bit_cast<float>(f > 0 ? bits - 1 : bits + 1);
}

// f moved one float towards minus infinity when `down`, without a branch on
// it: whether a double rounds up or down to the float is as good as random,
// and a mispredicted branch per point cost more than the stepping. Zero,
// where stepping crosses the sign, takes the careful way.
float StepDownIf(float f, bool down) {
  if (f == 0) return down ? StepDown(f) : f;
  const auto bits = std::bit_cast<std::uint32_t>(f);
  const auto step = static_cast<std::uint32_t>(down);
  return std::bit_cast<float>(bits >> 31 ? bits + step : bits - step);
}

float StepUpIf(float f, bool up) {
  return -StepDownIf(-f, up);
}

// The nearest float at or below z; a double beyond the float range is not
// converted, which would be undefined.
float Down(double z) {
  if (z > kLargestFloat) return std::numeric_limits<float>::max();
  if (z < -kLargestFloat) return -kInfinity;
  const auto f = static_cast<float>(z);
  return StepDownIf(f, f > z);
}

float Up(double z) {
  if (z > kLargestFloat) return kInfinity;
  if (z < -kLargestFloat) return std::numeric_limits<float>::lowest();
  const auto f = static_cast<float>(z);
  return StepUpIf(f, f < z);
}

bool Filable(const ElevationSpan& span) {
  return std::isfinite(span.low) && std::isfinite(span.high) && span.low <= span.high;
}

}  // namespace

ElevationSpan ElevationSpan::Empty() {
  return {kInfinity, -kInfinity};
}

ElevationSpan ElevationSpan::Enclosing(double low, double high) {
  if (!(low <= high)) return Empty();
  return {Down(low), Up(high)};
}

ElevationSpans& ElevationSpans::operator=(const ElevationSpans& other) {
  if (this != &other) Assign(other.spans_);
  return *this;
}

void ElevationSpans::Assign(std::vector<ElevationSpan> spans) {
  spans_ = std::move(spans);
  Unfile();
}

void ElevationSpans::Clear() {
  Assign({});
}

void ElevationSpans::Set(int i, ElevationSpan span) {
  const auto at = static_cast<std::size_t>(i) - 1;
  if (at == spans_.size()) {
    spans_.push_back(span);
  } else if (spans_.at(at) == span) {
    return;
  } else {
    spans_[at] = span;
  }
  Loosen(i);
}

// The filing may name the last triangle, so it is dropped; taking a
// triangle away is rare (undoing an insertion) next to setting spans.
void ElevationSpans::RemoveLast() {
  if (spans_.empty()) return;
  spans_.pop_back();
  Unfile();
}

void ElevationSpans::Loosen(std::int32_t triangle) {
  if (!filed_.load(std::memory_order_relaxed)) return;
  const auto place = std::ranges::lower_bound(loose_, triangle);
  if (place == loose_.end() || *place != triangle) loose_.insert(place, triangle);
  if (++changesSinceFiling_ > std::max(kFewChanges, spans_.size() / kChangesPerFiling)) Unfile();
}

void ElevationSpans::Unfile() {
  filed_.store(false, std::memory_order_relaxed);
  changesSinceFiling_ = 0;
  loose_ = {};
  starts_ = {};
  members_ = {};
}

void ElevationSpans::EnsureFiled() const {
  if (filed_.load(std::memory_order_acquire)) return;
  const std::lock_guard lock(filing_);
  if (filed_.load(std::memory_order_relaxed)) return;
  File();
  filed_.store(true, std::memory_order_release);
}

// The bucket width is the mean height of the spans, so that a level meets
// about as many filed triangles as it cuts; the bucket count is kept to the
// triangle count for terrain whose spans are nearly flat.
void ElevationSpans::File() const {
  changesSinceFiling_ = 0;
  loose_.clear();
  starts_.clear();
  members_.clear();
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -lowest;
  double heights = 0;
  std::size_t filable = 0;
  for (const ElevationSpan& span : spans_) {
    if (!Filable(span)) continue;
    lowest = std::min<double>(lowest, span.low);
    highest = std::max<double>(highest, span.high);
    heights += static_cast<double>(span.high) - span.low;
    ++filable;
  }
  origin_ = lowest;
  width_ = filable == 0 ? 1 : std::max(heights / filable, (highest - lowest) / filable);
  if (!(width_ > 0 && std::isfinite(width_))) width_ = 1;
  const std::size_t buckets =
      filable == 0 ? 0 : static_cast<std::size_t>(std::floor(BucketOf(highest))) + 1;
  starts_.assign(buckets + 1, 0);
  // Each span's buckets are worked out once, for counting and for placing:
  // the first one and how many follow it, kLoose for a span not filed.
  constexpr std::uint8_t kLoose = 0xFF;
  std::vector<std::uint32_t> firstBucket(spans_.size());
  std::vector<std::uint8_t> moreBuckets(spans_.size(), kLoose);
  for (std::size_t at = 0; at < spans_.size(); ++at) {
    const ElevationSpan& span = spans_[at];
    if (const auto range = Buckets(span)) {
      firstBucket[at] = static_cast<std::uint32_t>(range->first);
      moreBuckets[at] = static_cast<std::uint8_t>(range->second - range->first);
      for (std::size_t k = range->first; k <= range->second; ++k) ++starts_[k + 1];
    } else if (span.low <= span.high) {
      loose_.push_back(static_cast<std::int32_t>(at + 1));
    }
  }
  for (std::size_t k = 0; k < buckets; ++k) starts_[k + 1] += starts_[k];
  members_.resize(buckets == 0 ? 0 : starts_.back());
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (std::size_t at = 0; at < spans_.size(); ++at) {
    if (moreBuckets[at] == kLoose) continue;
    for (std::size_t k = firstBucket[at]; k <= firstBucket[at] + moreBuckets[at]; ++k) {
      members_[next[k]++] = static_cast<std::int32_t>(at + 1);
    }
  }
}

std::optional<std::pair<std::size_t, std::size_t>> ElevationSpans::Buckets(
    const ElevationSpan& span) const {
  if (!Filable(span)) return std::nullopt;
  const double first = std::floor(BucketOf(span.low));
  const double last = std::floor(BucketOf(span.high));
  if (last - first >= kTallBuckets) return std::nullopt;
  return std::pair{static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

void ElevationSpans::Holding(double level, std::vector<std::int32_t>& out) const {
  EnsureFiled();
  const std::int32_t* filed = nullptr;
  const std::int32_t* filedEnd = nullptr;
  const double bucket = BucketOf(level);
  if (bucket >= 0 && bucket < static_cast<double>(starts_.size()) - 1) {
    const auto k = static_cast<std::size_t>(bucket);
    filed = members_.data() + starts_[k];
    filedEnd = members_.data() + starts_[k + 1];
  }
  // A float lies below the level exactly when it lies below the nearest float
  // at or above it, and at or above the level exactly when it lies at or
  // above that float too: the spans are compared as they are. Whether a span
  // holds the level is a coin toss that a branch would mostly guess wrong, so
  // every triangle is written and only those that hold are counted.
  const float up = Up(level);
  out.resize(static_cast<std::size_t>(filedEnd - filed) + loose_.size());
  std::size_t held = 0;
  const auto take = [&](std::int32_t t) {
    const ElevationSpan& span = spans_[static_cast<std::size_t>(t) - 1];
    out[held] = t;
    held += static_cast<std::size_t>((span.low < up) & (up <= span.high));
  };
  // Both lists ascend; a changed triangle may be in both. The loose ones are
  // few or none, so the filed ones are run through with a glance at the next
  // loose one.
  auto loose = loose_.begin();
  for (; filed != filedEnd; ++filed) {
    const std::int32_t t = *filed;
    if (loose != loose_.end() && *loose <= t) [[unlikely]] {
      while (loose != loose_.end() && *loose < t) take(*loose++);
      if (loose != loose_.end() && *loose == t) ++loose;
    }
    take(t);
  }
  while (loose != loose_.end()) take(*loose++);
  out.resize(held);
}

}  // namespace varn
