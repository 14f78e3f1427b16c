/*
 * Converts TIN vertices to pixels for one view, optionally caching each result per point-table
 * slot. Pixel first looks up the vertex, then either converts it at once or consults the slot's
 * state, so each vertex is converted at most once. A failed conversion is remembered as unusable
 * too, so it is not retried.
 */
#include "graphics/VertexPixels.h"

#include <stdexcept>

#include "base/ArithmeticError.h"

namespace varn {

VertexPixels::VertexPixels(const ViewRecord& view, std::span<const PointRecord> points,
                           bool remember)
    : view_(view),
      points_(points),
      state_(remember ? points.size() : 0, State::Unknown),
      pixels_(remember ? points.size() : 0) {}

std::optional<PixelPoint> VertexPixels::Convert(const PointRecord& vertex) const {
  try {
    const ScreenPoint s = WorldToScreen(view_, vertex.y, vertex.x);
    return PixelPoint{s.x, s.y};
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
}

std::optional<PixelPoint> VertexPixels::Pixel(std::int32_t index) {
  const PointRecord* vertex = Vertex(index);
  if (vertex == nullptr) return std::nullopt;
  // Without remembering, both arrays are empty, so every call converts anew.
  if (state_.empty()) return Convert(*vertex);
  const auto slot = static_cast<std::size_t>(index) - 1;
  if (state_[slot] == State::Unknown) {
    const std::optional<PixelPoint> pixel = Convert(*vertex);
    state_[slot] = pixel ? State::Known : State::Unusable;
    if (pixel) pixels_[slot] = *pixel;
  }
  if (state_[slot] == State::Unusable) return std::nullopt;
  return pixels_[slot];
}

}  // namespace varn
