#pragma once

namespace varn {

class Project;

// Area and perimeter of region i (1-based) from its vertex points, in square
// metres and metres. The outline closes by itself: the last vertex joins the
// first. A freed region slot is std::out_of_range.
double RegionArea(const Project& project, int i);
double RegionPerimeter(const Project& project, int i);

}  // namespace varn
