/*
 * Runs TriangulatePointsFile end to end through TriangulationScene, which writes a points file
 * into a scratch folder and runs the job there, then reopens the written project through
 * OpenedProject as the editor would. The tests cover point numbering and order, the limits derived
 * from the points, points left out at an earlier point's spot, and cancellation by maximum edge
 * length. They also check that failing runs, and a crash between renames, leave the folder holding
 * one usable pair. LongestEdge and FileText help compare triangles and whole files.
 */
#include "triangulation/TriangulatePointsFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/DefaultLayers.h"
#include "model/ProjectParameters.h"
#include "tests/triangulation/TriangulationScene.h"
#include "tools/SyntheticPoints.h"

namespace varn {
namespace {

// Walks the edges 0-1, 1-2 and 2-0 through (k + 1) % 3 and keeps the longest length in the x-y
// plane, ignoring z. Vertices (0,0), (3,0) and (3,4) give edges of 3, 4 and 5, so the result is 5.
double LongestEdge(const OpenedProject& opened, const TriangleRecord& t) {
  double longest = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const PointRecord& a = opened.Vertex(t, k);
    const PointRecord& b = opened.Vertex(t, (k + 1) % 3);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    longest = std::max(longest, std::sqrt(dx * dx + dy * dy));
  }
  return longest;
}

TEST(TriangulatePointsFile, WritesAProjectThatOpensWithItsNetwork) {
  TriangulationScene scene;
  const TriangulationResult result = scene.Run(PointsFileText(SyntheticPoints(900, 3)));
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.points, 900);
  EXPECT_EQ(result.cancelled, 0);
  // Files lists the folder sorted. Only the points file and the two project files may remain, so
  // any temporary file left behind fails the test.
  EXPECT_EQ(scene.Files(), (std::vector<std::string>{"arazi.kpd5", "arazi.ucg", "noktalar.txt"}));

  const OpenedProject opened(scene.ProjectPath());
  ASSERT_TRUE(opened.opened) << opened.transcript.str();
  EXPECT_EQ(opened.session.tin.Validate(), std::vector<std::string>{});
  // The triangle count in the result must match what the reopened TIN holds.
  EXPECT_EQ(opened.session.tin.TriangleCount(), result.triangles);

  const Project& project = opened.session.project;
  ASSERT_EQ(project.PointTable.Count(), 900);
  // Each point keeps its file order here: both the id and the number run from 1 to 900, all on
  // layer 1.
  for (int i = 1; i <= 900; ++i) {
    const PointRecord& p = project.PointTable.Load(i);
    EXPECT_EQ(p.id, i);
    EXPECT_EQ(p.number, i);
    EXPECT_EQ(p.layer, 1);
  }
  // The entity counter and the highest point number both equal 900, so the next point made in the
  // editor gets 901.
  EXPECT_EQ(project.EntityCounter(), 900);
  EXPECT_EQ(project.MaxPointNumber(), 900);
  EXPECT_EQ(project.ActiveLayer(), 1);
  EXPECT_EQ(project.LayerTable.Count(), kLayerCount);
  EXPECT_EQ(project.LayerTable.Load(1), DefaultLayers().front());

  // 30 x 30 cells of 2 m from (4400000, 500000): the extents round outward
  // to whole hundreds; the elevations stay as they are.
  const ProjectLimits& limits = project.Limits;
  // The points span 60 m from 4400000, and rounding outward to hundreds turns the top, 4400060,
  // into 4400100. The bottom is already a whole hundred and stays.
  EXPECT_EQ(limits.XMin, 4400000);
  EXPECT_EQ(limits.XMax, 4400100);
  EXPECT_EQ(limits.YMin, 500000);
  EXPECT_EQ(limits.YMax, 500100);
  // The full and clip limits are written equal to the view limits.
  EXPECT_EQ(limits.FullXMin, limits.XMin);
  EXPECT_EQ(limits.ClipYMax, limits.YMax);
  // The elevations are not rounded: they equal the TIN's smallest and largest heights exactly.
  EXPECT_EQ(limits.ZMin, opened.session.tin.ElevationRange.smallest);
  EXPECT_EQ(limits.ZMax, opened.session.tin.ElevationRange.largest);
}

