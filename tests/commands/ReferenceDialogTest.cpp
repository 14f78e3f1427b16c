/*
 * Plays scripts against the reference-project dialog, command 10208, and checks what each of its
 * actions leaves behind. Every test calls Play, which builds a new ScriptedSession, gives the open
 * project "ana" known layers, active layer 3, a reference list and the open mark, and then runs
 * the script. "set Islem X" with "dialog ok" picks the action. A later "dialog ok" or "dialog
 * cancel" closes the list. The assertions read the session's reference list, its shown flags, the
 * loaded references, the transcript and the reference file on disk.
 */
#include "commands/ReferenceDialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "commands/ScriptRunner.h"
#include "model/DefaultLayers.h"
#include "projectfile/ReferenceSections.h"
#include "tests/base/ScratchFolder.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedSession;
using P = ProjectParameters;

// The sample that SetUp copies in as the neighbour project. Tests that edit "komsu.kpd5" change
// only this copy.
const fs::path kSample = fs::path(VARN_TEST_DATA) / "sample" / "ornek.kpd5";

// Reads the whole file as raw bytes, so tests can compare the file's contents or size before and
// after a dialog.
std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// An open project "ana" in a scratch folder with the sample beside it as
// "komsu.kpd5"; `listed` are its reference projects, all shown.
class ReferenceDialog : public ::testing::Test {
 protected:
  // Runs before each test, so every Play in a test can find "komsu.kpd5" next to "ana.kpd5".
  void SetUp() override { fs::copy_file(kSample, folder / "komsu.kpd5"); }

  // Plays `script` after the command's number on a fresh session.
  ScriptedSession& Play(const std::string& script, std::vector<std::string> listed = {}) {
    // The script gets "command 10208" in front of it, so its first line starts the dialog.
    // Replacing t drops any earlier session, but files on disk stay as the earlier play left them.
    t = std::make_unique<ScriptedSession>("command 10208\n" + script);
    Project& project = t->session.project;
    // Default layers and active layer 3 are the baseline that TabakaEditsTheReferenceFileOnly and
    // the parameter test compare with afterwards.
    project.LayerTable.Assign(DefaultLayers());
    project.SetActiveLayer(3);
    project.ReferenceProjects = std::move(listed);
    project.ProjectOpen = true;
    t->session.projectPath = folder / "ana.kpd5";
    // This is EXPECT rather than ASSERT, so a failed run still returns the session and prints the
    // transcript, and the caller's own checks still report.
    EXPECT_TRUE(RunScript(t->session, t->port, t->transcript, {})) << t->Transcript();
    return *t;
  }
  // The neighbour's path without an extension, which is the form the list stores after a file is
  // chosen.
  std::string Komsu() const { return (folder / "komsu").string(); }

  ScratchFolder folder;
  std::unique_ptr<ScriptedSession> t;
};

// The file is chosen as "komsu.KPD5", yet the list stores Komsu(), the path without an extension.
// The project directory parameter gets the folder with a trailing "/".
TEST_F(ReferenceDialog, EkleAddsAShownRowAndOkKeepsIt) {
  // The chosen name gets ".kpd5"; the file is found whatever the case of
  // its extension.
  const ScriptedSession& s =
      Play("set Islem Ekle\ndialog ok\nfile " + (folder / "komsu.KPD5").string() + "\ndialog ok\n");
  const Project& project = s.session.project;
  EXPECT_EQ(project.ReferenceProjects, std::vector<std::string>{Komsu()});
  // referenceFlags is indexed from 0, so [0] is the first row.
  EXPECT_TRUE(s.session.referenceFlags[0]);
  EXPECT_TRUE(project.ProjectChanged);
  EXPECT_EQ(project.Parameters.Text(P::kProjectDirectory), folder.Path().string() + "/");
  // Read once when confirmed, for every redraw after.
  ASSERT_NE(s.session.references.At(0), nullptr);
  EXPECT_GT(s.session.references.At(0)->PointTable.Count(), 0);
}

