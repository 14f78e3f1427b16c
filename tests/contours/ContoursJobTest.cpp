#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "GridTin.h"
#include "commands/ScriptPort.h"
#include "model/DefaultLayers.h"
#include "projectfile/ProjectWriter.h"
#include "tests/cli/RunCli.h"

namespace varn {
namespace {

using testing::RunCli;

// A project file with the 3 x 3 grid rising 1 m a row (100 m to 102 m) and
// its triangle file beside it.
struct GridProject {
  GridProject() {
    const auto triangles = testing::Grid(scene, 3, 3, [](int r, int) { return 100.0 + r; });
    scene.project.LayerTable.Assign(DefaultLayers());
    std::ostringstream quiet;
    ScriptPort port({}, quiet);
    WriteProjectFile(scene.ProjectPath(), scene.project, {}, port);
    scene.WriteTriangles(triangles);
  }
  std::string Path() const { return scene.ProjectPath().string(); }
  std::filesystem::path ContourFile() const { return scene.Beside(".MUN5"); }

  TinScene scene;
};

TEST(ContoursJob, WritesTheContourFileAndSaysWhatItWrote) {
  GridProject p;
  const auto r =
      RunCli("contours " + p.Path() + " --method control --start 100.5 --end 101.5 --interval 0.5");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "{\"contourFile\":\"" + p.ContourFile().string() +
                       "\",\"contours\":3,\"levels\":3,\"method\":3}\n");
  // The parameter record and three contours of five points.
  EXPECT_EQ(std::filesystem::file_size(p.ContourFile()), 46u + 3 * (12 + 6 * 17));
}

TEST(ContoursJob, DefaultsAreThoseTheDialogShows) {
  GridProject p;
  const auto r = RunCli("contours " + p.Path() + " --method 1");
  EXPECT_EQ(r.status, 0);
  // Levels 100, 101 and 102 from the TIN's range. At 100 no vertex lies
  // below; at 102 the north row counts as above and gives a contour along it.
  EXPECT_EQ(r.out, "{\"contourFile\":\"" + p.ContourFile().string() +
                       "\",\"contours\":2,\"levels\":3,\"method\":1}\n");
}

TEST(ContoursJob, WrongUsageWritesNothing) {
  GridProject p;
  for (const std::string args : {"", " --method 5", " --interval 1", " --method 3 --interval 0",
                                 " --method 3 --interval", " --method 3 --colour 2",
                                 " --method 3 ikinci.kpd5"}) {
    EXPECT_EQ(RunCli("contours " + p.Path() + args).status, 2) << args;
  }
  EXPECT_FALSE(std::filesystem::exists(p.ContourFile()));
}

}  // namespace
}  // namespace varn
