#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace varn {

// A triangle with its corner coordinates written out, so the 3D view can
// build its surface without the project's point table. Cancelled triangles
// are written too, with their negative number.
struct UxyzRecord {
  std::int32_t number = 0;
  std::int32_t marker = 1;    // always 1
  std::array<double, 3> x{};  // northing of vertex 1, 2, 3
  std::array<double, 3> y{};  // easting
  std::array<double, 3> z{};
  std::array<std::int32_t, 3> neighbour{};

  static constexpr std::size_t kSize = 92;
  static void Fields(auto& r, auto& io) {
    io(r.number);
    io(r.marker);
    for (auto& v : r.x) io(v);
    for (auto& v : r.y) io(v);
    for (auto& v : r.z) io(v);
    for (auto& n : r.neighbour) io(n);
  }
  bool operator==(const UxyzRecord&) const = default;
};

}  // namespace varn
