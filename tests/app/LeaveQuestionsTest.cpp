/*
 * Tests AskBeforeLeaving, which asks the user, through the fake boxes, whether to keep a changed
 * project before another is opened or the program closes. It returns what was decided and leaves
 * ProjectChanged set only when the project is kept. A table of cases checks the order of the
 * questions, the result and the flag. Two more tests check that two yeses write a project that
 * opens again, and that discarding restores the contour file as it was at opening from its backup.
 */
#include "app/LeaveQuestions.h"

#include <gtest/gtest.h>

#include "FakeBoxes.h"
#include "SampleCopy.h"
#include "base/FileIo.h"
#include "commands/ContourCommands.h"
#include "commands/ProjectSession.h"
#include "commands/Session.h"

namespace varn {
namespace {

// The boxes record each question's text, and these texts are compared exactly, leading and doubled
// spaces included.
const std::string kSave = " Bilgiler Kaydedilecek mi ?";
const std::string kDiscard = " Bilgiler Kaydedilmiyecek. Eminmisiniz  ?";
const std::string kSaveSure = " Bilgiler Kaydedilecek. Eminmisiniz  ?";
const std::string kNewPoints =
    " Yeni Noktalar İlave Edildi.Kaydedilmezse Üçgenleri Kullanamazsınız. Eminmisiniz ?";

// One row: the reason for leaving, the flags set before asking, the answers queued in the order
// they are given, the questions expected in the order they are asked, and the expected result.
struct Case {
  LeaveReason reason;
  bool changed;
  bool newPoints;
  std::deque<bool> answers;
  std::vector<std::string> asked;
  LeaveAnswer outcome;
};

TEST(LeaveQuestionsTest, QuestionsComeInTheirOrderAndEveryNoKeepsTheProject) {
  using R = LeaveReason;
  using A = LeaveAnswer;
  // Example, third row: Open on a changed project with new points, answered no, yes, yes, asks the
  // save, new-points and discard questions and ends Discarded. For Close, a yes to the new-points
  // question ends with DiscardedNewPoints without the discard question. An unchanged project asks
  // nothing, even with new points.
  const Case cases[] = {
      {R::Open, true, false, {false, true}, {kSave, kDiscard}, A::Discarded},
      {R::Open, true, false, {false, false}, {kSave, kDiscard}, A::Stay},
      {R::Open, true, true, {false, true, true}, {kSave, kNewPoints, kDiscard}, A::Discarded},
      {R::Open, true, true, {false, false}, {kSave, kNewPoints}, A::Stay},
      {R::Open, true, false, {true, false}, {kSave, kSaveSure}, A::Stay},
      {R::Close, true, true, {false, true}, {kSave, kNewPoints}, A::DiscardedNewPoints},
      {R::Close, true, true, {false, false}, {kSave, kNewPoints}, A::Stay},
      {R::Close, true, false, {false, true}, {kSave, kDiscard}, A::Discarded},
      {R::Close, true, false, {false, false}, {kSave, kDiscard}, A::Stay},
      {R::Close, false, true, {}, {}, A::Unchanged},
  };
  for (const Case& c : cases) {
    // Each row gets its own sample copy, port, session and boxes, so no row sees another's files
    // or leftover answers.
    test::SampleCopy sample;
    GuiPort port;
    Session session(port);
    test::FakeBoxes boxes;
    boxes.Install(port);
    ASSERT_TRUE(OpenProject(session, sample.Project()));
    // The flags are set after opening, so AskBeforeLeaving sees the row's values.
    session.project.ProjectChanged = c.changed;
    session.tin.NewPointsAdded = c.newPoints;
    boxes.answers = c.answers;
    EXPECT_EQ(AskBeforeLeaving(session, c.reason), c.outcome);
    EXPECT_EQ(boxes.asked, c.asked);
    // Only Stay and DiscardedNewPoints leave ProjectChanged as it started; any other result must
    // clear it. A row that starts unchanged must stay unchanged.
    const bool keepsChanges = c.outcome == A::Stay || c.outcome == A::DiscardedNewPoints;
    EXPECT_EQ(session.project.ProjectChanged, c.changed && keepsChanges);
  }
}

TEST(LeaveQuestionsTest, AnsweringYesTwiceSavesTheProject) {
  test::SampleCopy sample;
  GuiPort port;
  Session session(port);
  test::FakeBoxes boxes;
  boxes.Install(port);
  ASSERT_TRUE(OpenProject(session, sample.Project()));
  const auto before = std::filesystem::last_write_time(sample.Project());
  session.project.ProjectChanged = true;
  boxes.answers = {true, true};
  EXPECT_EQ(AskBeforeLeaving(session, LeaveReason::Close), LeaveAnswer::Saved);
  EXPECT_EQ(boxes.asked, (std::vector<std::string>{kSave, kSaveSure}));
  EXPECT_FALSE(session.project.ProjectChanged);
  // GE rather than GT, since a coarse file clock can give the save the same time as before.
  EXPECT_GE(std::filesystem::last_write_time(sample.Project()), before);
  // A fresh session shows that the written file reads back.
  Session reopened(port);
  EXPECT_TRUE(OpenProject(reopened, sample.Project()));
}

TEST(LeaveQuestionsTest, DiscardingTheChangesBringsBackTheContoursOfTheOpening) {
  test::SampleCopy sample;
  GuiPort port;
  Session session(port);
  test::FakeBoxes boxes;
  boxes.Install(port);
  const std::filesystem::path contours = sample.Dir() / "ornek_arazi.MUN5";
  const std::filesystem::path backup = sample.Dir() / "ornek_arazi.~UN";
  const Bytes opened = ReadWholeFile(contours);
  ASSERT_FALSE(opened.empty());
  ASSERT_TRUE(OpenProject(session, sample.Project()));

  for (double interval : {2.5, 5.0}) {  // the second run must not back up the first's output
    session.contours.ContourInterval = interval;
    GenerateContours(session, 1);
  }
  ASSERT_NE(ReadWholeFile(contours), opened);
  // The backup still holds the bytes from opening even though the contour file has changed twice.
  EXPECT_EQ(ReadWholeFile(backup), opened);

  session.project.ProjectChanged = true;
  // No to the save question, then yes to the discard question.
  boxes.answers = {false, true};
  EXPECT_EQ(AskBeforeLeaving(session, LeaveReason::Open), LeaveAnswer::Discarded);
  EXPECT_EQ(ReadWholeFile(contours), opened);
  // Discarding puts the backup's bytes back and removes the backup.
  EXPECT_FALSE(std::filesystem::exists(backup));
}

}  // namespace
}  // namespace varn
