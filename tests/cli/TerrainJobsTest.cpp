/*
 * Builds a tiny project in a scratch folder and runs varn-cli jobs against it through RunCli,
 * checking exit status, stdout and the files written. CliProject writes the project file and
 * beside it a triangle file of two triangles over four corner points, optionally with a third void
 * record. Quoted, ParsedJson and PngSize turn the job's arguments and results into something a
 * test can compare. The jobs covered are export-tin, render, info, contours and query. Wrong usage
 * must exit with 2 and a failure with 1.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "RunCli.h"
#include "base/FileIo.h"
#include "commands/ScriptPort.h"
#include "model/DefaultLayers.h"
#include "model/Project.h"
#include "projectfile/ProjectWriter.h"
#include "terrain/TriangleRecord.h"
#include "tests/base/ScratchFolder.h"
#include "tests/terrain/SquareTinLines.h"

namespace varn {
namespace {

using testing::RunCli;

// A project file with the unit square TIN beside it: points 10 (south-west),
// 20, 30 and 40 clockwise from it, elevations 100 to 103, cut along 10-30;
// the south-east triangle is cancelled. A void record (the leftover of
// forcing edges) may follow as triangle 3.
struct CliProject {
  // `subfolder` puts the project one folder deeper, so a test can give the project path awkward
  // characters; `dir` is built before the body runs because it is the member declared after
  // `folder`.
  explicit CliProject(bool withVoidRecord = false, const std::string& subfolder = "")
      : dir(folder.Path() / subfolder) {
    std::filesystem::create_directories(dir);
    Project project;
    project.LayerTable.Assign(DefaultLayers());
    const double corners[4][3] = {{0, 0, 100}, {10, 0, 101}, {10, 10, 102}, {0, 10, 103}};
    for (int i = 0; i < 4; ++i) {
      const std::int32_t n = 10 * (i + 1);
      // Points get number and id 10, 20, 30, 40, the numbers the triangle records below name as
      // vertices.
      project.PointTable.Append(PointRecord{.id = n,
                                            .layer = 1,
                                            .number = n,
                                            .x = corners[i][0],
                                            .y = corners[i][1],
                                            .z = corners[i][2]});
    }
    // The writer's messages go to a stream nobody reads, so building the fixture prints nothing.
    std::ostringstream quiet;
    ScriptPort port({}, quiet);
    WriteProjectFile(Path(), project, {}, port);
    Bytes ucg;
    // The two triangles name each other as neighbours across their shared side, and the outer
    // sides hold -1; the second has a negative number, which info counts as cancelled.
    AppendRecord(TriangleRecord{1, {10, 20, 30}, {-1, -1, 2}}, ucg);
    AppendRecord(TriangleRecord{-2, {10, 30, 40}, {1, -1, -1}}, ucg);
    // The void record has a negative number and the same point three times; info counts it as a
    // triangle but not as cancelled.
    if (withVoidRecord) AppendRecord(TriangleRecord{-3, {10, 10, 10}, {-1, -1, -1}}, ucg);
    WriteFileAtomically(dir / "kare.ucg", ucg);
  }
  std::string Path() const { return (dir / "kare.kpd5").string(); }
  std::string Out() const { return (dir / "kare.tin").string(); }
  std::string Written() const {
    const Bytes bytes = ReadWholeFile(Out());
    return std::string(bytes.begin(), bytes.end());
  }

  ScratchFolder folder;
  std::filesystem::path dir;  // the project's folder inside `folder`
};

// A word for the shell that runs varn-cli, whatever characters it holds.
std::string Quoted(const std::string& word) {
  // Single quotes stop the shell from reading anything inside; an embedded quote becomes '\''
  // (close, escaped quote, reopen), so a'b becomes 'a'\''b'.
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The object that `text` holds, or an empty one when it is no valid JSON.
QJsonObject ParsedJson(const std::string& text) {
  QJsonParseError error;
  // A parse error fails the test through EXPECT_EQ but still returns, and the object of an invalid
  // document is empty, so later value() checks fail instead of crashing.
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return document.object();
}

// Width and height from a PNG file's header chunk.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
  const Bytes bytes = ReadWholeFile(path);
  // A file shorter than the header gives 0 by 0, which matches no size a test expects.
  if (bytes.size() < 24) return {0, 0};
  // Reads four bytes big-endian; by the PNG layout (8-byte signature, chunk length, chunk type)
  // the header chunk's width starts at byte 16 and its height at byte 20.
  const auto big = [&](std::size_t at) {
    return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
  };
  return {big(16), big(20)};
}

TEST(ExportTinJob, WritesTheTinTextWithCancelledTrianglesOnRequest) {
  CliProject p;
  // Each run overwrites the output file, so the text read back comes from that run alone: without
  // --cancelled only the triangle in use, with it both lines.
  EXPECT_EQ(RunCli("export-tin " + p.Path() + " " + p.Out()).status, 0);
  EXPECT_EQ(p.Written(), kSquareFirstLine);
  EXPECT_EQ(RunCli("export-tin " + p.Path() + " " + p.Out() + " --cancelled").status, 0);
  EXPECT_EQ(p.Written(), std::string(kSquareFirstLine) + kSquareSecondLine);
  EXPECT_EQ(RunCli("export-tin " + p.Path() + " " + p.Out()).status, 0);
  // The flag also counts when it comes before the file arguments.
  EXPECT_EQ(RunCli("export-tin --cancelled " + p.Path() + " " + p.Out()).status, 0);
  EXPECT_EQ(p.Written(), std::string(kSquareFirstLine) + kSquareSecondLine);
}

TEST(CliOptions, StandAnywhereAmongTheFiles) {
  CliProject p;
  const auto png = p.dir / "kare.png";
  // Three placements of the same size option, the last two also trying the "--size=" form; each
  // must give a 400 by 300 image.
  for (const std::string& args : {"render --size 400x300 " + p.Path() + " " + png.string(),
                                  "render " + p.Path() + " --size=400x300 " + png.string(),
                                  "render " + p.Path() + " " + png.string() + " --size 400x300"}) {
    // Removing the image first keeps a file from an earlier pass from satisfying this one.
    std::filesystem::remove(png);
    ASSERT_EQ(RunCli(args).status, 0) << args;
    EXPECT_EQ(PngSize(png), std::make_pair(400, 300)) << args;
  }
}

TEST(CliJson, PathsWithQuotesAndBackslashesStayValidJson) {
  // The folder name holds a double quote and a backslash, both of which must be escaped in the
  // JSON output; Quoted keeps the shell from reading them.
  CliProject p(false, "q\"d\\x");
  const auto info = RunCli("info " + Quoted(p.Path()));
  ASSERT_EQ(info.status, 0);
  EXPECT_EQ(ParsedJson(info.out).value("triangles").toInt(), 2) << info.out;

  // The summary must name the contour file beside the project and report the control method as 3.
  const auto contours = RunCli("contours " + Quoted(p.Path()) + " --method control");
  ASSERT_EQ(contours.status, 0);
  const QJsonObject summary = ParsedJson(contours.out);
  EXPECT_EQ(summary.value("contourFile").toString().toStdString(), (p.dir / "kare.MUN5").string());
  EXPECT_EQ(summary.value("method").toInt(), 3);
}

TEST(QueryJob, PrintsTheTriangleAndTheSurfaceElevation) {
  CliProject p;
  const struct {
    const char* yx;
    const char* out;
  } cases[] = {
      {"2 5", "1 100.7\n"},
      {"5 2", "-2 101.3\n"},  // a cancelled triangle still has its surface
      {"0 0", "1 100\n"},
      {"50 50", "0 Nokta üçgen ağının dışında !\n"},
      {"-5 -0.5", "0 Nokta üçgen ağının dışında !\n"},  // negative numbers are no options
  };
  // Each corner's elevation is 100 to 103, so each triangle's surface is a plane: at y 2, x 5 the
  // first gives 100 + 0.5 + 0.2 = 100.7, and at y 5, x 2 the second gives 100 - 0.2 + 1.5 = 101.3.
  // A point outside the network prints 0 and a message but still exits 0.
  for (const auto& c : cases) {
    const auto r = RunCli("query " + p.Path() + " " + c.yx);
    EXPECT_EQ(r.status, 0) << c.yx;
    EXPECT_EQ(r.out, c.out) << c.yx;
  }
}

TEST(InfoJob, CountsAVoidRecordAsATriangleButNotAsCancelled) {
  for (const bool withVoid : {false, true}) {
    CliProject p(withVoid);
    const auto r = RunCli("info " + p.Path());
    ASSERT_EQ(r.status, 0) << withVoid;
    // The void record raises the triangle count from 2 to 3 while the cancelled count stays at 1.
    const std::string triangles = withVoid ? "3" : "2";
    EXPECT_NE(r.out.find("\"triangles\": " + triangles + ",\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"cancelledTriangles\": 1,\n"), std::string::npos) << r.out;
  }
}

// Status 2 is for a wrong command line: missing or extra arguments, an unknown option, a bad size,
// a decimal comma, or a coordinate that is not a number. Status 1 is for a failure while running:
// a project path with a trailing x that names no file, or an output folder that does not exist.
TEST(TerrainJobs, ExitStatusOfWrongUsageAndFailures) {
  CliProject p;
  const struct {
    std::string args;
    int status;
  } cases[] = {
      {"export-tin " + p.Path(), 2},
      {"export-tin " + p.Path() + " " + p.Out() + " --all", 2},
      {"export-tin " + p.Path() + " " + p.Out() + " extra", 2},
      {"render " + p.Path() + " a.png --size", 2},
      {"render " + p.Path() + " a.png --size 0x10", 2},
      {"render " + p.Path() + " a.png b.png", 2},
      {"info " + p.Path() + " --verbose", 2},
      {"export-tin " + p.Path() + "x " + p.Out(), 1},
      {"export-tin " + p.Path() + " " + (p.folder / "yok" / "a.tin").string(), 1},
      {"query " + p.Path() + " 2", 2},
      {"query " + p.Path() + " 2,5 5", 2},
      {"query " + p.Path() + " 2 abc", 2},
      {"query " + p.Path() + "x 2 5", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RunCli(c.args).status, c.status) << c.args;
}

}  // namespace
}  // namespace varn
