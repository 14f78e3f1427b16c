/*
 * Exercises the named-views dialog (command 19121) through scripted sessions. Play opens the
 * project, encodes the given views into the view table, sets the port's view to kLimits and runs
 * the script. Each case therefore starts with the full view active. Cases then decode stored views
 * with ViewAt and check the view table, the transcript, the view history and the change flag.
 */
#include "commands/NamedViews.h"

#include <gtest/gtest.h>

#include "commands/ScriptRunner.h"
#include "model/NamedView.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::ScriptedSession;

// The full view of a project 1000 m wide and 400 m high in the default
// window of 1000 x 800 pixels, and a zoom into its south-west corner.
constexpr ProjectLimits kLimits{
    .FullXMin = 4400000, .FullYMin = 500000, .FullXMax = 4400400, .FullYMax = 501000};

std::string Play(ScriptedSession& t, std::vector<NamedView> views = {}) {
  t.session.project.ProjectOpen = true;
  std::vector<NamedViewRecord> records(views.size());
  // The records are built by EncodeNamedView, so the dialog reads them just as it reads stored
  // views.
  for (std::size_t i = 0; i < views.size(); ++i) EncodeNamedView(views[i], records[i]);
  t.session.project.NamedViewTable.Assign(std::move(records));
  t.port.SetView(kLimits, 1);
  EXPECT_TRUE(RunScript(t.session, t.port, t.transcript, {})) << t.Transcript();
  return t.Transcript();
}

NamedView ViewAt(const Session& session, int k) {
  return DecodeNamedView(session.project.NamedViewTable.Load(k));
}

TEST(NamedViews, EkleKeepsTheActiveViewUnderTheNameGiven) {
  ScriptedSession t("command 19121\nset Islem Ekle\ndialog ok\ninput KUZEY YAMAÇ\ndialog cancel\n");
  Play(t);
  ASSERT_EQ(t.session.project.NamedViewTable.Count(), 1);
  const NamedView kept = ViewAt(t.session, 1);
  EXPECT_EQ(kept.name, "KUZEY YAMAÇ");
  // The kept view takes its corners from the active view set from kLimits; xMax is not checked.
  EXPECT_DOUBLE_EQ(kept.yMin, 500000);
  EXPECT_DOUBLE_EQ(kept.xMin, 4400000);
  EXPECT_DOUBLE_EQ(kept.yMax, 501000);
  EXPECT_TRUE(t.session.project.ProjectChanged);
  EXPECT_NE(t.Transcript().find("input: Görüntü Adı : -> KUZEY YAMAÇ"), std::string::npos)
      << t.Transcript();
}

// OK shows the current view fitted at its lower-left corner and keeps the
// view it replaced for "Önceki Görüntü".
TEST(NamedViews, OkShowsTheCurrentViewWithAHistoryEntry) {
  ScriptedSession t("command 19121\nset Satir 2\ndialog ok\n");
  const std::string transcript =
      Play(t, {{"A", 500000, 4400000, 501000, 4400400}, {"B", 500100, 4400050, 500200, 4400100}});
  // B spans 100 m of Y. Over the 1000-pixel side that is 0.1 m per pixel, so the 800-pixel side
  // covers 80 m of X from the lower-left corner, giving 4400050..4400130.
  EXPECT_NE(transcript.find("view: Y 500100.000..500200.000 X 4400050.000..4400130.000"),
            std::string::npos)
      << transcript;
  // Showing a view pushes the replaced view onto the history but does not mark the project
  // changed.
  EXPECT_EQ(t.session.viewHistory.HistoryCount(), 1u);
  EXPECT_FALSE(t.session.project.ProjectChanged);
}

TEST(NamedViews, KaldirAsksAndDegistirTakesTheActiveView) {
  ScriptedSession t(
      "command 19121\nset Satir 1\nset Islem Kaldir\ndialog ok\nanswer yes\n"
      "set Islem Degistir\ndialog ok\ndialog cancel\n");
  // Row 1 is A. Kaldir asks first, and the yes answer removes it, so B moves up to row 1. Degistir
  // then overwrites B's corners with the active view and keeps B's name.
  Play(t, {{"A", 1, 2, 3, 4}, {"B", 5, 6, 7, 8}});
  ASSERT_EQ(t.session.project.NamedViewTable.Count(), 1);
  const NamedView left = ViewAt(t.session, 1);
  EXPECT_EQ(left.name, "B");
  EXPECT_DOUBLE_EQ(left.yMin, 500000);
  EXPECT_DOUBLE_EQ(left.yMax, 501000);
  EXPECT_NE(t.Transcript().find("A Kaldırılacak. Onaylıyor musunuz ?"), std::string::npos);
}

TEST(NamedViews, CancelShowsNothingAndAnUnknownActionIsNamed) {
  ScriptedSession t("command 19121\nset Islem Uc\ndialog ok\ndialog cancel\n");
  const std::string transcript = Play(t, {{"A", 1, 2, 3, 4}});
  EXPECT_EQ(transcript.find("view:"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("message: Uc : bilinmeyen işlem"), std::string::npos) << transcript;
}

}  // namespace
}  // namespace varn
