#pragma once
// The elevation span of every triangle, kept with the TIN between contour
// runs, and filed by elevation, so that a level finds the triangles it may
// cut without looking at every triangle or reading a single vertex. A span
// is held in single precision, rounded outward, so it always encloses the
// exact one: what it gives is a superset that the caller narrows with the
// vertices themselves. The filing is made when a level first asks for it,
// not when the spans are set: opening a TIN that is never contoured pays
// nothing for it.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace varn {

struct ElevationSpan {
  float low = 0;
  float high = 0;

  // The span of no elevation at all: a triangle out of the surface.
  static ElevationSpan Empty();
  // The smallest span in single precision that encloses low..high.
  static ElevationSpan Enclosing(double low, double high);
  // Grows to hold `other` too; an empty span adds nothing.
  void Take(const ElevationSpan& other) {
    if (other.low < low) low = other.low;
    if (other.high > high) high = other.high;
  }
  // Whether a level cuts the span: one end below it, the other at or above.
  bool Holds(double level) const { return low < level && level <= high; }
  bool operator==(const ElevationSpan&) const = default;
};

class ElevationSpans {
 public:
  ElevationSpans() = default;
  // A copy has the spans; it files them again when asked.
  ElevationSpans(const ElevationSpans& other) : spans_(other.spans_) {}
  ElevationSpans& operator=(const ElevationSpans& other);

  // Replaces every span (triangle i at position i - 1).
  void Assign(std::vector<ElevationSpan> spans);
  void Clear();
  int Count() const { return static_cast<int>(spans_.size()); }
  ElevationSpan Span(int i) const { return spans_.at(static_cast<std::size_t>(i) - 1); }
  // Gives triangle i (1..count, or count + 1 to add one) its span.
  void Set(int i, ElevationSpan span);
  // Forgets the last triangle's span.
  void RemoveLast();

  // The triangles whose span holds `level`, ascending, into `out` (replaced).
  // Levels may be asked for from several threads at once, as long as no
  // span changes meanwhile.
  void Holding(double level, std::vector<std::int32_t>& out) const;

 private:
  // Files every span afresh unless that is done: the first of several
  // threads asking does it while the others wait.
  void EnsureFiled() const;
  void File() const;
  // Drops the filing; the next level makes it again.
  void Unfile();
  // The bucket of an elevation, as a real number so that it cannot overflow.
  double BucketOf(double z) const { return (z - origin_) / width_; }
  // The first and last bucket of a span that is filed; nothing for one
  // that is empty, unbounded or too tall and so stays loose.
  std::optional<std::pair<std::size_t, std::size_t>> Buckets(const ElevationSpan& span) const;
  void Loosen(std::int32_t triangle);

  std::vector<ElevationSpan> spans_;
  // Everything below is the filing, made on demand by a const Holding.
  mutable std::mutex filing_;
  mutable std::atomic<bool> filed_{false};
  // Bucket k covers the elevations origin_ + k * width_ up to the next one;
  // a triangle is filed under every bucket its span touches. Bucket k holds
  // members_[starts_[k]] up to members_[starts_[k + 1]], ascending.
  mutable double origin_ = 0;
  mutable double width_ = 1;
  mutable std::vector<std::uint32_t> starts_;
  mutable std::vector<std::int32_t> members_;
  // Ascending, looked at for every level: the triangles too tall to file
  // (they would crowd many buckets) and those changed since the filing, whose
  // buckets may no longer be right.
  mutable std::vector<std::int32_t> loose_;
  mutable std::size_t changesSinceFiling_ = 0;
};

}  // namespace varn
