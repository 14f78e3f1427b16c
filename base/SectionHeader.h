#pragma once
// The 12-byte header {id, count, bytes} that opens every section of a
// project file and every block of a symbol library.

#include <cstddef>
#include <cstdint>

namespace varn {

// The header of a section, and of each region inside the region section.
struct SectionHeader {
  std::int32_t id = 0;
  std::int32_t count = 0;
  std::int32_t bytes = 0;

  static constexpr std::size_t kSize = 12;
  static void Fields(auto& r, auto& io) {
    io(r.id);
    io(r.count);
    io(r.bytes);
  }
};

}  // namespace varn
