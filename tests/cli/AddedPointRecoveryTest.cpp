// Points a TIN edit adds reach the project file only at a save, while the
// triangle file uses them at once. Without the save (a kill, a script that
// stops, no --save) the project must still open: the next open takes the
// points back from their log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "commands/Dispatcher.h"
#include "commands/ProjectSession.h"
#include "commands/UndoCommands.h"
#include "terrain/AddedPointLog.h"
#include "tests/cli/SampleCopy.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::ClickInside;
using testing::RunCliWithErrors;
using testing::SampleCopy;
using testing::ScriptedSession;

constexpr int kAddPoint = 14310;

// The sample copy before any edit: a click inside each of the given
// triangles, and the number of the project's own points.
struct Before {
  std::vector<std::string> clicks;
  int points = 0;
};

Before LookAt(const SampleCopy& sample, std::initializer_list<int> triangles) {
  ScriptedSession probe;
  EXPECT_TRUE(OpenProject(probe.session, sample.Project())) << probe.Transcript();
  Before before{.points = probe.session.project.PointTable.Count()};
  for (const int k : triangles) before.clicks.push_back(ClickInside(probe.session, k).value());
  return before;
}

// "Nokta Ekle" answered by one click and Esc.
std::string AddAt(const std::string& click) { return "click " + click + "\nkey Esc\n"; }

// Opens the sample copy in `s` and runs "Nokta Ekle" on it. A window this
// large puts every click far from every vertex, in pixels.
void OpenAndAddPoints(ScriptedSession& s, const SampleCopy& sample) {
  EXPECT_TRUE(OpenProject(s.session, sample.Project())) << s.Transcript();
  s.port.SetWindowSize(20000, 16000);
  s.port.SetView(s.session.project.Limits, 1);
  SelectCommand(s.session, kAddPoint);
}

// Adds one point to the sample copy's TIN inside its `k`-th triangle; the
// session ends without a save. Gives the number of the project's own points
// before.
int AddPointWithoutSaving(const SampleCopy& sample, int k) {
  const Before before = LookAt(sample, {k});
  ScriptedSession s(AddAt(before.clicks[0]));
  OpenAndAddPoints(s, sample);
  EXPECT_EQ(s.session.tin.AddedPointCount, 1) << s.Transcript();
  return before.points;
}

TEST(AddedPointRecovery, TheNextOpenAsksAndTakesThePointsBack) {
  SampleCopy sample;
  const int points = AddPointWithoutSaving(sample, 10);
  const auto log = AddedPointLogOf(sample.Project());
  EXPECT_EQ(std::filesystem::file_size(log), PointRecord::kSize);

  ScriptedSession again("answer yes\n");
  ASSERT_TRUE(OpenProject(again.session, sample.Project())) << again.Transcript();
  EXPECT_NE(again.Transcript().find("1 nokta projeye kaydedilmemiş"), std::string::npos)
      << again.Transcript();
  EXPECT_EQ(again.session.tin.Validate(), std::vector<std::string>{});
  EXPECT_EQ(again.session.project.PointTable.Count(), points + 1);
  EXPECT_TRUE(again.session.project.ProjectChanged);

  // A save stores them in the project file and empties the log.
  ASSERT_TRUE(SaveSessionProject(again.session)) << again.Transcript();
  EXPECT_FALSE(std::filesystem::exists(log));
  ScriptedSession saved;
  ASSERT_TRUE(OpenProject(saved.session, sample.Project())) << saved.Transcript();
  EXPECT_EQ(saved.session.project.PointTable.Count(), points + 1);
  EXPECT_EQ(saved.session.tin.Validate(), std::vector<std::string>{});
}

TEST(AddedPointRecovery, TheBackupKeepingSaveStoresThemToo) {
  SampleCopy sample;
  const Before before = LookAt(sample, {12});
  ScriptedSession s(AddAt(before.clicks[0]));
  OpenAndAddPoints(s, sample);
  ASSERT_EQ(s.session.tin.AddedPointCount, 1) << s.Transcript();
  ASSERT_TRUE(SaveSessionProjectWithBackup(s.session)) << s.Transcript();

  EXPECT_FALSE(std::filesystem::exists(AddedPointLogOf(sample.Project())));
  EXPECT_TRUE(std::filesystem::exists(sample.folder / "ornek_arazi.~kpd5"));
  ScriptedSession saved;  // no answer: no question may come
  ASSERT_TRUE(OpenProject(saved.session, sample.Project())) << saved.Transcript();
  EXPECT_EQ(saved.session.project.PointTable.Count(), before.points + 1);
  EXPECT_EQ(saved.session.tin.Validate(), std::vector<std::string>{});
}

