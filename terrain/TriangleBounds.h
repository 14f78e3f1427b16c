#pragma once

namespace varn {

class Project;
class TinStore;

// Sets the whole-metre elevation bounds and the exact span of triangle
// `number` afresh from its three vertices, after the triangle or one of its
// vertices changed.
void RecomputeTriangleBounds(TinStore& tin, const Project& project, int number);

}  // namespace varn
