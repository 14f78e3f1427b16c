#pragma once
// The CGAL types of the triangulation, for the one file that builds the
// network and for the benchmark that times CGAL alone. Everything else sees
// only DelaunayNetwork.h: CGAL is slow to compile.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_data_structure_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cstdint>
#include <utility>

namespace varn::cgal {

// Orientation and in-circle tests are exact; coordinates stay doubles.
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

// CGAL leaves a plain integer in a vertex or face uninitialised; these start
// at 0, which tells a fresh vertex or face from one already given a number.
// A vertex carries the 1-based position of its point in the input and the
// point's number.
struct VertexPoint {
  std::int32_t position = 0;
  std::int32_t number = 0;
};
// A face carries its triangle number once the triangles are numbered.
struct FaceNumber {
  std::int32_t value = 0;
};

using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexPoint, Kernel>;
using FaceBase = CGAL::Triangulation_face_base_with_info_2<FaceNumber, Kernel>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, DataStructure>;
// CGAL's first coordinate is the easting and its second the northing, so its
// plan is the surveyor's plan.
using Point = Kernel::Point_2;

}  // namespace varn::cgal