// What the next open takes back is what the TIN holds when the session ends
// without a save: an addition undone stays out, even when its number went to
// a later point, and an added point comes back as it was last changed.
TEST(AddedPointRecovery, UndoneAndChangedPointsComeBackAsTheTinHasThem) {
  SampleCopy sample;
  const Before before = LookAt(sample, {20, 40});
  const int points = before.points;
  ScriptedSession s(AddAt(before.clicks[0]) + AddAt(before.clicks[1]));
  OpenAndAddPoints(s, sample);
  UndoStep(s.session);
  SelectCommand(s.session, kAddPoint);
  TinStore& tin = s.session.tin;
  ASSERT_EQ(tin.AddedPointCount, 1) << s.Transcript();
  PointRecord added = s.session.project.PointTable.Slot(tin.TinPointCount);
  added.z = 1234.5;
  tin.ChangePoint(tin.TinPointCount, added);
  tin.CommitEdits();

  ScriptedSession again("answer yes\n");
  ASSERT_TRUE(OpenProject(again.session, sample.Project())) << again.Transcript();
  EXPECT_NE(again.Transcript().find("1 nokta projeye kaydedilmemiş"), std::string::npos)
      << again.Transcript();
  const Project& project = again.session.project;
  ASSERT_EQ(project.PointTable.Count(), points + 1);
  const PointRecord back = project.PointTable.Slot(points + 1);
  EXPECT_EQ(back.number, added.number);
  EXPECT_EQ(back.y, added.y);
  EXPECT_EQ(back.z, 1234.5);
  EXPECT_EQ(again.session.tin.Validate(), std::vector<std::string>{});
}

TEST(AddedPointRecovery, AnAdditionUndoneLeavesNothingToTakeBack) {
  SampleCopy sample;
  const Before before = LookAt(sample, {30});
  const int points = before.points;
  {
    ScriptedSession s(AddAt(before.clicks[0]));
    OpenAndAddPoints(s, sample);
    UndoStep(s.session);
    s.session.tin.CommitEdits();
  }
  ScriptedSession reopened;  // no answer: no question may come
  ASSERT_TRUE(OpenProject(reopened.session, sample.Project())) << reopened.Transcript();
  EXPECT_EQ(reopened.session.project.PointTable.Count(), points);
  EXPECT_FALSE(std::filesystem::exists(AddedPointLogOf(sample.Project())));
}

TEST(AddedPointRecovery, ARefusedTakeBackKeepsTheLogForLater) {
  SampleCopy sample;
  AddPointWithoutSaving(sample, 3);
  ScriptedSession refused("answer no\n");
  EXPECT_FALSE(OpenProject(refused.session, sample.Project()));
  EXPECT_EQ(std::filesystem::file_size(AddedPointLogOf(sample.Project())), PointRecord::kSize);
}

TEST(AddedPointRecovery, ALogLeftBehindByASaveIsNotTakenTwice) {
  SampleCopy sample;
  AddPointWithoutSaving(sample, 5);
  const auto log = AddedPointLogOf(sample.Project());
  const std::string logged = [&] {
    std::ifstream in(log, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  ScriptedSession again("answer yes\n");
  ASSERT_TRUE(OpenProject(again.session, sample.Project()));
  ASSERT_TRUE(SaveSessionProject(again.session));
  const int points = again.session.project.PointTable.Count();
  // As if the save had been killed before it emptied the log.
  std::ofstream(log, std::ios::binary) << logged;

  ScriptedSession reopened;  // no answer: no question may come
  ASSERT_TRUE(OpenProject(reopened.session, sample.Project())) << reopened.Transcript();
  EXPECT_EQ(reopened.session.project.PointTable.Count(), points);
  EXPECT_FALSE(std::filesystem::exists(log));
}

TEST(AddedPointRecovery, CliJobsTakeThePointsBackWithANote) {
  SampleCopy sample;
  ScriptedSession probe;
  ASSERT_TRUE(OpenProject(probe.session, sample.Project()));
  const std::string script = (sample.folder / "ekle.txt").string();
  std::ofstream(script) << "window 20000 16000\ncommand 14310\nclick "
                        << ClickInside(probe.session, 7).value() << "\nkey Esc\n";
  // No --save: the point reaches the triangle file only.
  const auto exec = RunCliWithErrors("exec " + sample.Project().string() + " " + script);
  ASSERT_EQ(exec.status, 0) << exec.out;

  const auto info = RunCliWithErrors("info " + sample.Project().string());
  EXPECT_EQ(info.status, 0) << info.out;
  EXPECT_NE(info.out.find("not: "), std::string::npos) << info.out;
  EXPECT_EQ(info.out.find("dosyasında yok"), std::string::npos) << info.out;
}

}  // namespace
}  // namespace varn
