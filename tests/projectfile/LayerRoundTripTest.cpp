// Layer changes made headless through the layer dialog's controls reach the
// saved project, and nothing else of it changes.

#include <gtest/gtest.h>

#include <sstream>

#include "SampleProject.h"
#include "commands/ScriptPort.h"
#include "model/Project.h"
#include "projectfile/ProjectReader.h"
#include "tests/cli/RunCli.h"

namespace varn {
namespace {

using testing::CliResult;
using testing::kSampleFolder;
using testing::ReadFileBytes;
using testing::RunCli;
using testing::SectionOffset;

using LayerRoundTrip = testing::SampleProjectTest;

// Offset of the four-byte active layer number inside the project block, which starts 12 bytes past
// the header of section 1.
constexpr std::size_t kActiveLayerOffset = 770;
// Size in bytes of one layer record in section 2, used to find which record a differing byte
// belongs to.
constexpr std::size_t kLayerSize = 32;

TEST_F(LayerRoundTrip, ASavedProjectReopensWithItsLayersAndKeepsTheRest) {
  const auto path = CopyWholeSample();
  const auto script = folder_ / "tabaka.txt";
  testing::WriteFileBytes(script,
                          "command 19120\n"
                          "set AcKapa2 0\n"
                          "set Renk4 255\n"
                          "set CizgiTipi4 1\n"
                          "set Isim4 SINIR ÇİTİ\n"
                          "set AktifTabaka 5\n"
                          "dialog ok\n");
  // Runs the script on a copy of the sample through the command line with saving, so the dialog's
  // controls are set the way a user would set them.
  const CliResult r = RunCli("exec " + path.string() + " " + script.string() + " --save");
  ASSERT_EQ(r.status, 0) << r.out;

  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  Project project;
  ASSERT_TRUE(ReadProjectFile(path, project, port)) << transcript.str();
  EXPECT_FALSE(project.LayerTable.Load(2).IsOn());
  EXPECT_EQ(project.LayerTable.Load(4).colour, 255);
  EXPECT_EQ(project.LayerTable.Load(4).lineType, 1);
  EXPECT_EQ(project.LayerTable.Load(4).name, "SINIR ÇİTİ");
  EXPECT_EQ(project.ActiveLayer(), 5);

  // Byte for byte the project an empty run saves, but for the project
  // directory, the active layer and the changed layer records.
  const testing::FileBytes saved = ReadFileBytes(path);
  const testing::FileBytes expected = ReadFileBytes(kSampleFolder / "ornek_no_empty.kpd5");
  ASSERT_EQ(saved.size(), expected.size());
  const std::size_t block = SectionOffset(expected, 1) + 12;
  const std::size_t layers = SectionOffset(expected, 2) + 12;
  // Tells whether byte i lies in layer record 2 or 4, the two records the script changed. k is the
  // one-based record number: i = layers + 40 gives k = 2, and i = layers + 100 gives k = 4. Bytes
  // past the fourth record are never excused.
  const auto changedLayer = [&](std::size_t i) {
    if (i < layers) return false;
    const std::size_t k = (i - layers) / kLayerSize + 1;
    return i < layers + 4 * kLayerSize && (k == 2 || k == 4);
  };
  std::vector<std::size_t> differences;
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i] == expected[i]) continue;
    const bool directory = i >= block && i < block + testing::kProjectDirectorySize;
    const bool active = i >= block + kActiveLayerOffset && i < block + kActiveLayerOffset + 4;
    if (!directory && !active && !changedLayer(i)) differences.push_back(i);
  }
  // gtest evaluates the streamed message only when the expectation fails, so differences.front()
  // is read only when the list is non-empty.
  EXPECT_TRUE(differences.empty())
      << differences.size() << " bytes differ, first at " << differences.front();
}

}  // namespace
}  // namespace varn
