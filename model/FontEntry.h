#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace varn {

// A vector font the project's texts refer to by id.
struct FontEntry {
  std::int16_t id = 0;
  std::string name{};  // at most 21 characters

  static constexpr int kNameCapacity = 21;
  static constexpr std::size_t kSize = 24;
  static void Fields(auto& r, auto& io) {
    io(r.id);
    io.ShortString(r.name, kNameCapacity);
  }
  bool operator==(const FontEntry&) const = default;
};

}  // namespace varn
