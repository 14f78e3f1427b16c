#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace varn {

// Layer k is record k of the layer table. A layer is switched off by storing
// its number negated, which keeps the number and the switch in one field.
struct LayerRecord {
  std::int16_t number = 0;
  std::string name{};         // at most 16 characters
  std::int32_t colour = 0;    // Windows RGB value, red in the low byte
  std::int16_t lineType = 0;  // 0 solid, otherwise a line-type number
  float thickness = 0.1f;
  std::uint8_t plotFlag = 0;
  std::int16_t extra = 0;  // carried to and from layer files only

  int LayerNumber() const { return std::abs(number); }
  bool IsOn() const { return number >= 0; }
  void SwitchOn() { number = static_cast<std::int16_t>(LayerNumber()); }
  void SwitchOff() { number = static_cast<std::int16_t>(-LayerNumber()); }

  static constexpr int kNameCapacity = 16;
  static constexpr std::size_t kSize = 32;
  static void Fields(auto& r, auto& io) {
    io(r.number);
    io.ShortString(r.name, kNameCapacity);
    io(r.colour);
    io(r.lineType);
    io(r.thickness);
    io(r.plotFlag);
    io(r.extra);
  }
  bool operator==(const LayerRecord&) const = default;
};

}  // namespace varn
