// The interchange jobs of varn-cli: their exit codes and what they leave.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/cli/RunCli.h"
#include "tests/interchange/InterchangeScene.h"

namespace varn::testing {
namespace {

namespace fs = std::filesystem;

// Single quotes keep a path with spaces as one argument, the same quoting that keeps 'ESRI
// Shapefile' whole for --format below.
std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Status 2 is kept for wrong usage: missing arguments, an option without its value, an unknown
// content or format, an extension with no driver, a zero step, a negative error, or an unknown
// option. Failures at run time give status 1 instead, as the later tests show.
TEST(InterchangeCli, WrongUsageIsExitStatusTwo) {
  for (const char* args :
       {"export-landxml", "export-landxml a.kpd5", "export-landxml a.kpd5 b.xml --boundary",
        "import-landxml a.xml", "export-gis a.kpd5 b.gpkg", "export-gis a.kpd5 b.gpkg --what lines",
        "export-gis a.kpd5 b.gpkg --what tin --format KML", "export-gis a.kpd5 b.txt --what tin",
        "import-raster a.tif", "import-raster a.tif b.kpd5 --step 0",
        "import-raster a.tif b.kpd5 --max-error -1", "import-raster a.tif b.kpd5 --every 2",
        "import-csv a.csv", "import-csv a.csv b.kpd5 --max-edge 0",
        "import-csv a.csv b.kpd5 --y"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(RunCli(args).status, 2);
  }
}

// Exports a 200-point site to LandXML and imports it into a new project. The JSON output reports
// the point count both ways, and the import writes the triangle file next to the project.
TEST(InterchangeCli, LandXmlOutAndBackIn) {
  TriangulationScene scene;
  const fs::path project = MakeSite(scene, 200);
  const fs::path xml = scene.folder / "yuzey.xml";
  const CliResult out = RunCli("export-landxml " + Quoted(project) + " " + Quoted(xml));
  ASSERT_EQ(out.status, 0);
  EXPECT_NE(out.out.find("\"points\": 200"), std::string::npos) << out.out;
  const fs::path back = scene.folder / "geri.kpd5";
  const CliResult in = RunCli("import-landxml " + Quoted(xml) + " " + Quoted(back));
  ASSERT_EQ(in.status, 0);
  EXPECT_NE(in.out.find("\"points\": 200"), std::string::npos) << in.out;
  EXPECT_TRUE(fs::exists(scene.folder / "geri.ucg"));

  // A boundary file of three numbered vertices; the bounded export reports all three.
  std::ofstream(scene.folder / "sinir.snr") << "1 4400000 500000\n2 4400000 500030\n"
                                               "3 4400030 500030\n";
  const CliResult bounded =
      RunCli("export-landxml " + Quoted(project) + " " + Quoted(scene.folder / "sinirli.xml") +
             " --boundary " + Quoted(scene.folder / "sinir.snr"));
  ASSERT_EQ(bounded.status, 0);
  EXPECT_NE(bounded.out.find("\"boundaryVertices\": 3"), std::string::npos) << bounded.out;
  // A boundary file that cannot be read fails the export with status 1 and leaves no XML file
  // behind.
  std::ofstream(scene.folder / "bozuk.snr") << "sınır değil\n";
  EXPECT_EQ(RunCli("export-landxml " + Quoted(project) + " " + Quoted(scene.folder / "b.xml") +
                   " --boundary " + Quoted(scene.folder / "bozuk.snr"))
                .status,
            1);
  EXPECT_FALSE(fs::exists(scene.folder / "b.xml"));

  // Truncated XML fails the import with status 1, and no project is created.
  std::ofstream(scene.folder / "bozuk.xml") << "<LandXML><Surfaces>";
  EXPECT_EQ(RunCli("import-landxml " + Quoted(scene.folder / "bozuk.xml") + " " +
                   Quoted(scene.folder / "bozuk.kpd5"))
                .status,
            1);
  EXPECT_FALSE(fs::exists(scene.folder / "bozuk.kpd5"));
}

TEST(InterchangeCli, GisExportAndRasterImport) {
  TriangulationScene scene;
  const fs::path project = MakeSite(scene, 200);
  const CliResult points = RunCli("export-gis " + Quoted(project) + " " +
                                  Quoted(scene.folder / "nokta.gpkg") + " --what points");
  ASSERT_EQ(points.status, 0);
  EXPECT_NE(points.out.find("\"features\": 200"), std::string::npos) << points.out;
  EXPECT_NE(points.out.find("\"epsg\": 5253"), std::string::npos) << points.out;
  // The .out extension maps to no driver, but an explicit --format makes it acceptable.
  const CliResult tin =
      RunCli("export-gis " + Quoted(project) + " " + Quoted(scene.folder / "ucgen.out") +
             " --what tin --format 'ESRI Shapefile'");
  EXPECT_EQ(tin.status, 0);
  // An output folder that does not exist is a failure at run time, status 1, not a usage error.
  EXPECT_EQ(RunCli("export-gis " + Quoted(project) + " " +
                   Quoted(scene.folder / "yok" / "munhani.gpkg") + " --what contours")
                .status,
            1);

  // A 3 by 3 ASCII grid, so the import reports 9 cells.
  const fs::path grid = scene.folder / "dem.asc";
  std::ofstream(grid) << "ncols 3\nnrows 3\nxllcorner 0\nyllcorner 0\ncellsize 1\n"
                         "1 2 3\n4 5 6\n7 8 9.5\n";
  const CliResult raster = RunCli("import-raster " + Quoted(grid) + " " +
                                  Quoted(scene.folder / "dem.kpd5") + " --max-error 0.1");
  ASSERT_EQ(raster.status, 0);
  EXPECT_NE(raster.out.find("\"cells\": 9"), std::string::npos) << raster.out;
  EXPECT_EQ(RunCli("import-raster " + Quoted(scene.folder / "yok.tif") + " " +
                   Quoted(scene.folder / "yok.kpd5"))
                .status,
            1);
}

}  // namespace
}  // namespace varn::testing
