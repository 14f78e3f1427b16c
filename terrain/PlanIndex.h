#pragma once
// The triangles and points of a TIN filed by where they lie in plan, so that
// redrawing a small part of a window, or finding the triangles on a point,
// looks at a few cells instead of at every triangle of a large TIN.
//
// A ladder of grids over the points' extent, each with cells twice as large
// as the one below, files every item once: under the cell of the low corner
// of its bounding box in the finest grid whose cells are at least as large
// as the box. A point is a box of no size and lands in the finest grid. Items
// the filing cannot place (a corner the table lacks, a coordinate that is no
// number) and items changed since the filing stay loose and are offered to
// every question. Answers are supersets in ascending order, so a caller that
// tests each item itself sees the same items in the same order as a look at
// all of them.

#include <cstdint>
#include <span>
#include <vector>

#include "model/PointRecord.h"
#include "model/WorldBox.h"
#include "terrain/TriangleRecord.h"

namespace varn {

class PlanIndex {
 public:
  // The state of the tables a filing follows: the generations of the point
  // and triangle tables and how many points the TIN has.
  struct Stamp {
    std::uint64_t points = 0;
    std::uint64_t triangles = 0;
    int pointCount = 0;
    bool operator==(const Stamp&) const = default;
  };

  // A cell of the finest grid holds about this many triangles: a small
  // question looks at a few dozen, and the cells cost well under a byte per
  // triangle.
  static constexpr int kTrianglesPerCell = 8;
  // Changed items kept loose before the filing is made afresh.
  static constexpr std::size_t kMostLoose = 4096;

  // Follows nothing: every question is answered with "look at everything".
  PlanIndex() = default;
  // Files the triangles (numbered from 1) and the points (slots from 1).
  PlanIndex(std::span<const TriangleRecord> triangles, std::span<const PointRecord> points,
            Stamp stamp);

  // Whether the filing follows the tables as they are at `stamp`.
  bool Follows(const Stamp& stamp) const { return follows_ && stamp_ == stamp; }

  // A write made while the filing followed the tables at `before`, after
  // which they are at `after`: the item written is kept loose from now on,
  // or nothing moved. A filing that did not follow `before` stays behind.
  void NoteTriangle(std::int32_t number, int triangleCount, const Stamp& before,
                    const Stamp& after);
  void NotePoint(int slot, const Stamp& before, const Stamp& after);
  void NoteNothingMoved(const Stamp& before, const Stamp& after);

  // The triangles whose bounding box may meet `box`, ascending, into `out`
  // (replaced). False when the box covers so much of the plan that looking
  // at every triangle costs less, or the filing has no grid.
  bool TrianglesMeeting(const WorldBox& box, std::vector<std::int32_t>& out) const;
  // The point slots that may lie in `box` (edges included), likewise.
  bool PointsWithin(const WorldBox& box, std::vector<std::int32_t>& out) const;

 private:
  struct Grid {
    std::int64_t rows = 0;
    std::int64_t columns = 0;
    std::uint32_t firstCell = 0;
    double cellSize = 1;
  };
  // Items by cell: those of cell c are members[starts[c]] up to
  // members[starts[c + 1]]; the loose ones ascending beside them.
  struct Filing {
    std::vector<std::uint32_t> starts;
    std::vector<std::int32_t> members;
    std::vector<std::int32_t> loose;
    int count = 0;
  };
  struct Box {
    double lowX = 0;
    double lowY = 0;
    double highX = 0;
    double highY = 0;
  };

  // The cell of the box's low corner in the finest grid its size fits, or
  // none when the box is not finite.
  std::int64_t CellOf(const Box& box) const;
  std::int64_t Along(double offset, double size, std::int64_t cells) const;
  void File(Filing& filing, const std::vector<std::int64_t>& cells) const;
  bool Candidates(const Filing& filing, const WorldBox& box, std::vector<std::int32_t>& out) const;
  void Loosen(Filing& filing, std::int32_t item);

  bool follows_ = false;
  Stamp stamp_;
  double originX_ = 0;
  double originY_ = 0;
  std::vector<Grid> grids_;
  std::uint32_t cells_ = 0;
  Filing triangles_;
  Filing points_;
};

}  // namespace varn
