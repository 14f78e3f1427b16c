// The 3D view's exports from the batch front end, on the sample project.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/FileIo.h"
#include "commands/ProjectSession.h"
#include "scene3d/DxfFaces.h"
#include "tests/cli/SampleCopy.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::RunCliWithErrors;
using testing::SampleCopy;
using testing::ScriptedSession;

// Counts occurrences, overlapping ones too, since the search resumes one character past each
// match.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The TIN is counted in-process from a second copy of the sample, and the job's output is compared
// with that count and with the text DxfFacesText builds from the same session.
TEST(ExportDxfJob, OneFacePerTriangleInUseOfTheSampleAndNothingElseWritten) {
  SampleCopy sample;
  ScriptedSession probe;
  ASSERT_TRUE(OpenProject(probe.session, sample.Project())) << probe.Transcript();
  int inUse = 0;
  // Only records numbered 1 or more are in use; cancelled and void records get no face.
  for (const TriangleRecord& t : probe.session.tin.Triangles()) inUse += t.number >= 1 ? 1 : 0;
  ASSERT_GT(inUse, 1000);

  const std::filesystem::path out = sample.folder / "arazi.dxf";
  const auto r = RunCliWithErrors("export-dxf " + sample.Project().string() + " " + out.string());
  ASSERT_EQ(r.status, 0) << r.out;
  const Bytes bytes = ReadWholeFile(out);
  const std::string text(bytes.begin(), bytes.end());
  // Each face starts with a 3DFACE line in CRLF line endings, so the count of that marker is the
  // face count.
  EXPECT_EQ(Count(text, "\r\n3DFACE\r\n"), static_cast<std::size_t>(inUse));
  EXPECT_EQ(text, DxfFacesText(probe.session.tin.UxyzRecords(),
                               DxfDecimalsOf(probe.session.project)));
  // The job reads the TIN but must not write its own record file beside the project.
  EXPECT_FALSE(std::filesystem::exists(sample.Beside(".uxyz")))
      << "the job leaves the project's files alone";
}

TEST(ExportDxfJob, WrongUsageAndAMissingProject) {
  SampleCopy sample;
  // A missing output path is wrong usage, status 2; a missing project is a failure, status 1, and
  // no output file may appear.
  EXPECT_EQ(RunCliWithErrors("export-dxf " + sample.Project().string()).status, 2);
  const auto r = RunCliWithErrors("export-dxf " + (sample.folder / "yok.kpd5").string() + " " +
                                  (sample.folder / "a.dxf").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(std::filesystem::exists(sample.folder / "a.dxf"));
}

}  // namespace
}  // namespace varn