TEST(TriangulatePointsFile, PointsGoIntoTheProjectAscendingByNumber) {
  TriangulationScene scene;
  TriangulateOptions eastingFirst;
  // NYXZ reads each line as number, Y, X, Z. The lines below are shuffled by number.
  eastingFirst.order = ColumnOrder::NYXZ;
  const TriangulationResult result =
      scene.Run("40 10 0 4\n10 0 0 1\n30 10 10 3\n20 0 10 2\n", eastingFirst);
  ASSERT_TRUE(result.ok) << result.message;
  const OpenedProject opened(scene.ProjectPath());
  ASSERT_TRUE(opened.opened);
  const auto points = opened.session.project.PointTable.Records();
  ASSERT_EQ(points.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // After sorting, record i has number 10(i + 1) and id i + 1, so ids are handed out in number
    // order. Each line's elevation was chosen as its rank, so z equals i + 1 too.
    EXPECT_EQ(points[i].number, static_cast<std::int32_t>(10 * (i + 1)));
    EXPECT_EQ(points[i].id, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(points[i].z, static_cast<double>(i + 1));
  }
  // Point 40 was given easting 10, northing 0.
  EXPECT_EQ(points[3].y, 10);
  EXPECT_EQ(points[3].x, 0);
  // MaxPointNumber is the largest number, 40, not the count of 4.
  EXPECT_EQ(opened.session.project.MaxPointNumber(), 40);
  EXPECT_EQ(opened.session.tin.Validate(), std::vector<std::string>{});
}

TEST(TriangulatePointsFile, PointsAtAnEarlierPointsSpotAreLeftOut) {
  TriangulationScene scene;
  // 4 lies at the spot of 1, 6 at that of 5; 7 and 8 repeat 2 and 3 exactly
  // with other elevations; 9 is at the spot of 4, which is left out, and
  // not at that of 1, so it stays; 10 is 1.1 mm from 3 and stays.
  const TriangulationResult result = scene.Run(
      "1 0 0 1\n2 0 10 2\n3 10 10 3\n4 0.0004 0.0003 9\n5 10 0 5\n6 10.0009 0 6\n"
      "7 0 10 7\n8 10 10 8\n9 0.0012 0.0006 9\n10 10.0011 10 10\n");
  ASSERT_TRUE(result.ok) << result.message;
  // Dropped numbers come in input order. Worked distances: 4 is 0.5 mm from 1 and 6 is 0.9 mm from
  // 5, so both go, while 10 at 1.1 mm stays. 9 is 1.34 mm from 1 but only 0.85 mm from 4, so only
  // kept points are compared against.
  EXPECT_EQ(result.droppedNumbers, (std::vector<std::int32_t>{4, 6, 7, 8}));
  EXPECT_EQ(result.points, 6);
  const OpenedProject opened(scene.ProjectPath());
  ASSERT_TRUE(opened.opened);
  EXPECT_EQ(opened.session.tin.Validate(), std::vector<std::string>{});
  const auto points = opened.session.project.PointTable.Records();
  ASSERT_EQ(points.size(), 6u);
  // Each kept point's elevation was written equal to its number, so z can be checked against the
  // same list.
  const std::vector<std::int32_t> numbers{1, 2, 3, 5, 9, 10};
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].number, numbers[i]);
    EXPECT_EQ(points[i].z, numbers[i]);
  }
  EXPECT_EQ(opened.session.project.MaxPointNumber(), 10);
}

TEST(TriangulatePointsFile, MaxEdgeCancelsExactlyTheTrianglesWithALongerEdge) {
  const std::string text = PointsFileText(SyntheticPoints(400, 11));
  TriangulationScene whole;
  ASSERT_TRUE(whole.Run(text).ok);
  TriangulationScene limited;
  const double maxEdge = 2.6;
  TriangulateOptions options;
  options.maxEdge = maxEdge;
  const TriangulationResult result = limited.Run(text, options);
  ASSERT_TRUE(result.ok) << result.message;

  const OpenedProject all(whole.ProjectPath());
  const OpenedProject cut(limited.ProjectPath());
  ASSERT_TRUE(all.opened && cut.opened);
  EXPECT_EQ(cut.session.tin.Validate(), std::vector<std::string>{});
  // Cancelling marks triangles without removing them, so both runs have the same count, numbering,
  // vertices and neighbours.
  ASSERT_EQ(cut.session.tin.TriangleCount(), all.session.tin.TriangleCount());
  int cancelled = 0;
  for (int i = 1; i <= cut.session.tin.TriangleCount(); ++i) {
    const TriangleRecord& t = cut.session.tin.Triangle(i);
    const TriangleRecord& u = all.session.tin.Triangle(i);
    // A triangle is cancelled exactly when its longest edge exceeds maxEdge. An edge of exactly
    // 2.6 keeps the triangle.
    EXPECT_EQ(t.Cancelled(), LongestEdge(cut, t) > maxEdge) << "triangle " << i;
    EXPECT_FALSE(u.Cancelled());
    // A cancelled triangle carries its number negated, so triangle 17 becomes -17, while an
    // uncancelled one keeps 17.
    EXPECT_EQ(t.number, t.Cancelled() ? -u.number : u.number);
    EXPECT_EQ(t.vertex, u.vertex);
    EXPECT_EQ(t.neighbour, u.neighbour);
    cancelled += t.Cancelled() ? 1 : 0;
  }
  EXPECT_EQ(cancelled, result.cancelled);
  EXPECT_GT(cancelled, 0);
  // At least one triangle, but not all of them, must be cancelled, so the limit is shown to cut
  // somewhere inside the network.
  EXPECT_LT(cancelled, cut.session.tin.TriangleCount());
}

