/*
 * Tests the import of a legacy project named by its .XYZ point file. OpenProjectData reads the
 * points, the symbols from the .SEM file and the settings from the .INI file beside it. It fills a
 * Project with 100 default layers and frames its limits through RoundLegacyLimits. Each case
 * writes its files into a scratch folder and checks the result, or the reason for refusal, in a
 * scripted session's transcript.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../base/ScratchFolder.h"
#include "../commands/ScriptedSession.h"
#include "contours/ContourSettings.h"
#include "model/Project.h"
#include "projectfile/LegacyImport.h"
#include "projectfile/ProjectOpen.h"

namespace varn {
namespace {

using testing::ScriptedSession;

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A scratch folder holding a .PRJ file of 1024 zero bytes beside the point file; each test adds
// the .XYZ file and any other files it needs.
struct LegacyProject {
  ScratchFolder folder;
  std::filesystem::path path = folder / "ESKI.XYZ";

  LegacyProject() { WriteText(folder / "ESKI.PRJ", std::string(1024, '\0')); }
};

TEST(LegacyImport, PointsAreReadSortedAndFramedInWholeHundreds) {
  LegacyProject legacy;
  // The blank line is skipped, and the points arrive out of order; they are stored sorted by
  // number as 3, 7, 12.
  WriteText(legacy.path,
            "12 4400123.5 500456.25 101.5\r\n"
            "\r\n"
            "3 4400010.0 500099.0 99.0\r\n"
            "7 4400250.0 500300.0 120.25\r\n");
  WriteText(legacy.folder / "ESKI.SEM", "7 4 12\n");
  WriteText(legacy.folder / "ESKI.INI", "[Diger]\nOnay=0\n");
  ScriptedSession t;
  ContourSettings contours;
  ASSERT_TRUE(OpenProjectData(legacy.path, t.session.project, contours, t.port));

  const Project& p = t.session.project;
  ASSERT_EQ(p.PointTable.Count(), 3);
  EXPECT_EQ(p.PointTable.Load(1).number, 3);
  EXPECT_EQ(p.PointTable.Load(2).number, 7);
  EXPECT_EQ(p.PointTable.Load(3).number, 12);
  EXPECT_EQ(p.PointTable.Load(3).y, 500456.25);
  EXPECT_EQ(p.MaxPointNumber(), 12);
  EXPECT_EQ(p.EntityCounter(), 4);  // three points and a symbol
  EXPECT_TRUE(p.ProjectChanged);
  EXPECT_EQ(p.LayerTable.Count(), 100);
  EXPECT_EQ(p.LayerTable.Load(1).name, "TABAKA1");
  EXPECT_FALSE(p.Parameters.Flag(ProjectParameters::kConfirmEnabled));

  ASSERT_EQ(p.SymbolTable.Count(), 1);
  // The .SEM line "7 4 12" names point number 7, which sits in slot 2 once sorted, symbol 4 and
  // layer 12.
  EXPECT_EQ(p.SymbolTable.Load(1).point, 2);
  EXPECT_EQ(p.SymbolTable.Load(1).symbol, 4);
  EXPECT_EQ(p.SymbolTable.Load(1).layer, 12);

  const ProjectLimits& l = p.Limits;
  // Minimums go down to a whole hundred and maximums up to the next one. x from 4400010 to 4400250
  // becomes 4400000 to 4400300, and y from 500099 to 500456.25 becomes 500000 to 500500.
  EXPECT_EQ(l.XMin, 4400000.0);
  EXPECT_EQ(l.XMax, 4400300.0);
  EXPECT_EQ(l.YMin, 500000.0);
  EXPECT_EQ(l.YMax, 500500.0);
  EXPECT_EQ(l.FullXMax, 4400300.0);
  EXPECT_EQ(l.ClipYMin, 500000.0);
  EXPECT_NE(t.Transcript().find("prompt: Bilgiler Sıralanıyor"), std::string::npos);
}

TEST(LegacyImport, LimitRounding) {
  struct Case {
    double min, max, roundedMin, roundedMax;
  } cases[] = {
      {150, 250, 100, 300}, {100, 200, 100, 300},  // a maximum on a whole hundred still grows
      {-50, -20, -100, 0},  {-100, 0, -200, 100}, {-150.5, 99.9, -200, 100},
  };
  for (const Case& c : cases) {
    Project p;
    p.Limits.XMin = p.Limits.YMin = c.min;
    p.Limits.XMax = p.Limits.YMax = c.max;
    RoundLegacyLimits(p);
    EXPECT_EQ(p.Limits.XMin, c.roundedMin) << c.min;
    EXPECT_EQ(p.Limits.XMax, c.roundedMax) << c.max;
  }
  // Limits left at their 1e20 and -1e20 starting values, as with no points at all, are given a
  // fixed frame instead of a rounded one.
  Project empty;
  empty.Limits.XMin = empty.Limits.YMin = empty.Limits.ZMin = 1e20;
  empty.Limits.XMax = empty.Limits.YMax = empty.Limits.ZMax = -1e20;
  RoundLegacyLimits(empty);
  EXPECT_EQ(empty.Limits.XMin, 0);
  EXPECT_EQ(empty.Limits.XMax, 1100);
  EXPECT_EQ(empty.Limits.ZMax, 1000);
}

TEST(LegacyImport, BadLinesAndMissingFilesAreRefusedWithTheirReason) {
  {
    LegacyProject legacy;
    WriteText(legacy.path, "1 10 20 30\n2 10,5 20 30\n");
    ScriptedSession t;
    ContourSettings contours;
    EXPECT_FALSE(OpenProjectData(legacy.path, t.session.project, contours, t.port));
    EXPECT_NE(t.Transcript().find("ESKI.XYZ: 2 10,5 20 30"), std::string::npos) << t.Transcript();
  }
  {
    LegacyProject legacy;
    WriteText(legacy.path, "1 10 20 30\n");
    // Point 99 in the .SEM file is not among the points, so the whole import is refused.
    WriteText(legacy.folder / "ESKI.SEM", "99 1 1\n");
    ScriptedSession t;
    ContourSettings contours;
    EXPECT_FALSE(OpenProjectData(legacy.path, t.session.project, contours, t.port));
    EXPECT_NE(t.Transcript().find("ESKI.SEM: 99 bulunamadı."), std::string::npos);
  }
  {
    ScratchFolder folder;
    WriteText(folder / "YALNIZ.XYZ", "1 10 20 30\n");
    setenv("VARN_DATA_DIR", folder.Path().c_str(), 1);
    ScriptedSession t;
    ContourSettings contours;
    // EXPECT rather than ASSERT, so unsetenv is always reached and the variable does not leak into
    // later tests.
    EXPECT_FALSE(OpenProjectData(folder / "YALNIZ.XYZ", t.session.project, contours, t.port));
    unsetenv("VARN_DATA_DIR");
    EXPECT_EQ(t.Transcript(), "message: " + (folder / "VELKA.PRJ").string() + " bulunamadı.\n");
  }
}

}  // namespace
}  // namespace varn
