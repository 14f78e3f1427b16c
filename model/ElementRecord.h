#pragma once

#include <cstddef>
#include <cstdint>

#include "model/RawBlock.h"

namespace varn {

// Drawn geometry that is not tied to points. The last 24 bytes mean different
// things by kind; they are kept raw in `shape` and read through the fields
// below, whose offsets are offsets in the whole record.
//
// A polyline is a header of kind kPolylineHeader followed by (n + 1) / 2
// records of kind kPolylineVertex, each holding two vertices: (x, y, z) and
// (kX2, kY2, kZ2). The header keeps the vertex count n in x, the degree in y
// and the curve type in kCurveType; all three are whole numbers.
struct ElementRecord {
  static constexpr std::uint16_t kPolylineVertex = 0;
  static constexpr std::uint16_t kLine = 1;
  static constexpr std::uint16_t kCircle = 2;
  static constexpr std::uint16_t kArc = 3;
  static constexpr std::uint16_t kPolylineHeader = 4;
  static constexpr std::uint16_t kClothoid = 5;

  // Line end point; second vertex of a polyline vertex record.
  static constexpr RawField<double, 32> kX2{};
  static constexpr RawField<double, 40> kY2{};
  static constexpr RawField<double, 48> kZ2{};
  static constexpr RawField<double, 32> kCircleRadius{};
  static constexpr RawField<float, 32> kArcRadius{};
  static constexpr RawField<float, 36> kArcStart{};
  static constexpr RawField<float, 40> kArcEnd{};
  // Radii of 1e20 stand for an infinite radius.
  static constexpr RawField<float, 32> kClothoidR1{};
  static constexpr RawField<float, 36> kClothoidR2{};
  static constexpr RawField<float, 40> kClothoidA{};
  static constexpr RawField<float, 44> kClothoidAngle{};  // radians
  // 1 polyline, 2 spline, 3 polynomial.
  static constexpr RawField<double, 32> kCurveType{};

  std::int32_t id = 0;
  std::uint16_t kind = 0;
  std::int16_t layer = 0;
  double x = 0;  // line and clothoid: start; circle and arc: centre
  double y = 0;
  double z = 0;
  RawBlock<24, 32> shape{};

  static constexpr std::size_t kSize = 56;
  static void Fields(auto& r, auto& io) {
    io(r.id);
    io(r.kind);
    io(r.layer);
    io(r.x);
    io(r.y);
    io(r.z);
    io(r.shape.bytes);
  }
  bool operator==(const ElementRecord&) const = default;
};

}  // namespace varn