// Cancel brings the list back to how it was (empty here), but the project stays marked as changed.
TEST_F(ReferenceDialog, CancelAfterEkleKeepsTheListButMarksTheProject) {
  const ScriptedSession& s = Play("set Islem Ekle\ndialog ok\nfile " + Komsu() + "\ndialog cancel\n");
  EXPECT_TRUE(s.session.project.ReferenceProjects.empty());
  EXPECT_TRUE(s.session.project.ProjectChanged);
}

// "yok" gets ".kpd5" added before the lookup, and the message names that full path.
TEST_F(ReferenceDialog, AMissingChoiceIsNamedAndNothingIsAdded) {
  const ScriptedSession& s = Play("set Islem Ekle\ndialog ok\nfile " + (folder / "yok").string() +
                                  "\ndialog ok\n");
  EXPECT_TRUE(s.session.project.ReferenceProjects.empty());
  EXPECT_NE(s.Transcript().find((folder / "yok.kpd5").string() + " bulunamadı."), std::string::npos)
      << s.Transcript();
}

TEST_F(ReferenceDialog, AnUntickedRowStaysListedButHidden) {
  // "Acik1 0" unticks row 1 only. Neither "a" nor "b" exists in the scratch folder.
  const ScriptedSession& s = Play("set Acik1 0\ndialog ok\n", {"a", "b"});
  EXPECT_EQ(s.session.project.ReferenceProjects, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(s.session.referenceFlags[0]);
  EXPECT_TRUE(s.session.referenceFlags[1]);
  // Index 2 lies past the two rows and reads as false.
  EXPECT_FALSE(s.session.referenceFlags[2]);
  // Both are missing: reported once, when the list was confirmed.
  EXPECT_NE(s.Transcript().find("a.KPD5 isimli Dosya Bulunamadı !"), std::string::npos);
}

TEST_F(ReferenceDialog, KaldirAsksAndRemovesTheCurrentRow) {
  const struct {
    const char* answer;
    std::vector<std::string> left;
  } cases[] = {{"yes", {"a", "c"}}, {"no", {"a", "b", "c"}}};
  for (const auto& c : cases) {
    const ScriptedSession& s =
        Play(std::string("set Satir 2\nset Islem Kaldir\ndialog ok\nanswer ") + c.answer +
                 "\ndialog ok\n",
             {"a", "b", "c"});
    EXPECT_EQ(s.session.project.ReferenceProjects, c.left) << c.answer;
    EXPECT_NE(s.Transcript().find("b Kaldırılacak. Onaylıyor musunuz ?"), std::string::npos);
    EXPECT_TRUE(s.session.project.ProjectChanged);
  }
}

// The layer dialog edits the reference project's file; the open project's
// own table, active layer and changed mark are as before.
TEST_F(ReferenceDialog, TabakaEditsTheReferenceFileOnly) {
  // The first "dialog ok" opens the layer dialog. The second confirms a layer count of 3 and a new
  // first name. "dialog cancel" then closes the list.
  const ScriptedSession& s =
      Play("set Islem Tabaka\ndialog ok\nset Isim1 DEĞİŞTİ\nset TabakaSayisi 3\ndialog ok\n"
           "dialog cancel\n",
           {Komsu()});
  const Project& project = s.session.project;
  const auto layers = project.LayerTable.Records();
  EXPECT_EQ(std::vector<LayerRecord>(layers.begin(), layers.end()), DefaultLayers());
  EXPECT_EQ(project.ActiveLayer(), 3);
  // The changed mark stays unset even though the reference file was rewritten.
  EXPECT_FALSE(project.ProjectChanged);
  const std::optional<std::vector<LayerRecord>> written =
      ReadReferenceLayers(folder / "komsu.kpd5");
  ASSERT_TRUE(written);
  ASSERT_EQ(written->size(), 3u);
  EXPECT_EQ(written->front().name, "DEĞİŞTİ");
}

TEST_F(ReferenceDialog, ParametreEditsTheReferenceBlockAndRefusesABadNumber) {
  const std::string before = FileBytes(folder / "komsu.kpd5");
  // The starting flag is read first, so the script always flips it, whatever the sample holds.
  const bool linesBefore =
      ReadReferenceParameters(folder / "komsu.kpd5")->parameters.Flag(P::kDrawLines);
  const ScriptedSession& played =
      Play("set Islem Parametre\ndialog ok\nset seNoHane abc\ndialog ok\nset seNoHane 4\nset chkHat " +
               std::string(linesBefore ? "0" : "1") + "\ndialog ok\ndialog cancel\n",
           {Komsu()});
  const ProjectParameters written = ReadReferenceParameters(folder / "komsu.kpd5")->parameters;
  EXPECT_NE(written.Flag(P::kDrawLines), linesBefore);
  EXPECT_EQ(written.raw.Get(P::kPointNumberDigits), 4);
  // The same size means the parameter block is rewritten in place, with no bytes added or removed.
  EXPECT_EQ(FileBytes(folder / "komsu.kpd5").size(), before.size());
  // The open project's own block stays as it was.
  Project untouched;
  // This matches the active layer set in Play, so the byte comparison can only differ through the
  // dialog.
  untouched.SetActiveLayer(3);
  EXPECT_EQ(played.session.project.Parameters.raw.bytes, untouched.Parameters.raw.bytes);
  // The reference-project mode leaves out the open project's own controls.
  EXPECT_EQ(played.Transcript().find("EdOlcek"), std::string::npos);
}

// "&Tabaka" and "&Parametre" on a row whose file is missing do nothing.
TEST_F(ReferenceDialog, ButtonsOnAMissingFileDoNothing) {
  // If either dialog had opened, its form name would appear in the transcript. The single "dialog
  // cancel" closes the list.
  for (const char* action : {"Tabaka", "Parametre"}) {
    const ScriptedSession& s =
        Play(std::string("set Islem ") + action + "\ndialog ok\ndialog cancel\n", {"yok"});
    EXPECT_EQ(s.Transcript().find("TGlTabkDF"), std::string::npos) << action;
    EXPECT_EQ(s.Transcript().find("TGlParDlgfrm"), std::string::npos) << action;
  }
}

TEST_F(ReferenceDialog, ADamagedReferenceFileIsNamedAndKept) {
  {
    // The file holds only six bytes. The inner scope closes the stream, so the bytes are on disk
    // before Play reads them.
    std::ofstream out(folder / "bozuk.kpd5", std::ios::binary);
    out << "KPDATA";
  }
  for (const char* action : {"Tabaka", "Parametre"}) {
    const ScriptedSession& s = Play(std::string("set Islem ") + action + "\ndialog ok\ndialog cancel\n",
                                    {(folder / "bozuk").string()});
    EXPECT_NE(s.Transcript().find((folder / "bozuk.kpd5").string() + " Okunamadı."),
              std::string::npos)
        << s.Transcript();
    // After the failed read the file is left exactly as written.
    EXPECT_EQ(FileBytes(folder / "bozuk.kpd5"), "KPDATA");
  }
}

TEST_F(ReferenceDialog, ValuesListTheRows) {
  ReferenceRows rows{{"a", "b"}, {true, false}};
  // The second argument becomes "Satir". Rows turn into numbered "YolN"/"AcikN" pairs, with a flag
  // as "1" or "0", and "Islem" starts empty.
  const DialogValues values = ReferenceDialogValues(rows, 2);
  const DialogValues expected = {{"SatirSayisi", "2"}, {"Satir", "2"}, {"Yol1", "a"}, {"Acik1", "1"},
                                 {"Yol2", "b"},        {"Acik2", "0"}, {"Islem", ""}};
  EXPECT_EQ(values, expected);
}

}  // namespace
}  // namespace varn
