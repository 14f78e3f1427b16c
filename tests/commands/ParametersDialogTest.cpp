/*
 * Tests the project-parameters dialog opened by command 14504 and the value lists behind it.
 * Scripts set named controls and confirm. Most values land in the project's parameter block, while
 * some go to session state such as fence options and contour settings. Storing reads the values in
 * block order and stops at the first bad one. A reference mode hides and ignores some controls
 * that hold the project's own settings.
 */
#include "commands/ParametersDialog.h"
#include "model/EntityCounts.h"

#include <gtest/gtest.h>

#include "ScriptedSession.h"
#include "commands/ScriptRunner.h"
#include "model/ParameterControls.h"

namespace varn {
namespace {

using testing::ScriptedSession;
using P = ProjectParameters;

// RunScript's result is ignored, so cases that show a message still return their transcript.
std::string Play(ScriptedSession& t) {
  RunScript(t.session, t.port, t.transcript, {});
  return t.Transcript();
}

TEST(ParametersDialog, ScriptsSetTheControlsThroughTheContourParametersCommand) {
  ScriptedSession t(
      "command 14504\nset EdOlcek 500\nset chkHat 0\nset cbDilimOM 2\nset EdNoktaFont Courier\n"
      "set chkOtoSecim 0\nset EdMunAr 0.5\ndialog ok\n");
  const P before = t.session.project.Parameters;
  EXPECT_EQ(Play(t), "command: 14504\ndialog: TVarnParDlgfrm -> ok\nend: 14504\n");
  const P& p = t.session.project.Parameters;
  EXPECT_EQ(p.raw.Get(P::kDrawingScale), 500);
  EXPECT_FALSE(p.Flag(P::kDrawLines));
  // The combo index 2 is stored as central meridian 33.
  EXPECT_EQ(p.raw.Get(P::kCentralMeridian), 33);
  EXPECT_EQ(p.Text(P::kPointNumberFontName), "Courier");
  EXPECT_FALSE(t.session.fenceOptions.AutomaticSelection);
  EXPECT_EQ(t.session.contours.ContourInterval, 0.5);
  EXPECT_TRUE(t.session.project.ProjectChanged);
  // Nothing else of the block moved.
  P expected = before;
  expected.raw.Set(P::kDrawingScale, 500);
  expected.SetFlag(P::kDrawLines, false);
  expected.raw.Set(P::kCentralMeridian, 33);
  expected.SetText(P::kPointNumberFontName, "Courier");
  // chkOtoSecim and EdMunAr are left out of expected because their values live in the session, not
  // in the block.
  EXPECT_EQ(p, expected);
}

TEST(ParametersDialog, OkWithoutEditsKeepsTheBlockByteForByte) {
  ScriptedSession t("command 14504\ndialog ok\n");
  P& p = t.session.project.Parameters;
  // Bytes no control understands, and a default font the list lacks.
  for (std::size_t i = 854; i < P::kSize; ++i) p.raw.bytes[i] = static_cast<std::uint8_t>(i * 7);
  p.raw.Set(P::kTextFontId, 9);
  const P before = p;
  Play(t);
  // Ok with no edits must write back every byte, including the unknown tail and font id 9, which
  // the font list cannot show.
  EXPECT_EQ(p.raw.bytes, before.raw.bytes);
}

TEST(ParametersDialog, ABadNumberStopsStoringThereAndTheDialogComesBack) {
  // The scale comes before the pick box in the block, the text factor after it.
  ScriptedSession t(
      "command 14504\nset EdOlcek 500\nset seyak beş\nset EdTxtFak 3\ndialog ok\n"
      "set seyak 7\ndialog cancel\n");
  const P before = t.session.project.Parameters;
  EXPECT_EQ(Play(t),
            "command: 14504\ndialog: TVarnParDlgfrm -> ok\n"
            "message: 'beş' geçerli bir sayı değil !\n"
            "dialog: TVarnParDlgfrm -> cancel\nend: 14504\n");
  const P& p = t.session.project.Parameters;
  // The scale comes before the bad field, so it is stored and stays even after the cancel. Fields
  // from the bad one onwards keep their old values, including the text factor that was given a
  // good 3.
  EXPECT_EQ(p.raw.Get(P::kDrawingScale), 500);
  EXPECT_EQ(p.raw.Get(P::kPickBoxSize), before.raw.Get(P::kPickBoxSize));
  EXPECT_EQ(p.raw.Get(P::kTextDisplayFactor), before.raw.Get(P::kTextDisplayFactor));
}

TEST(ParametersDialog, TheDefaultTextFontIsLookedUpByName) {
  const struct {
    const char* font;
    std::int16_t id;
  } cases[] = {{"velka", 1}, {"yok", 0}};
  for (const auto& c : cases) {
    ScriptedSession t("command 14504\nset cbxFont " + std::string(c.font) + "\ndialog ok\n");
    t.session.project.Parameters.raw.Set(P::kTextFontId, 5);
    Play(t);
    // A known name gives its id and an unknown one gives 0, overwriting the earlier 5 either way.
    EXPECT_EQ(t.session.project.Parameters.raw.Get(P::kTextFontId), c.id) << c.font;
  }
}

TEST(ParametersDialog, TheReferenceModeLeavesTheOwnProjectSettingsAlone) {
  EntityCounts counts;
  P p = P::ForNewProject();
  const DialogValues shown = ParameterBlockValues(p, counts, true);
  EXPECT_EQ(DialogValue(shown, "EdOlcek"), nullptr);
  ASSERT_NE(DialogValue(shown, "chkHat"), nullptr);
  DialogValues values = shown;
  values.emplace_back("EdOlcek", "250");
  SetDialogValue(values, "chkHat", "0");
  // With the reference flag set, the added EdOlcek 250 is ignored and the new-project scale of
  // 1000 stays. chkHat still applies, and nullopt is the successful result.
  EXPECT_EQ(StoreParameterBlockValues(values, p, true), std::nullopt);
  EXPECT_EQ(p.raw.Get(P::kDrawingScale), 1000);
  EXPECT_FALSE(p.Flag(P::kDrawLines));
}

}  // namespace
}  // namespace varn
