#pragma once
// The elevation span of every triangle, kept with the TIN between contour
// runs, and filed by elevation, so that a level finds the triangles it may
// cut without looking at every triangle or reading a single vertex. A span
// is held in single precision, rounded outward, so it always encloses the
// exact one: what it gives is a superset that the caller narrows with the
// vertices themselves.

#include <cstddef>
#include <cstdint>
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
  // Whether a level cuts the span: one end below it, the other at or above.
  bool Holds(double level) const { return low < level && level <= high; }
  bool operator==(const ElevationSpan&) const = default;
};

class ElevationSpans {
 public:
  // Replaces every span (triangle i at position i - 1) and files them.
  void Assign(std::vector<ElevationSpan> spans);
  void Clear();
  int Count() const { return static_cast<int>(spans_.size()); }
  ElevationSpan Span(int i) const { return spans_.at(static_cast<std::size_t>(i) - 1); }
  // Gives triangle i (1..count, or count + 1 to add one) its span.
  void Set(int i, ElevationSpan span);
  // Forgets the last triangle's span.
  void RemoveLast();

  // The triangles whose span holds `level`, ascending, into `out` (replaced).
  void Holding(double level, std::vector<std::int32_t>& out) const;

 private:
  // Files every span afresh and forgets the changes since the last filing.
  void File();
  // The bucket of an elevation, as a real number so that it cannot overflow.
  double BucketOf(double z) const { return (z - origin_) / width_; }
  // The first and last bucket of a span that is filed; nothing for one
  // that is empty, unbounded or too tall and so stays loose.
  std::optional<std::pair<std::size_t, std::size_t>> Buckets(const ElevationSpan& span) const;
  void Loosen(std::int32_t triangle);

  std::vector<ElevationSpan> spans_;
  // Bucket k covers the elevations origin_ + k * width_ up to the next one;
  // a triangle is filed under every bucket its span touches. Bucket k holds
  // members_[starts_[k]] up to members_[starts_[k + 1]], ascending.
  double origin_ = 0;
  double width_ = 1;
  std::vector<std::uint32_t> starts_;
  std::vector<std::int32_t> members_;
  // Ascending, looked at for every level: the triangles too tall to file
  // (they would crowd many buckets) and those changed since the filing, whose
  // buckets may no longer be right.
  std::vector<std::int32_t> loose_;
  std::size_t changesSinceFiling_ = 0;
};

}  // namespace varn
