/*
 * Drives the TIN export and boundary-load commands through SelectCommand and checks the
 * transcript, the files written and the project folder parameter. TinSession writes the unit
 * square TIN, with its second triangle cancelled, into a scratch folder. It then copies the
 * scene's point table into a ScriptedSession and loads the TIN there before any command runs.
 * Scripts and expected transcripts both name files as "@/name", and InFolder rewrites them the
 * same way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScriptedSession.h"
#include "base/FileIo.h"
#include "commands/Dispatcher.h"
#include "tests/terrain/SquareTinLines.h"
#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

using testing::ScriptedSession;

// A session whose project holds the unit square TIN, its second triangle
// cancelled, with its files in a scratch folder. In the script, "@/" stands
// for that folder.
struct TinSession {
  // t is built from InFolder(script), which reads scene.folder. Members are constructed in
  // declaration order, so scene must stay declared before t.
  explicit TinSession(const std::string& script) : t(InFolder(script)) {
    auto triangles = scene.Square();
    // A negative number marks the triangle cancelled, so the export's question about cancelled
    // triangles changes what gets written.
    triangles[1].number = -2;
    scene.WriteTriangles(triangles);
    t.session.project.PointTable = scene.project.PointTable;
    const auto refuse = [](std::string_view) { return false; };
    // The callback answers false to every question LoadTin puts to it.
    EXPECT_TRUE(t.session.tin.LoadTin(scene.ProjectPath(), refuse).ok);
  }

  std::string InFolder(std::string text) const {
    // Each pass searches again from the start and replaces the two characters of one "@/" with
    // Folder().
    for (std::size_t at; (at = text.find("@/")) != std::string::npos;) {
      text.replace(at, 2, Folder());
    }
    return text;
  }
  std::string Folder() const { return scene.folder.Path().string() + "/"; }
  std::string ProjectFolder() const {
    return t.session.project.Parameters.Text(ProjectParameters::kProjectDirectory);
  }
  std::string Run(int command) {
    SelectCommand(t.session, command);
    return t.Transcript();
  }

  TinScene scene;
  ScriptedSession t;
};

std::string Text(const std::filesystem::path& path) {
  const Bytes bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(ExportTinCommand, AsksThenWritesTheChosenFileAsTin) {
  const struct {
    const char* answer;
    std::string text;
  } cases[] = {
      {"no", kSquareFirstLine},
      {"yes", std::string(kSquareFirstLine) + kSquareSecondLine},
  };
  for (const auto& c : cases) {
    TinSession s(std::string("answer ") + c.answer + "\nfile @/disari.txt\n");
    // The answer is echoed as E for "yes" and H for "no", picked by the answer's first letter.
    EXPECT_EQ(s.Run(14412), s.InFolder(std::string("command: 14412\n") +
                                       "question: İptal edimiş üçgenlerde isteniyor mu ? -> " +
                                       (c.answer[0] == 'y' ? "E" : "H") +
                                       "\nfile: YENİ -> @/disari.txt\nend: 14412\n"));
    // The dialog named disari.txt, but the file lands as disari.tin. With "no", only the first
    // triangle's line is written.
    EXPECT_EQ(Text(s.Folder() + "disari.tin"), c.text);
    EXPECT_FALSE(std::filesystem::exists(s.Folder() + "disari.txt"));
    EXPECT_EQ(s.ProjectFolder(), s.Folder());
  }
}

TEST(ExportTinCommand, CancelledDialogWritesNothing) {
  TinSession s("answer yes\ncancel\n");
  EXPECT_EQ(s.Run(14412),
            "command: 14412\nquestion: İptal edimiş üçgenlerde isteniyor mu ? -> E\n"
            "file: YENİ -> (iptal)\nend: 14412\n");
  // With the dialog cancelled, the project folder parameter is never set.
  EXPECT_EQ(s.ProjectFolder(), "");
}

TEST(ExportTinCommand, AFileThatCannotBeWrittenIsReported) {
  // The subfolder is never created, so writing fails and the command reports it with the full
  // path.
  TinSession s("answer no\nfile @/yok/disari.tin\n");
  EXPECT_EQ(s.Run(14412),
            s.InFolder("command: 14412\nquestion: İptal edimiş üçgenlerde isteniyor mu ? -> H\n"
                       "file: YENİ -> @/yok/disari.tin\n"
                       "message: @/yok/disari.tin Kaydedilirken bir hata oldu ! \n"
                       "end: 14412\n"));
}

TEST(LoadBoundaryCommand, ReadsTheFileSeparatesAndRedrawsEverything) {
  TinSession s("file @/arazi.snr\n");
  s.scene.WriteText(".snr", "1 10 20\n2 10 30\n");
  // This is cleared first, so the later check shows that the command itself sets it.
  s.t.session.tin.Boundary.Sinir = false;
  EXPECT_EQ(s.Run(14314),
            s.InFolder("command: 14314\nend: 14314\nfile:  -> @/arazi.snr\nredraw: all\n"));
  const BoundaryPolygon& boundary = s.t.session.tin.Boundary;
  EXPECT_EQ(boundary.Vertices,
            (std::vector<WorldPoint>{{.y = 20, .x = 10}, {.y = 30, .x = 10 + 0.001}}));
  EXPECT_TRUE(boundary.Sinir);
  EXPECT_EQ(s.ProjectFolder(), s.Folder());
}

TEST(LoadBoundaryCommand, ADamagedLineIsShownAndTheVerticesBeforeItKept) {
  TinSession s("file @/arazi.snr\n");
  s.scene.WriteText(".snr", "1 10 20\n\n2 11 30\n3 12,5 40\n4 13 50\n");
  EXPECT_EQ(s.Run(14314), s.InFolder("command: 14314\nend: 14314\nfile:  -> @/arazi.snr\n"
                                     "message: @/arazi.snr satır 4 Okunurken bir hata oldu ! \n"
                                     "redraw: all\n"));
  EXPECT_EQ(s.t.session.tin.Boundary.VertexCount(), 2);
}

TEST(LoadBoundaryCommand, CancelledDialogLeavesNoBoundary) {
  TinSession s("cancel\n");
  s.t.session.tin.Boundary.Vertices = {{1, 2}, {3, 4}};
  // Cancelling the dialog still clears the two vertices set above and still redraws everything.
  EXPECT_EQ(s.Run(14314), "command: 14314\nend: 14314\nfile:  -> (iptal)\nredraw: all\n");
  EXPECT_EQ(s.t.session.tin.Boundary.VertexCount(), 0);
}

}  // namespace
}  // namespace varn
