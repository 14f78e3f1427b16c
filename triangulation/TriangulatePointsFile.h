#pragma once
// Starting a project from surveyed points: a points file becomes a project
// file with those points and, beside it, the triangle file of their Delaunay
// network, exactly as the rest of the program expects to find them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/PointRecord.h"
#include "port/InteractionPort.h"
#include "triangulation/ColumnOrder.h"

namespace varn {

class Project;

struct TriangulateOptions {
  ColumnOrder order = ColumnOrder::NXYZ;
  // The number of the first point of a file without numbers.
  std::int32_t firstNumber = 1;
  // Triangles with a plan edge longer than this are written cancelled.
  std::optional<double> maxEdge;
};

struct TriangulationResult {
  bool ok = false;
  // Why nothing was written, in the user's words; empty on success.
  std::string message;
  int points = 0;
  int triangles = 0;
  int cancelled = 0;
  // Numbers of the points left out because an earlier point lies at the
  // same spot (less than a millimetre away in X and Y), ascending.
  std::vector<std::int32_t> droppedNumbers;
};

// Reads `points`, triangulates them and writes `outKpd5` and the ".ucg"
// beside it, each through a temporary file renamed into place. On any
// failure neither file is written and the result says why. The progress of a
// large file is shown through the port, which the project writer also gets.
TriangulationResult TriangulatePointsFile(const std::filesystem::path& points,
                                          const std::filesystem::path& outKpd5,
                                          const TriangulateOptions& options, InteractionPort& port);

// Sets what a new project gets beyond its points (its projection, say)
// before it is written.
using ProjectSetup = std::function<void(Project&)>;

// The same for points already read from somewhere else, in their source's
// order, numbers set and each number once. Throws TriangulationError for
// points that make no network and for a file that cannot be written;
// progress goes to `progress` when it is given.
TriangulationResult TriangulateRead(std::vector<PointRecord> points,
                                    const std::filesystem::path& outKpd5,
                                    std::optional<double> maxEdge, InteractionPort& port,
                                    Feedback* progress, const ProjectSetup& setup);

}  // namespace varn
