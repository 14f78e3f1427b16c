#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Binary.h"

namespace varn {

// A text placed on the plan.
struct TextRecord {
  static constexpr std::uint8_t kLeft = 0;
  static constexpr std::uint8_t kCentred = 5;

  std::int32_t id = 0;
  std::int16_t font = 0;  // a font id of the font table; 1 is the built-in vector font
  double x = 0;           // insertion point
  double y = 0;
  float z = 0;
  std::uint8_t italic = 0;
  std::uint8_t justification = kLeft;
  std::array<std::uint8_t, 2> reserved{};
  float height = 0;
  float width = 0;
  float angle = 0;  // degrees, counter-clockwise on the plan
  std::int16_t layer = 0;
  std::string text{};

  // Stored form: the fields above up to `layer` (44 bytes), the text's length
  // as int16, then exactly that many characters without a terminator.
  static constexpr std::size_t kFixedSize = 46;
  static constexpr std::size_t kMaxLength = 255;

  // A length field outside 0..255 is DamagedRecord; missing bytes
  // TruncatedRecord.
  static TextRecord Read(RecordReader& reader);
  // Characters past the 255th are cut.
  void Write(RecordWriter& writer) const;

  bool operator==(const TextRecord&) const = default;

 private:
  static void FixedFields(auto& r, auto& io) {
    io(r.id);
    io(r.font);
    io(r.x);
    io(r.y);
    io(r.z);
    io(r.italic);
    io(r.justification);
    io(r.reserved);
    io(r.height);
    io(r.width);
    io(r.angle);
    io(r.layer);
  }
};

}  // namespace varn
