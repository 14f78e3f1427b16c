// The kept points are filed in a grid of square cells much larger than a
// spot, so the search around a new point almost always stays in its own
// cell, while a cell can still hold only a few hundred kept points at the
// very most (they are a spot apart). The grid is a flat open-addressing
// table, so a million points cost no allocation each, and it is small enough
// to stay mostly in the processor's cache.

#include "triangulation/ClosePoints.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace varn {
namespace {

constexpr double kCell = 0.016;
// How far around a point the cells are searched: a little more than a spot,
// so that rounding in the cell arithmetic can never hide a neighbour.
constexpr double kReach = 0.0011;
constexpr std::int32_t kNone = -1;

struct CellKey {
  std::int64_t column = 0;  // easting
  std::int64_t row = 0;     // northing
  bool operator==(const CellKey&) const = default;
};

std::int64_t CellOf(double metres) {
  return static_cast<std::int64_t>(std::floor(metres / kCell));
}

class KeptGrid {
 public:
  explicit KeptGrid(std::span<const PointRecord> points)
      : points_(points),
        slots_(std::bit_ceil(2 * points.size() + 2)),
        next_(points.size(), kNone) {}

  // Whether a kept point lies at the spot of `p`.
  bool Taken(const PointRecord& p) const {
    const std::int64_t right = CellOf(p.y + kReach);
    const std::int64_t top = CellOf(p.x + kReach);
    for (std::int64_t column = CellOf(p.y - kReach); column <= right; ++column) {
      for (std::int64_t row = CellOf(p.x - kReach); row <= top; ++row) {
        if (TakenIn({column, row}, p)) return true;
      }
    }
    return false;
  }

  void Keep(std::size_t i) {
    const CellKey key = KeyOf(points_[i]);
    const Hash hash = HashOf(key);
    Slot& slot = slots_[Find(key, hash)];
    slot.tag = hash.tag;
    next_[i] = slot.head;
    slot.head = static_cast<std::int32_t>(i);
  }

 private:
  // A slot holds a few bits of its cell's hash, so that probing past other
  // cells' slots rarely has to look at their points to tell them apart.
  struct Slot {
    std::uint32_t tag = 0;
    std::int32_t head = kNone;  // the last point kept in the cell; next_ chains the others
  };
  struct Hash {
    std::size_t start = 0;
    std::uint32_t tag = 0;
  };

  static CellKey KeyOf(const PointRecord& p) { return {CellOf(p.y), CellOf(p.x)}; }

  Hash HashOf(const CellKey& key) const {
    std::uint64_t h = static_cast<std::uint64_t>(key.column) * 0x9E3779B97F4A7C15ULL ^
                      static_cast<std::uint64_t>(key.row) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 29;
    return {static_cast<std::size_t>(h) & (slots_.size() - 1), static_cast<std::uint32_t>(h >> 32)};
  }

  bool TakenIn(const CellKey& key, const PointRecord& p) const {
    for (std::int32_t k = slots_[Find(key, HashOf(key))].head; k != kNone; k = next_[Index(k)]) {
      const PointRecord& q = points_[Index(k)];
      if (std::fabs(q.x - p.x) < kSameSpot && std::fabs(q.y - p.y) < kSameSpot) return true;
    }
    return false;
  }

  // The slot of the cell, or the empty slot where it would go. The table has
  // more slots than points, so an empty one is always reached.
  std::size_t Find(const CellKey& key, const Hash& hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash.start;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.head == kNone) return i;
      if (slot.tag == hash.tag && KeyOf(points_[Index(slot.head)]) == key) return i;
    }
  }

  static std::size_t Index(std::int32_t k) { return static_cast<std::size_t>(k); }

  std::span<const PointRecord> points_;
  std::vector<Slot> slots_;
  std::vector<std::int32_t> next_;
};

}  // namespace

std::vector<std::size_t> ClosePointsToDrop(std::span<const PointRecord> points) {
  std::vector<std::size_t> dropped;
  KeptGrid grid(points);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (grid.Taken(points[i])) {
      dropped.push_back(i);
    } else {
      grid.Keep(i);
    }
  }
  return dropped;
}

}  // namespace varn
