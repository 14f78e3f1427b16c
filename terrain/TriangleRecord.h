#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace varn {

// One triangle of the terrain model. Edge k joins vertex[k] and
// vertex[(k + 1) % 3], and neighbour[k] is the triangle across it (-1 on the
// outer boundary). Vertices run clockwise in plan (easting to the right,
// northing up), so the inside lies to the right of every directed edge.
//
// On disk the vertices are the surveyor's point numbers; in memory they are
// 1-based point-table indices. A negative `number` marks a cancelled
// triangle; neighbour fields stay positive whatever the neighbour's state.
struct TriangleRecord {
  std::int32_t number = 0;  // |number| is the 1-based position; 0 stands for no triangle
  std::array<std::int32_t, 3> vertex{};
  std::array<std::int32_t, 3> neighbour{};

  static constexpr std::int32_t kOutside = -1;
  static constexpr std::size_t kSize = 28;
  static void Fields(auto& r, auto& io) {
    io(r.number);
    for (auto& v : r.vertex) io(v);
    for (auto& n : r.neighbour) io(n);
  }
  bool Cancelled() const { return number < 0; }
  bool operator==(const TriangleRecord&) const = default;
};

}  // namespace varn
