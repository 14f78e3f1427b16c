/*
 * Reads the sample project and saves it again, once through a whole scripted session and once with
 * the reader and writer alone. Both times the written file is compared byte for byte, except for
 * the project directory, with ornek_no_empty.kpd5, the sample without its empty text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SampleProject.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "projectfile/ProjectReader.h"
#include "projectfile/ProjectWriter.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::FileBytes;
using testing::kSampleFolder;
using testing::ReadFileBytes;
using testing::SameExceptProjectDirectory;
using testing::SampleProjectTest;
using testing::ScriptedSession;

using RoundTrip = SampleProjectTest;

// What saving the opened sample must write: the sample without its empty text.
FileBytes ExpectedAfterSave() {
  return ReadFileBytes(kSampleFolder / "ornek_no_empty.kpd5");
}

TEST_F(RoundTrip, SavingTheOpenedSampleWritesItBackUnchanged) {
  const auto path = CopyWholeSample();
  ScriptedSession s;
  // OpenProject also reads the triangle, named-point and contour files that CopyWholeSample put
  // beside the project.
  ASSERT_TRUE(OpenProject(s.session, path)) << s.Transcript();
  ASSERT_TRUE(SaveSessionProject(s.session)) << s.Transcript();

  const FileBytes saved = ReadFileBytes(path);
  EXPECT_TRUE(SameExceptProjectDirectory(saved, ExpectedAfterSave()));
  // A successful save clears the changed flag.
  EXPECT_FALSE(s.session.project.ProjectChanged);
}

TEST_F(RoundTrip, PlainWriterNeedsNoTinAndKeepsEveryByte) {
  const auto path = CopySample({"ornek.kpd5"});
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  Project project;
  ASSERT_TRUE(ReadProjectFile(path, project, port)) << transcript.str();
  // The empty braces give the writer nothing beside the project, yet the output must still match.
  WriteProjectFile(path, project, {}, port);

  EXPECT_TRUE(SameExceptProjectDirectory(ReadFileBytes(path), ExpectedAfterSave()));
}

}  // namespace
}  // namespace varn
