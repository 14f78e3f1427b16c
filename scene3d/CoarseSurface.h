#pragma once
// A lighter copy of a large surface for the frames drawn while the camera
// moves, so a TIN of a million triangles still turns under the hand; the
// window draws the full surface again once the camera stops. Software
// OpenGL spends its time per triangle, and most triangles of such a TIN are
// smaller than a pixel anyway.
//
// The corners are merged on a square plan grid (vertex clustering): all
// corners in one cell meet at their mean position, and a triangle stays when
// its corners fall into three different cells and it still runs clockwise
// in plan, so every kept face keeps facing up.

#include <cstddef>
#include <vector>

#include "terrain/UxyzRecord.h"

namespace varn {

// About as many triangles as software OpenGL draws in a tenth of a second.
inline constexpr std::size_t kCoarseSurfaceBudget = 120000;

// The faces (all numbered 1 and up) thinned to at most `budget` triangles;
// empty when there are no more than `budget` to begin with, since such a
// surface is light enough as it is.
std::vector<UxyzRecord> CoarseSurface(const std::vector<UxyzRecord>& faces, std::size_t budget);

}  // namespace varn
