#pragma once
// A large project for the benchmarks: 500 rows of 1000 points, 5 m apart,
// with the 998 002-triangle TIN over them (or as many rows and columns as
// asked), written once into the temporary folder and reused by later runs.

#include <filesystem>
#include <sstream>

#include "commands/ScriptPort.h"
#include "commands/Session.h"

namespace varn::bench {

inline constexpr int kGridColumns = 1000;
inline constexpr int kGridRows = 500;
inline constexpr double kGridSpacing = 5.0;
inline constexpr double kGridNorth = 4400000.0;  // northing of the first row
inline constexpr double kGridEast = 500000.0;    // easting of the first column

struct GridSize {
  int rows = kGridRows;
  int columns = kGridColumns;
};

// The million points with their 1 996 002 triangles.
inline constexpr GridSize kMillionPoints{1000, 1000};

// The project file; its triangle file lies beside it.
std::filesystem::path GridProject(GridSize size = {});

// The grid project opened headless, as a command finds it.
class OpenedGridProject {
 public:
  explicit OpenedGridProject(GridSize size = {});
  bool Opened() const { return opened_; }
  Session& session() { return session_; }

 private:
  std::ostringstream quiet_;
  ScriptPort port_{{}, quiet_};
  Session session_{port_};
  bool opened_ = false;
};

}  // namespace varn::bench
