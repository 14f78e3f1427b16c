#pragma once
// A points file in a scratch folder, the triangulation job run on it, and the
// project it wrote opened again as the editor opens one.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "tests/base/ScratchFolder.h"
#include "triangulation/TriangulatePointsFile.h"

namespace varn {

struct TriangulationScene {
  ScratchFolder folder;
  std::ostringstream transcript;
  ScriptPort port{{}, transcript};

  std::filesystem::path PointsPath() const { return folder / "noktalar.txt"; }
  std::filesystem::path ProjectPath() const { return folder / "arazi.kpd5"; }
  std::filesystem::path TrianglePath() const { return folder / "arazi.ucg"; }

  void WritePoints(const std::string& text) const {
    std::ofstream(PointsPath(), std::ios::binary) << text;
  }

  TriangulationResult Run(const std::string& text, const TriangulateOptions& options = {}) {
    WritePoints(text);
    return TriangulatePointsFile(PointsPath(), ProjectPath(), options, port);
  }

  // Names of the files in the folder, sorted.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
  }
};

// The written project, opened with its TIN.
struct OpenedProject {
  explicit OpenedProject(const std::filesystem::path& path) : opened(OpenProject(session, path)) {}

  std::ostringstream transcript;
  ScriptPort port{{}, transcript};
  Session session{port};
  bool opened;

  const PointRecord& Vertex(const TriangleRecord& t, std::size_t k) const {
    return session.project.PointTable.Slot(t.vertex[k]);
  }
};

}  // namespace varn
