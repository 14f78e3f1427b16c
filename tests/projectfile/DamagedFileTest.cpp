#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "SampleProject.h"
#include "commands/ScriptPort.h"
#include "model/Project.h"
#include "projectfile/ProjectOpen.h"
#include "projectfile/ProjectReader.h"

namespace varn {
namespace {

using testing::FileBytes;
using testing::Int32At;
using testing::kSampleFolder;
using testing::PatchInt32;
using testing::ReadFileBytes;
using testing::SampleProjectTest;
using testing::SectionOffset;

// A damaged file must end in a message or a partial project, never in a
// crash, an escaped exception or an endless loop. Nothing else is asserted:
// what a damaged file yields is the reader's own business.
class DamagedFile : public SampleProjectTest {
 protected:
  void ReadSurvives(const FileBytes& bytes, const std::string& what) {
    // A new file each time: rewriting one file from its start makes the file
    // system flush it on every close, which would slow this test down a lot.
    const auto path = PutProject("hasarli" + std::to_string(++files_) + ".kpd5", bytes);
    std::ostringstream transcript;
    ScriptPort port({}, transcript);
    try {
      CheckProjectPassword(path, port);
      Project project;
      ReadProjectFile(path, project, port);
    } catch (const InputClosed&) {
      // A damaged password flag or image record asks the user; nobody answers here.
    } catch (const std::exception& e) {
      ADD_FAILURE() << what << ": " << e.what();
    }
    std::filesystem::remove(path);
  }

  const FileBytes sample_ = ReadFileBytes(kSampleFolder / "ornek.kpd5");
  int files_ = 0;
};

TEST_F(DamagedFile, EveryTruncationIsSurvived) {
  // Every length through the fixed-size head of the file and around the
  // start of each section; a stride in between.
  std::set<std::size_t> lengths;
  for (std::size_t length = 0; length <= sample_.size(); length += length < 2000 ? 1 : 13) {
    lengths.insert(length);
  }
  for (const int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
    const std::size_t start = SectionOffset(sample_, id);
    for (std::size_t length = start - 1; length <= start + 16; ++length) lengths.insert(length);
  }
  lengths.insert(sample_.size());
  for (const std::size_t length : lengths) {
    if (length > sample_.size()) continue;
    ReadSurvives(sample_.substr(0, length), "cut at " + std::to_string(length));
  }
}

TEST_F(DamagedFile, CorruptedHeadersCountsAndBytesAreSurvived) {
  const int sections[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11,
                          12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  const std::int32_t values[] = {std::numeric_limits<std::int32_t>::max(),
                                 std::numeric_limits<std::int32_t>::min(),
                                 -1,
                                 0,
                                 1,
                                 0x10000,
                                 1 << 28};
  std::mt19937 random(20240613);
  for (int trial = 0; trial < 200; ++trial) {
    FileBytes file = sample_;
    std::ostringstream what;
    const auto pick = [&random](std::size_t n) {
      return static_cast<std::size_t>(random() % static_cast<std::uint32_t>(n));
    };
    switch (trial % 4) {
      case 0:
      case 1: {  // a section header's id, count or bytes field
        const int section = sections[pick(std::size(sections))];
        const std::size_t field = 4 * pick(3);
        const std::int32_t value = values[pick(std::size(values))];
        PatchInt32(file, SectionOffset(sample_, section) + field, value);
        what << "section " << section << " field " << field << " = " << value;
        break;
      }
      case 2: {  // a file offset of the header, or a length or count inside a section
        const std::size_t text = SectionOffset(sample_, 7) + 12;
        const std::size_t region = SectionOffset(sample_, 8) + 12;
        const std::size_t inner[] = {
            7 + 4 * pick(21),                 // the version or a section offset
            text + 44,                        // a text's string length
            region + 4,                       // a region's vertex count ...
            region + 8,                       // ... and byte count in its sub-header
            region + 12 + 16,                 // the vertex count inside the region
            SectionOffset(sample_, 19) + 12,  // password flag and length
            SectionOffset(sample_, 15) + 12,  // the sheet count of the sheet header
        };
        const std::size_t offset = inner[pick(std::size(inner))];
        const std::int32_t value = values[pick(std::size(values))];
        PatchInt32(file, offset, value);
        what << "int32 at " << offset << " = " << value;
        break;
      }
      default: {  // a few random bytes anywhere
        what << "bytes";
        for (std::size_t n = 1 + pick(4); n > 0; --n) {
          const std::size_t offset = pick(file.size());
          file[offset] = static_cast<char>(random() & 0xFF);
          what << " " << offset;
        }
      }
    }
    ReadSurvives(file, what.str());
  }
}

// A line end, symbol point or region vertex that names no point is damage
// of its section, reported at load; the record never reaches the tables.
TEST_F(DamagedFile, PointIndicesOutsideThePointTableAreDamage) {
  const std::int32_t points = Int32At(sample_, SectionOffset(sample_, 3) + 4);
  const std::size_t firstRegionVertex = SectionOffset(sample_, 8) + 12 + 12 + 22;
  struct Case {
    const char* what;
    std::size_t offset;
    std::int32_t value;
    std::function<int(const Project&)> count;
  } cases[] = {
      {"line start past the points", SectionOffset(sample_, 6) + 12 + 4, points + 1,
       [](const Project& p) { return p.LineTable.Count(); }},
      {"line end 0", SectionOffset(sample_, 6) + 12 + 8, 0,
       [](const Project& p) { return p.LineTable.Count(); }},
      {"symbol point negative", SectionOffset(sample_, 10) + 12 + 4, -3,
       [](const Project& p) { return p.SymbolTable.Count(); }},
      {"region vertex past the points", firstRegionVertex, points + 100,
       [](const Project& p) { return p.RegionTable.Count(); }},
  };
  Project intact;
  std::ostringstream ignored;
  ScriptPort quiet({}, ignored);
  ASSERT_TRUE(ReadProjectFile(PutProject("saglam.kpd5", sample_), intact, quiet));
  for (const Case& c : cases) {
    ASSERT_GT(c.count(intact), 0) << c.what;
    FileBytes file = sample_;
    PatchInt32(file, c.offset, c.value);
    std::ostringstream transcript;
    ScriptPort port({}, transcript);
    Project project;
    EXPECT_TRUE(ReadProjectFile(PutProject("indeks.kpd5", file), project, port)) << c.what;
    EXPECT_NE(transcript.str().find("Proje Dosyası Bozuk !"), std::string::npos) << c.what;
    EXPECT_EQ(c.count(project), 0) << c.what;
    EXPECT_EQ(project.PointTable.Count(), points) << c.what;
  }
}

}  // namespace
}  // namespace varn
