#include "graphics/VertexPixels.h"

#include <stdexcept>

#include "base/ArithmeticError.h"

namespace varn {

VertexPixels::VertexPixels(const ViewRecord& view, std::span<const PointRecord> points)
    : view_(view), points_(points), state_(points.size(), State::Unknown), pixels_(points.size()) {}

std::optional<PixelPoint> VertexPixels::Pixel(std::int32_t index) {
  const PointRecord* vertex = Vertex(index);
  if (vertex == nullptr) return std::nullopt;
  const auto slot = static_cast<std::size_t>(index) - 1;
  if (state_[slot] == State::Unknown) {
    try {
      const ScreenPoint s = WorldToScreen(view_, vertex->y, vertex->x);
      pixels_[slot] = {s.x, s.y};
      state_[slot] = State::Known;
    } catch (const ArithmeticError&) {
      state_[slot] = State::Unusable;
    }
  }
  if (state_[slot] == State::Unusable) return std::nullopt;
  return pixels_[slot];
}

}  // namespace varn