TEST(TriangulatePointsFile, BadInputWritesNothing) {
  // project is a path relative to the scratch folder, and says is a fragment the error message
  // must contain.
  struct Case {
    const char* name;
    std::string text;
    TriangulateOptions options;
    const char* project;
    const char* says;
  };
  // Near points merge before the count and line checks. In the last collinear case, point 4 is
  // 0.22 mm from point 2 and is dropped, leaving three points on x = 0.
  const std::vector<Case> cases = {
      {"a line that is no point", "1 0 0 0\n2 0 x 0\n3 5 5 5\n", {}, "arazi.kpd5", "satır 2"},
      {"a number used twice", "1 0 0 0\n2 0 5 0\n1 5 5 5\n", {}, "arazi.kpd5", "iki kez"},
      {"no points", "# boş\n", {}, "arazi.kpd5", "en az 3 ayrı nokta"},
      {"two points", "1 0 0 0\n2 0 5 0\n", {}, "arazi.kpd5", "en az 3 ayrı nokta"},
      {"three points, two at one spot",
       "1 0 0 0\n2 0 5 0\n3 0 5.0001 1\n",
       {},
       "arazi.kpd5",
       "en az 3 ayrı nokta"},
      {"three points, one at another's spot",
       "1 0 0 0\n2 0 5 0\n3 0.0001 5.0001 1\n",
       {},
       "arazi.kpd5",
       "en az 3 ayrı nokta"},
      {"all on one line",
       "1 0 0 0\n2 1 1 0\n3 2 2 0\n4 3 3 1\n",
       {},
       "arazi.kpd5",
       "bir doğru üzerinde"},
      {"on one line once a point is left out",
       "1 0 0 0\n2 0 5 0\n3 0 10 0\n4 0.0002 5.0001 0\n",
       {},
       "arazi.kpd5",
       "bir doğru üzerinde"},
      {"a project without its extension",
       "1 0 0 0\n2 0 5 0\n3 5 5 5\n",
       {},
       "arazi.txt",
       ".kpd5 olmalı"},
      {"a project in a missing folder",
       "1 0 0 0\n2 0 5 0\n3 5 5 5\n",
       {},
       "yok/arazi.kpd5",
       "yazılamadı"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriangulationScene scene;
    scene.WritePoints(c.text);
    const auto project = scene.folder / c.project;
    // The job is called directly rather than through Run, so the project path can differ from
    // arazi.kpd5.
    const TriangulationResult result =
        TriangulatePointsFile(scene.PointsPath(), project, c.options, scene.port);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    // After any failure the folder holds only the points file: no project file, no triangle file
    // and no temporary file.
    EXPECT_EQ(scene.Files(), std::vector<std::string>{"noktalar.txt"});
  }
}

// Reads the whole file as raw bytes in binary mode, so two files compare byte for byte.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TriangulatePointsFile, AFailedRunOntoAnExistingProjectLeavesItsFilesAsTheyWere) {
  TriangulationScene scene;
  // This first run leaves a 100-point project whose bytes are kept for comparison.
  ASSERT_TRUE(scene.Run(PointsFileText(SyntheticPoints(100, 3))).ok);
  const std::string kpd5 = FileText(scene.ProjectPath());
  const std::string ucg = FileText(scene.TrianglePath());
  // The new project file cannot be written: folders stand where its
  // temporary files would go.
  for (const char* blocked : {"arazi.kpd5.yaziliyor", "arazi.kpd5.yeni.yaziliyor"}) {
    // create_directories also makes a child folder inside each, so both temporary names are taken
    // by folders that are not empty.
    std::filesystem::create_directories(scene.folder / blocked / "dolu");
  }
  const TriangulationResult result = scene.Run(PointsFileText(SyntheticPoints(400, 3)));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("yazılamadı"), std::string::npos) << result.message;
  // The old project and triangle files must be byte-identical to their state before the failed
  // run, and no staged triangle file may remain.
  EXPECT_EQ(FileText(scene.ProjectPath()), kpd5);
  EXPECT_EQ(FileText(scene.TrianglePath()), ucg);
  EXPECT_FALSE(std::filesystem::exists(scene.folder / "arazi.ucg.yeni"));
}

