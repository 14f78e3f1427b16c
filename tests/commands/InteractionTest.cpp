/*
 * Checks the input helpers that commands use. These map keys and pointer events to yes/no, ask
 * questions, and read real numbers, integers and Y,X pairs from input boxes. They also pre-fill a
 * prompt from a remembered key, watch for cancel, and toggle the pick aperture. ScriptedSession
 * replays script lines as events on its port and records each question or input in a transcript.
 * The tests check both the returned values and that transcript.
 */
#include <gtest/gtest.h>

#include "ScriptedSession.h"
#include "commands/CursorInput.h"
#include "commands/Interaction.h"
#include "port/Keys.h"

namespace varn {
namespace {

using testing::ScriptedSession;

InputEvent KeyEvent(int code) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.key = code;
  return e;
}

// Yes covers Enter, Down, '1', 'E', 'Y', Numpad 1, Numpad 5 and F10. No covers Esc, Up, '0', 'H',
// 'N', Numpad 0, Numpad 8 and Decimal. Keys outside these sets give nullopt. A pick answers yes, a
// right click answers no, and a move gives no answer.
TEST(Interaction, YesNoKeyTable) {
  const int yes[] = {key::Enter,       key::Down,        '1',        'E', 'Y',
                     key::Numpad0 + 1, key::Numpad0 + 5, key::F1 + 9};
  const int no[] = {key::Esc, key::Up, '0', 'H', 'N', key::Numpad0, key::Numpad0 + 8, key::Decimal};
  const int neither[] = {'2', 'A', key::Left, key::F1, key::Numpad0 + 2, key::Space, key::Add};
  for (int k : yes) EXPECT_EQ(YesNoFromEvent(KeyEvent(k)), 'E') << k;
  for (int k : no) EXPECT_EQ(YesNoFromEvent(KeyEvent(k)), 'H') << k;
  for (int k : neither) EXPECT_EQ(YesNoFromEvent(KeyEvent(k)), std::nullopt) << k;

  InputEvent pointer;
  pointer.kind = InputEvent::Kind::Pick;
  EXPECT_EQ(YesNoFromEvent(pointer), 'E');
  pointer.kind = InputEvent::Kind::RightClick;
  EXPECT_EQ(YesNoFromEvent(pointer), 'H');
  pointer.kind = InputEvent::Kind::Move;
  EXPECT_EQ(YesNoFromEvent(pointer), std::nullopt);
}

// 'A' and the move give no answer and are dropped without a transcript line. Numpad 8 then answers
// 'H', and only that single question is recorded.
TEST(Interaction, AskYesNoDropsUndecidedInputUntilAnAnswer) {
  ScriptedSession t("key A\nmove 1 1\nkey Numpad8\n");
  EXPECT_EQ(AskYesNo(t.session, "Sil (E,1,Ent/H,0,Esc) ?"), 'H');
  EXPECT_EQ(t.Transcript(), "question: Sil (E,1,Ent/H,0,Esc) ? -> H\n");
}

// With confirmation off, AskYesNo answers 'E' and leaves the Esc in the queue. AskYesNoAlways
// ignores the flag, reads that Esc and answers 'H'.
TEST(Interaction, WithConfirmationOffTheAnswerIsYesWithoutAsking) {
  ScriptedSession t("key Esc\n");
  t.session.project.Parameters.SetFlag(ProjectParameters::kConfirmEnabled, false);
  EXPECT_EQ(AskYesNo(t.session, "Sil ?"), 'E');
  EXPECT_EQ(t.Transcript(), "");
  EXPECT_NE(t.port.Peek(), nullptr) << "no input may be taken";

  EXPECT_EQ(AskYesNoAlways(t.session, "Sil ?"), 'H');
}

// "12,5" (comma as decimal mark) and "abc" are both rejected. Each retry shows the same prompt
// again, so three input lines are recorded.
TEST(Interaction, PromptRealAsksAgainUntilTheTextIsANumber) {
  ScriptedSession t("input 12,5\ninput abc\ninput 12.5\n");
  EXPECT_EQ(PromptReal(t.session, "Yeni Z=?"), 12.5);
  EXPECT_EQ(t.Transcript(),
            "input: Yeni Z=? -> 12,5\ninput: Yeni Z=? -> abc\ninput: Yeni Z=? -> 12.5\n");
}

// A title is written before the label, joined by " | ". Cancel returns nullopt and is recorded as
// "(iptal)".
TEST(Interaction, AnInputBoxWithATitleShowsItBeforeItsLabel) {
  ScriptedSession t("input KANAL\ncancel\n");
  EXPECT_EQ(t.port.InputText("101. Tabaka İsmini Giriniz:", "TABAKA101", "Yeni Tabaka"), "KANAL");
  EXPECT_EQ(t.port.InputText("No", ""), std::nullopt);
  EXPECT_EQ(t.Transcript(),
            "input: Yeni Tabaka | 101. Tabaka İsmini Giriniz: -> KANAL\ninput: No -> (iptal)\n");
}

// 7.5 is rejected and the prompt repeats until 7. Each call reads only its own answer, and cancel
// gives nullopt.
TEST(Interaction, PromptIntegerRejectsDecimalsAndCancelGivesNothing) {
  ScriptedSession t("input 7.5\ninput 7\ninput 3\ncancel\n");
  EXPECT_EQ(PromptInteger(t.session, "No"), 7);
  EXPECT_EQ(PromptInteger(t.session, "No"), 3);
  EXPECT_EQ(PromptInteger(t.session, "No"), std::nullopt);
}

// Only numpad digits, Add, Subtract and Decimal turn into prefill text. A typed '7', Enter and 0
// give an empty string.
TEST(Interaction, RememberedKeyPrefillsTheFirstPromptOnly) {
  const std::pair<int, const char*> cases[] = {
      {key::Numpad0 + 7, "7"}, {key::Numpad0, "0"}, {key::Add, "+"},  {key::Subtract, "-"},
      {key::Decimal, "."},     {'7', ""},           {key::Enter, ""}, {0, ""},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(PrefillText(code), text) << code;

  ScriptedSession t("input 1\n");
  // After one prompt the remembered key is reset to 0, so the next prompt starts empty.
  t.session.command.RememberedKey = key::Numpad0 + 4;
  PromptInteger(t.session, "No");
  EXPECT_EQ(t.session.command.RememberedKey, 0);
}

// The pair is read Y first, then X. Text with no comma gives the "vigül" message. Text that has a
// comma but a bad number or extra field gives the "hata" message.
TEST(Interaction, CoordinatePairs) {
  struct Case {
    const char* text;
    std::optional<std::pair<double, double>> pair;
    const char* message;
  } cases[] = {
      {"12,5", std::pair{12.0, 5.0}, ""},
      {"500123.25, 4400100.5", std::pair{500123.25, 4400100.5}, ""},
      {"12", std::nullopt, "Arada , (vigül) olmalı ?"},
      {"12;5", std::nullopt, "Arada , (vigül) olmalı ?"},
      {"", std::nullopt, "Arada , (vigül) olmalı ?"},
      {"a,5", std::nullopt, "Y,X girişinde hata var !"},
      {"12,5,6", std::nullopt, "Y,X girişinde hata var !"},
      {",", std::nullopt, "Y,X girişinde hata var !"},
  };
  for (const Case& c : cases) {
    const auto read = ParseCoordinatePair(c.text);
    const auto* pair = std::get_if<CoordinatePair>(&read);
    ASSERT_EQ(pair != nullptr, c.pair.has_value()) << c.text;
    if (pair) {
      EXPECT_EQ(pair->y, c.pair->first);
      EXPECT_EQ(pair->x, c.pair->second);
    } else {
      EXPECT_EQ(std::get<std::string_view>(read), c.message) << c.text;
    }
  }
}

// A click is left in the queue for the command, so the test takes it by hand. Esc and the right
// click each count as cancel and are taken. Enter is not a cancel and stays queued.
TEST(Interaction, CancelRequestedTakesOnlyEscOrTheRightButton) {
  ScriptedSession t("click 1 1\nkey Esc\nrclick 2 2\nkey Enter\n");
  EXPECT_FALSE(CancelRequested(t.session));  // a click stays for the command
  t.port.Take();
  EXPECT_TRUE(CancelRequested(t.session));
  EXPECT_TRUE(CancelRequested(t.session));
  EXPECT_FALSE(CancelRequested(t.session));
  EXPECT_EQ(t.port.Peek()->kind, ScriptLine::Kind::Key);
}

// "&Yaklaşım" switches picking between the project's aperture and none, and
// the windows' cursor and the next pick cursor follow; the project keeps its
// value.
TEST(Interaction, ToggleApertureSwitchesBetweenNoneAndTheProjectsValue) {
  // The aperture is read from the project's raw parameters, which are set to 7 here.
  ScriptedSession t;
  t.session.project.Parameters.raw.Set(ProjectParameters::kPickBoxSize, std::int16_t{7});
  EXPECT_EQ(PickAperture(t.session), 7);
  ToggleAperture(t.session);
  EXPECT_EQ(PickAperture(t.session), 0);
  EXPECT_EQ(t.port.WindowsCursor(), 0);
  // Re-applying the pick cursor while the aperture is off keeps the cursor at 0, not the project's
  // 7.
  SetPickCursor(t.session);
  EXPECT_EQ(t.port.WindowsCursor(), 0);
  EXPECT_EQ(t.session.project.Parameters.raw.Get(ProjectParameters::kPickBoxSize), 7);
  ToggleAperture(t.session);
  EXPECT_EQ(PickAperture(t.session), 7);
  EXPECT_EQ(t.port.WindowsCursor(), 7);
}

}  // namespace
}  // namespace varn
