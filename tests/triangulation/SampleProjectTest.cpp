/*
 * Opens the bundled sample project through OpenProject and checks what it carries: the sizes of
 * its tables, the triangulated network with its named points, the contour settings, the drawing
 * tables, and the display parameters with the view window. The fixture copies five sample files
 * into a scratch folder and opens the copy. Each test first asserts that the open succeeded,
 * printing the scripted session's transcript when it did not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/ProjectLimits.h"
#include "commands/ProjectSession.h"
#include "tests/base/ScratchFolder.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

// Opening writes journal files beside the project, so the bundled files are
// opened from a copy.
class SampleProject : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every one of the five files must exist. A missing one ends SetUp at the ASSERT with its
    // path, opened_ stays false, and each test then fails on its first line.
    for (const char* extension : {".kpd5", ".ucg", ".upn", ".snr", ".MUN5"}) {
      const fs::path file = fs::path(VARN_SAMPLE_DIR) / (std::string("ornek_arazi") + extension);
      ASSERT_TRUE(fs::exists(file)) << file;
      fs::copy_file(file, folder_.Path() / file.filename());
    }
    // Only the outcome is kept here, so that each test can report it together with the transcript.
    opened_ = OpenProject(scripted_.session, folder_ / "ornek_arazi.kpd5");
  }

  ScratchFolder folder_;
  testing::ScriptedSession scripted_;
  bool opened_ = false;
};

TEST_F(SampleProject, OpensWithItsNetworkAndNamedPoints) {
  ASSERT_TRUE(opened_) << scripted_.Transcript();
  const Project& project = scripted_.session.project;
  const TinStore& tin = scripted_.session.tin;
  // A lower bound only, so points added to the sample do not break the test; the network tables
  // are pinned exactly.
  EXPECT_GE(project.PointTable.Count(), 4000);
  EXPECT_EQ(project.TraverseTable.Count(), 8);
  EXPECT_EQ(project.TriangulationTable.Count(), 3);
  EXPECT_TRUE(tin.NamedPointsUsed);
  // The TIN holds exactly 11 points more than the project's point table, so any change in how
  // those extra TIN points come in shows up here.
  EXPECT_EQ(tin.TinPointCount, project.PointTable.Count() + 11);
  // Validate returns a list of problems, and an empty list means it reported none.
  EXPECT_EQ(tin.Validate(), std::vector<std::string>{});
  // Its contours: every metre by the bi-cubic spline, an index every five.
  const ContourSettings& contours = scripted_.session.contours;
  EXPECT_TRUE(contours.ContoursAvailable);
  EXPECT_EQ(contours.StoredInterval, 1.0);
  EXPECT_EQ(contours.LabelEvery, 5);
  EXPECT_EQ(contours.StoredMethod, 2);
  // The member function pointer works as a predicate through std::invoke, so count_if counts the
  // triangles whose Cancelled() is true.
  const auto cancelled = std::ranges::count_if(tin.Triangles(), &TriangleRecord::Cancelled);
  EXPECT_GT(cancelled, 50);
  // The bound is relative: with 8000 triangles, between 51 and 799 may be cancelled.
  EXPECT_LT(cancelled, tin.TriangleCount() / 10);
}

TEST_F(SampleProject, HoldsTheDrawing) {
  ASSERT_TRUE(opened_) << scripted_.Transcript();
  const Project& project = scripted_.session.project;
  EXPECT_GT(project.LineTable.Count(), 100);
  EXPECT_GT(project.SymbolTable.Count(), 0);
  std::vector<std::string> texts;
  // Records yields entries that are tested before use, so empty slots are skipped and only stored
  // texts are searched.
  for (const auto& text : project.TextTable.Records()) {
    if (text) texts.push_back(text->text);
  }
  EXPECT_NE(std::ranges::find(texts, "Çamlık Sokağı"), texts.end());
  EXPECT_NE(std::ranges::find(texts, "Ada 128 Parsel 7"), texts.end());
  std::vector<std::int16_t> kinds;
  for (const auto& region : project.RegionTable.Records()) {
    if (region) kinds.push_back(region->kind);
  }
  // The region kinds are counted exactly, so one region more or fewer of any kind fails.
  EXPECT_EQ(std::ranges::count(kinds, RegionRecord::kParcel), 5);
  EXPECT_EQ(std::ranges::count(kinds, RegionRecord::kBuilding), 2);
  EXPECT_EQ(std::ranges::count(kinds, RegionRecord::kHatched), 1);
  EXPECT_EQ(project.LayerTable.Load(3).name, "BORDÜR");
}

// The sample opens looking like a surveyor's plan: point marks, coordinates
// to the millimetre, elevations to the centimetre, index contours set off
// from the others, the plan in the middle of a wide window.
TEST_F(SampleProject, ShowsItselfAsASurveyorsPlan) {
  ASSERT_TRUE(opened_) << scripted_.Transcript();
  using P = ProjectParameters;
  const ProjectParameters& parameters = scripted_.session.project.Parameters;
  EXPECT_TRUE(parameters.Flag(P::kDrawPointMarkers));
  EXPECT_TRUE(parameters.Flag(P::kDrawContours));
  EXPECT_EQ(parameters.raw.Get(P::kPointDecimals), 3);
  EXPECT_EQ(parameters.raw.Get(P::kTraverseDecimals), 3);
  EXPECT_EQ(parameters.raw.Get(P::kTriangulationDecimals), 3);
  EXPECT_EQ(parameters.raw.Get(P::kElevationDecimals), 2);
  EXPECT_EQ(parameters.raw.Get(P::kPointNumberDigits), 4);
  EXPECT_NE(parameters.raw.Get(P::kThinContourColour), parameters.raw.Get(P::kIndexContourColour));
  const Project& project = scripted_.session.project;
  const ProjectLimits& view = project.Limits;
  const LimitsBox data = ComputeDataExtents(project);
  EXPECT_NEAR((view.YMin + view.YMax) / 2, (data.yMin + data.yMax) / 2, 0.01);
  EXPECT_NEAR((view.XMin + view.XMax) / 2, (data.xMin + data.xMax) / 2, 0.01);
  EXPECT_NEAR((view.YMax - view.YMin) / (view.XMax - view.XMin), 1.55, 0.01);
  // "Tüm Görünüm" still shows the project limits, rounded to 100 m.
  EXPECT_EQ(std::fmod(view.FullXMin, 100.0), 0.0);
  // The full limits must reach at least to the data's smallest Y, never cut inside it.
  EXPECT_LE(view.FullYMin, data.yMin);
}

}  // namespace
}  // namespace varn