// A crash between the renames of a new pair over an old project: the next
// open finishes the pair when its triangle file already stands, and keeps the
// old pair when it does not. The old pair's recovery files never reach the new one.
TEST(TriangulatePointsFile, ACrashBetweenTheRenamesLeavesOnePairThatOpens) {
  // made's 400-point pair supplies the files copied into each scene.
  TriangulationScene made;  // the new pair, as the staging wrote it
  ASSERT_TRUE(made.Run(PointsFileText(SyntheticPoints(400, 3))).ok);
  for (const bool triangleFileRenamed : {true, false}) {
    SCOPED_TRACE(triangleFileRenamed);
    TriangulationScene scene;
    ASSERT_TRUE(scene.Run(PointsFileText(SyntheticPoints(100, 3))).ok);
    const std::string oldKpd5 = FileText(scene.ProjectPath());
    // Overwriting is needed because in the renamed case the scene's own arazi.ucg already stands
    // at the target name.
    const auto copy = std::filesystem::copy_options::overwrite_existing;
    // The new project file always sits under its .yeni name. The triangle file is either already
    // at its final name or still under .yeni, depending on the case.
    std::filesystem::copy_file(made.ProjectPath(), scene.folder / "arazi.kpd5.yeni", copy);
    std::filesystem::copy_file(
        made.TrianglePath(),
        triangleFileRenamed ? scene.TrianglePath() : scene.folder / "arazi.ucg.yeni", copy);
    // Files under the old pair's recovery names, of 40 and 57 bytes, so the test can see whether
    // the open carries them into the new pair.
    std::ofstream(scene.folder / "arazi.~ucg", std::ios::binary) << std::string(40, '\x7f');
    std::ofstream(scene.folder / "arazi.~nkt", std::ios::binary) << std::string(57, '\x01');

    const OpenedProject opened(scene.ProjectPath());
    ASSERT_TRUE(opened.opened) << opened.transcript.str();
    // Opening gives 400 points when the new triangle file already stood, and the old 100
    // otherwise.
    EXPECT_EQ(opened.session.project.PointTable.Count(), triangleFileRenamed ? 400 : 100);
    EXPECT_EQ(opened.session.tin.Validate(), std::vector<std::string>{});
    // When the old pair is kept, its project file must also be unchanged byte for byte.
    if (!triangleFileRenamed) EXPECT_EQ(FileText(scene.ProjectPath()), oldKpd5);
    // In both cases the open removes every .yeni file, so only one pair remains.
    for (const char* left : {"arazi.kpd5.yeni", "arazi.ucg.yeni"}) {
      EXPECT_FALSE(std::filesystem::exists(scene.folder / left)) << left;
    }
    // The recovery files are checked only when the new pair was finished, since they belong to the
    // old one.
    if (triangleFileRenamed) {
      EXPECT_FALSE(std::filesystem::exists(scene.folder / "arazi.~ucg"));
      EXPECT_FALSE(std::filesystem::exists(scene.folder / "arazi.~nkt"));
    }
  }
}

// A missing points file fails before anything is written, so the folder stays empty.
TEST(TriangulatePointsFile, AMissingPointsFileIsNamed) {
  TriangulationScene scene;
  const TriangulationResult result =
      TriangulatePointsFile(scene.folder / "yok.txt", scene.ProjectPath(), {}, scene.port);
  EXPECT_FALSE(result.ok);
  // The message names the missing file by its file name.
  EXPECT_NE(result.message.find("yok.txt dosyası okunamadı"), std::string::npos);
  EXPECT_EQ(scene.Files(), std::vector<std::string>{});
}

}  // namespace
}  // namespace varn
