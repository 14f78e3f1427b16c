#pragma once
// The pixels of the TIN's vertices in one view. A vertex is shared by about
// six triangles, so each is converted once per pass and remembered; only the
// vertices of triangles that are drawn are converted at all.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "canvas/PixelPoint.h"
#include "model/PointRecord.h"
#include "model/ViewRecord.h"

namespace varn {

class VertexPixels {
 public:
  // `points` are the point-table entries the TIN's vertex indices refer to,
  // index 1 first. Without `remember` every pixel is worked out when asked:
  // for the few triangles of a part of the window, arrays as long as the
  // point table would cost more than they save.
  VertexPixels(const ViewRecord& view, std::span<const PointRecord> points, bool remember = true);

  // The vertex with point-table index `index`, none for an index outside
  // the table.
  const PointRecord* Vertex(std::int32_t index) const {
    if (index < 1 || static_cast<std::size_t>(index) > points_.size()) return nullptr;
    return &points_[static_cast<std::size_t>(index) - 1];
  }

  // Its pixel; none for an index outside the table or a pixel outside the
  // canvas's number range (a vertex far off an extremely enlarged view).
  std::optional<PixelPoint> Pixel(std::int32_t index);

 private:
  std::optional<PixelPoint> Convert(const PointRecord& vertex) const;

  enum class State : std::uint8_t { Unknown, Known, Unusable };

  const ViewRecord& view_;
  std::span<const PointRecord> points_;
  std::vector<State> state_;
  std::vector<PixelPoint> pixels_;
};

}  // namespace varn
