/*
 * Tests password-protected projects. CheckProjectPassword reads the 11-byte block after section
 * 19's header. When the project is protected, it asks through the port until the password matches
 * or the dialog is cancelled, and OpenProject runs this gate before loading. The scramble cases
 * check UnscramblePassword directly against the sample file and against small hand-made blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SampleProject.h"
#include "commands/ProjectSession.h"
#include "projectfile/PasswordScramble.h"
#include "projectfile/ProjectOpen.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::FileBytes;
using testing::kSampleFolder;
using testing::ReadFileBytes;
using testing::SampleProjectTest;
using testing::ScriptedSession;
using testing::SectionOffset;

// The transcript line written each time a wrong password is entered.
const std::string kWrongPassword = "message: Yanlış password ! Yeniden giriniz..";

std::string PasswordBlockOf(const FileBytes& file) {
  // The 11 bytes that follow section 19's 12-byte header.
  return file.substr(SectionOffset(file, 19) + 12, 11);
}

class Password : public SampleProjectTest {
 protected:
  void SetUp() override {
    SampleProjectTest::SetUp();
    path_ = CopySample({"sifreli.kpd5"});
    // Only a project with its triangles opens; the sample's serve here too.
    CopySampleAs("ornek.ucg", "sifreli.ucg");
    CopySampleAs("ornek.upn", "sifreli.upn");
  }
  std::filesystem::path path_;
};

TEST_F(Password, TheRightPasswordOpensTheProject) {
  ScriptedSession s("set Password Gizli1\ndialog ok\n");
  EXPECT_TRUE(OpenProject(s.session, path_)) << s.Transcript();
  EXPECT_EQ(s.Transcript().find(kWrongPassword), std::string::npos);
  EXPECT_EQ(s.session.project.PointTable.Count(), 12);
}

TEST_F(Password, AWrongPasswordIsAskedAgain) {
  ScriptedSession s("set Password yanlis\ndialog ok\nset Password Gizli1\ndialog ok\n");
  EXPECT_TRUE(OpenProject(s.session, path_)) << s.Transcript();
  EXPECT_NE(s.Transcript().find(kWrongPassword), std::string::npos) << s.Transcript();
}

TEST_F(Password, CancellingRefusesTheProject) {
  ScriptedSession s("dialog cancel\n");
  EXPECT_FALSE(OpenProject(s.session, path_)) << s.Transcript();
  EXPECT_EQ(s.session.project.PointTable.Count(), 0);

  // A wrong answer followed by a cancel ends the gate with false instead of asking again.
  ScriptedSession gate("set Password yanlis\ndialog ok\ndialog cancel\n");
  EXPECT_FALSE(CheckProjectPassword(path_, gate.port));
}

TEST_F(Password, AProjectWithoutPasswordAsksNothing) {
  // An empty script: any dialog would end the gate with InputClosed.
  ScriptedSession s;
  EXPECT_TRUE(CheckProjectPassword(CopySample({"ornek.kpd5"}), s.port));
  EXPECT_EQ(s.Transcript(), "");
}

TEST_F(Password, SavingKeepsTheBlockAsRead) {
  ScriptedSession s("set Password Gizli1\ndialog ok\n");
  const std::string before = PasswordBlockOf(ReadFileBytes(path_));
  ASSERT_TRUE(OpenProject(s.session, path_));
  // Saving must write back the same 11 bytes that were read.
  ASSERT_TRUE(SaveSessionProject(s.session));
  EXPECT_EQ(PasswordBlockOf(ReadFileBytes(path_)), before);
}

TEST(PasswordScramble, TheSampleFilesBlockGivesItsPassword) {
  const std::string fromFile = PasswordBlockOf(ReadFileBytes(kSampleFolder / "sifreli.kpd5"));
  PasswordBlockBytes block{};
  ASSERT_EQ(fromFile.size(), block.size());
  std::copy(fromFile.begin(), fromFile.end(), block.begin());
  EXPECT_TRUE(IsPasswordProtected(block));
  EXPECT_EQ(UnscramblePassword(block, kDefaultPasswordScrambleKey), "Gizli1");
}

TEST(PasswordScramble, StoredCharactersAreReversedAndShiftedModulo256) {
  // Stored character i is password character N + 1 - i plus key character i;
  // passwords are bytes of code page 1254 ("\xDE\xFD" is "Şı").
  const std::string key = "\x01\xFF\x03\x04\x05\x06\x07\x08";
  const struct {
    std::string stored;
    std::string password;
  } cases[] = {
      {std::string("\x01\x02\x02"
                   "C@"),
       "AB"},
      {std::string("\x01\x02\x02\xFE\xDD", 5), "\xDE\xFD"},
      {std::string("\x00\x00\x00", 3), ""},
  };
  // Traced for the first case: 'B' 0x42 + 0x01 = 0x43 'C', and 'A' 0x41 + 0xFF = 0x140, kept as
  // 0x40 '@'. So the characters start at the fourth byte, last password character first. In the
  // second case, 0xDE + 0xFF likewise wraps to 0xDD.
  for (const auto& c : cases) {
    PasswordBlockBytes block{};
    std::copy(c.stored.begin(), c.stored.end(), block.begin());
    // A block that gives an empty password must count as unprotected.
    EXPECT_EQ(IsPasswordProtected(block), !c.password.empty()) << c.password;
    EXPECT_EQ(UnscramblePassword(block, key), c.password);
  }
}

}  // namespace
}  // namespace varn
