/*
 * Recognises a project file by a header byte holding the magic's length, followed by the magic.
 */
#include "projectfile/ProjectFileFormat.h"

#include <algorithm>

namespace varn::kpd5 {

bool HasMagic(std::span<const std::uint8_t> header) {
  return header.size() > kMagic.size() && header[0] == kMagic.size() &&
         std::equal(kMagic.begin(), kMagic.end(), header.begin() + 1);
}

}  // namespace varn::kpd5
