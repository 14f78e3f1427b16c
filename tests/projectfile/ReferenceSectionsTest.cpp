/*
 * Tests the functions that read and rewrite a single section of a project file: the layers and the
 * parameter block. Each test works on a fresh copy of the sample in `file`, with its original
 * bytes kept in `before`. Results are compared with what the full reader gives, or with the raw
 * bytes at offsets from the offset table. Writes are checked both for what they change and for
 * every byte they leave alone, including the shifted sections behind a layer table that grew.
 */
#include "projectfile/ReferenceSections.h"

#include <gtest/gtest.h>

#include <sstream>

#include "commands/ScriptPort.h"
#include "model/Project.h"
#include "projectfile/ProjectFileFormat.h"
#include "projectfile/ProjectReader.h"
#include "tests/projectfile/SampleProject.h"

namespace varn {
namespace {

using testing::FileBytes;
using testing::ReadFileBytes;
using testing::SectionOffset;
using P = ProjectParameters;

class ReferenceSections : public testing::SampleProjectTest {
 protected:
  std::filesystem::path file = CopySample({"ornek.kpd5"});
  // The original bytes, taken before any test writes to the copy. Every byte-level check compares
  // against these.
  FileBytes before = ReadFileBytes(file);

  Project ReadWhole() {
    std::ostringstream transcript;
    ScriptPort port({}, transcript);
    Project project;
    // EXPECT rather than ASSERT, because this helper returns a value. On failure the test goes on
    // with whatever the reader filled in.
    EXPECT_TRUE(ReadProjectFile(file, project, port)) << transcript.str();
    return project;
  }
};

TEST_F(ReferenceSections, LayersComeFromTheLayerSection) {
  Project whole = ReadWhole();
  // The layer section is read alone, without the full reader, and must give the same records.
  const std::optional<std::vector<LayerRecord>> layers = ReadReferenceLayers(file);
  ASSERT_TRUE(layers);
  const auto expected = whole.LayerTable.Records();
  EXPECT_EQ(*layers, std::vector<LayerRecord>(expected.begin(), expected.end()));
}

TEST_F(ReferenceSections, WritingTheSameLayersBackLeavesTheFileAsItWas) {
  // Rewriting the layers just read must reproduce the file byte for byte. This includes the layer
  // section's header and the offset table.
  ASSERT_TRUE(WriteReferenceLayers(file, *ReadReferenceLayers(file)));
  EXPECT_EQ(ReadFileBytes(file), before);
}

// A longer table moves every section behind it; the offset table follows and
// every other table reads as before.
TEST_F(ReferenceSections, AnotherNumberOfLayersMovesTheSectionsBehind) {
  const Project original = ReadWhole();
  std::vector<LayerRecord> layers = *ReadReferenceLayers(file);
  // The new layer is numbered one past the last, after the existing records.
  layers.push_back({static_cast<std::int16_t>(layers.size() + 1), "YENİ", 255, 3, 0.5f, 1, 0});
  layers.front().SwitchOff();
  ASSERT_TRUE(WriteReferenceLayers(file, layers));

  const FileBytes after = ReadFileBytes(file);
  // Exactly one layer record more, so the section header and offset table change in place without
  // growing.
  ASSERT_EQ(after.size(), before.size() + LayerRecord::kSize);
  const std::size_t layerSection = SectionOffset(before, 2);
  // The 11 bytes before the offset table, which starts at byte 11, are untouched.
  EXPECT_EQ(after.substr(0, 11), before.substr(0, 11));
  EXPECT_EQ(after.substr(kpd5::kHeaderSize, layerSection - kpd5::kHeaderSize),
            before.substr(kpd5::kHeaderSize, layerSection - kpd5::kHeaderSize));
  const std::size_t next = SectionOffset(before, 3);
  // Everything from section 3 on is the same bytes, moved back by one record.
  EXPECT_EQ(after.substr(next + LayerRecord::kSize), before.substr(next));
  EXPECT_EQ(SectionOffset(after, 3), next + LayerRecord::kSize);
  // Only the slots of sections behind the layers move. The layer section stays where it was.
  EXPECT_EQ(SectionOffset(after, 2), layerSection);

  const Project changed = ReadWhole();
  EXPECT_EQ(*ReadReferenceLayers(file), layers);
  // These tables lie behind the moved bytes and must read the same as in the original.
  EXPECT_EQ(changed.PointTable.Count(), original.PointTable.Count());
  EXPECT_EQ(changed.TextTable.Count(), original.TextTable.Count());
  EXPECT_EQ(changed.ReferenceProjects, original.ReferenceProjects);
  EXPECT_EQ(changed.PasswordBlock, original.PasswordBlock);
}

TEST_F(ReferenceSections, TheParameterBlockAndTheCounts) {
  const Project whole = ReadWhole();
  const std::optional<ReferenceParameters> read = ReadReferenceParameters(file);
  ASSERT_TRUE(read);
  // The reader replaces the project directory; the rest is the file's block.
  const FileBytes block = before.substr(SectionOffset(before, 1) + 12, P::kSize);
  // ReadReferenceParameters keeps the block exactly as stored in the file, project directory
  // included.
  EXPECT_EQ(FileBytes(read->parameters.raw.bytes.begin(), read->parameters.raw.bytes.end()), block);
  // The counts are checked against CountEntities run on the fully read project.
  const EntityCounts counts = CountEntities(whole);
  EXPECT_EQ(read->counts.points, counts.points);
  EXPECT_EQ(read->counts.traversePoints, counts.traversePoints);
  EXPECT_EQ(read->counts.triangulationPoints, counts.triangulationPoints);
  EXPECT_EQ(read->counts.lines, counts.lines);
  // The text section's header counts the texts the reader drops too.
  EXPECT_EQ(read->counts.texts, testing::Int32At(before, SectionOffset(before, 7) + 4));
  EXPECT_EQ(read->counts.elements, counts.elements);
  EXPECT_EQ(read->counts.regions, counts.regions);
  EXPECT_EQ(read->counts.symbols, counts.symbols);
}

// Only the edited bytes of the block change, in place.
TEST_F(ReferenceSections, AnEditedBlockLandsInPlace) {
  ProjectParameters edited = ReadReferenceParameters(file)->parameters;
  // Flipping the one flag gives a block that differs from the stored one in a single byte.
  edited.SetFlag(P::kDrawLines, !edited.Flag(P::kDrawLines));
  ASSERT_TRUE(WriteReferenceParameters(file, edited));
  const FileBytes after = ReadFileBytes(file);
  ASSERT_EQ(after.size(), before.size());
  // The byte holding kDrawLines: 12 header bytes plus 486 into the block.
  const std::size_t changedAt = SectionOffset(before, 1) + 12 + 486;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i != changedAt) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_NE(after[changedAt], before[changedAt]);
}

// A file whose offset table leads nowhere is neither read nor written.
TEST_F(ReferenceSections, ADamagedFileIsRefusedAndKept) {
  const struct {
    const char* what;
    // Slot 11 is the parameter section's offset, and slot 15 is the layer section's offset.
    std::size_t slotOffset;  // the offset table's slot to spoil
    std::int32_t value;
  } cases[] = {
      {"parameters beyond the end", 11, 1 << 30},
      {"layers at the limits", 15, 127},
      {"layers inside the header", 15, 20},
  };
  for (const auto& c : cases) {
    FileBytes damaged = before;
    testing::PatchInt32(damaged, c.slotOffset, c.value);
    const std::filesystem::path bad = PutProject("bozuk.kpd5", damaged);
    // The slot that was spoiled decides which section's reader is tried.
    EXPECT_FALSE(c.slotOffset == 11 ? ReadReferenceParameters(bad).has_value()
                                    : ReadReferenceLayers(bad).has_value())
        << c.what;
    const bool written = c.slotOffset == 11
                             ? WriteReferenceParameters(bad, ProjectParameters::ForNewProject())
                             : WriteReferenceLayers(bad, {});
    EXPECT_FALSE(written) << c.what;
    // A refused write must leave the damaged file unchanged.
    EXPECT_EQ(ReadFileBytes(bad), damaged) << c.what;
  }
  EXPECT_FALSE(ReadReferenceLayers(folder_ / "yok.kpd5"));
  // A file cut at 60 bytes ends inside the offset table.
  EXPECT_FALSE(ReadReferenceParameters(PutProject("kisa.kpd5", before.substr(0, 60))));
}

}  // namespace
}  // namespace varn
