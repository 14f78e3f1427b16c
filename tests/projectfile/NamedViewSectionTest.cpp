/*
 * Checks that a named view added to the sample's single view is saved in section 21 as one more
 * 107-byte record, with the header's count and byte total updated. It also checks that reading the
 * saved file gives both views back. Records are built with EncodeNamedView and read with
 * DecodeNamedView.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "commands/ScriptPort.h"
#include "model/NamedView.h"
#include "model/Project.h"
#include "projectfile/ProjectReader.h"
#include "projectfile/ProjectWriter.h"
#include "tests/projectfile/SampleProject.h"

namespace varn {
namespace {

using testing::FileBytes;
using testing::ReadFileBytes;
using testing::SectionOffset;

class NamedViewSection : public testing::SampleProjectTest {};

// A view added to the sample's one is written after it as its 107 bytes, the
// section header counting both; reading the file gives both back.
TEST_F(NamedViewSection, AnAddedViewIsWrittenByteForByte) {
  const std::filesystem::path file = CopySample({"ornek.kpd5"});
  const FileBytes before = ReadFileBytes(file);
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  Project project;
  ASSERT_TRUE(ReadProjectFile(file, project, port));
  ASSERT_EQ(project.NamedViewTable.Count(), 1);

  // The table is copied, extended and assigned back, so the first record keeps exactly the bytes
  // read from the file.
  std::vector<NamedViewRecord> records(project.NamedViewTable.Records().begin(),
                                       project.NamedViewTable.Records().end());
  EncodeNamedView({"GÜNEY", 500010, 4400020, 500030, 4400040}, records.emplace_back());
  project.NamedViewTable.Assign(records);
  WriteProjectFile(file, project, {}, port);

  const FileBytes after = ReadFileBytes(file);
  const std::size_t at = SectionOffset(after, 21);
  EXPECT_EQ(testing::Int32At(after, at), 21);
  EXPECT_EQ(testing::Int32At(after, at + 4), 2);
  // Header fields are id, record count and byte total; 2 records of 107 bytes make 214.
  EXPECT_EQ(testing::Int32At(after, at + 8), 214);
  const std::size_t old = SectionOffset(before, 21);
  EXPECT_EQ(after.substr(at + 12, 107), before.substr(old + 12, 107));
  EXPECT_EQ(after.substr(at + 12 + 107, 107),
            FileBytes(records[1].bytes.begin(), records[1].bytes.end()));
  // Section 21 ends the file, so nothing follows the two records.
  EXPECT_EQ(after.size(), at + 12 + 214);

  Project back;
  ASSERT_TRUE(ReadProjectFile(file, back, port));
  ASSERT_EQ(back.NamedViewTable.Count(), 2);
  EXPECT_EQ(DecodeNamedView(back.NamedViewTable.Load(2)),
            (NamedView{"GÜNEY", 500010, 4400020, 500030, 4400040}));
  EXPECT_EQ(back.NamedViewTable.Load(1), records[0]);
}

}  // namespace
}  // namespace varn
