#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

#include "SampleProject.h"
#include "commands/ScriptPort.h"
#include "model/Project.h"
#include "projectfile/ProjectReader.h"
#include "projectfile/ProjectWriter.h"

namespace varn {
namespace {

using testing::FileBytes;
using testing::kSampleFolder;
using testing::ReadFileBytes;
using testing::SameExceptProjectDirectory;
using testing::SampleProjectTest;
using testing::WriteFileBytes;

class BackupSave : public SampleProjectTest {
 protected:
  void SetUp() override {
    SampleProjectTest::SetUp();
    path_ = CopySample({"ornek.kpd5"});
    original_ = ReadFileBytes(path_);
    ASSERT_TRUE(ReadProjectFile(path_, project_, port_)) << transcript_.str();
  }

  std::filesystem::path path_;
  FileBytes original_;
  std::ostringstream transcript_;
  ScriptPort port_{{}, transcript_};
  Project project_;
};

TEST_F(BackupSave, ThePreviousFilesBecomeTheBackups) {
  WriteFileBytes(folder_ / "ornek.ini", "[Goruntu]\r\n");
  WriteFileBytes(folder_ / "ornek.~ini", "eski yedek");
  WriteFileBytes(folder_ / "ornek.~kpd5", "eski yedek");

  ASSERT_TRUE(SaveProjectWithBackup(path_, project_, {}, port_)) << transcript_.str();

  EXPECT_EQ(ReadFileBytes(folder_ / "ornek.~kpd5"), original_);
  EXPECT_EQ(ReadFileBytes(folder_ / "ornek.~ini"), "[Goruntu]\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "ornek.ini"));
  EXPECT_TRUE(SameExceptProjectDirectory(ReadFileBytes(path_),
                                         ReadFileBytes(kSampleFolder / "ornek_no_empty.kpd5")));
}

TEST_F(BackupSave, ASaveIntoAMissingFolderFails) {
  const auto nowhere = folder_ / "yok" / "ornek.kpd5";
  EXPECT_FALSE(SaveProjectWithBackup(nowhere, project_, {}, port_));

  transcript_.str("");
  EXPECT_FALSE(SaveProject(nowhere, project_, {}, port_));
  EXPECT_NE(transcript_.str().find(" Kaydedilirken bir hata oldu ! "), std::string::npos)
      << transcript_.str();
}

TEST_F(BackupSave, AFailedSaveLeavesTheOldFileIntact) {
  // A file name of the longest length a folder entry may have: the file
  // itself exists, but nothing with a longer name (a temporary file or a
  // backup beside it) can be created.
  const auto longest = folder_ / (std::string(250, 'u') + ".kpd5");
  WriteFileBytes(longest, original_);

  EXPECT_FALSE(SaveProject(longest, project_, {}, port_));
  EXPECT_EQ(ReadFileBytes(longest), original_);
  EXPECT_FALSE(SaveProjectWithBackup(longest, project_, {}, port_));
  EXPECT_EQ(ReadFileBytes(longest), original_);
}

// A file read with a damaged section lacks everything after the damage. Its
// first save, by either writer, keeps the file it overwrites as ".~kpd5" and
// says what the new file lacks; the saves after it leave that backup alone.
TEST_F(BackupSave, AProjectReadDamagedKeepsItsFileAtTheFirstSave) {
  FileBytes damaged = original_;
  testing::PatchInt32(damaged, testing::SectionOffset(damaged, 7), 99);  // the texts' header
  for (const bool withBackupWriter : {false, true}) {
    SCOPED_TRACE(withBackupWriter ? "backup writer" : "plain writer");
    WriteFileBytes(path_, damaged);
    std::filesystem::remove(folder_ / "ornek.~kpd5");
    ASSERT_TRUE(ReadProjectFile(path_, project_, port_));
    EXPECT_EQ(project_.SectionsLostOnReading.find("Yazılar, Kapalı Bölgeler"), 0u);
    transcript_.str("");

    const auto save = [&] {
      return withBackupWriter ? SaveProjectWithBackup(path_, project_, {}, port_)
                              : SaveProject(path_, project_, {}, port_);
    };
    ASSERT_TRUE(save()) << transcript_.str();
    EXPECT_EQ(ReadFileBytes(folder_ / "ornek.~kpd5"), damaged);
    EXPECT_NE(transcript_.str().find("okunamayan bölümler (Yazılar, Kapalı Bölgeler, Semboller"),
              std::string::npos)
        << transcript_.str();
    EXPECT_NE(transcript_.str().find("ornek.~kpd5 olarak saklandı"), std::string::npos);

    transcript_.str("");
    if (!withBackupWriter) {
      ASSERT_TRUE(save());
      EXPECT_EQ(ReadFileBytes(folder_ / "ornek.~kpd5"), damaged);
      EXPECT_EQ(transcript_.str().find("okunamayan"), std::string::npos);
    }
  }
}

// A failure at any step of the backup-keeping save leaves the project file
// under its own name, as it was.
TEST_F(BackupSave, AFailedBackupSaveKeepsTheProjectUnderItsName) {
  for (const char* blocked : {"ornek.kpd5.yaziliyor", "ornek.~kpd5.yaziliyor"}) {
    SCOPED_TRACE(blocked);
    std::filesystem::create_directories(folder_ / blocked / "dolu");
    EXPECT_FALSE(SaveProjectWithBackup(path_, project_, {}, port_));
    EXPECT_EQ(ReadFileBytes(path_), original_);
    std::filesystem::remove_all(folder_ / blocked);
  }
}

// The header of section `id` in written bytes: id, count and bytes field.
std::array<std::int32_t, 3> SectionHeader(const Bytes& bytes, int id) {
  const FileBytes file(bytes.begin(), bytes.end());
  const std::size_t at = testing::SectionOffset(file, id);
  return {testing::Int32At(file, at), testing::Int32At(file, at + 4),
          testing::Int32At(file, at + 8)};
}

Bytes Encode(Project& project, bool keepBackup, InteractionPort& port) {
  ProjectWriteOptions options;
  options.keepBackup = keepBackup;
  return EncodeProjectFile(project, options, port);
}

TEST_F(BackupSave, TheBackupWriterTakesTheSheetFlagFromTheEllipsoid) {
  project_.Parameters.SetFlag(ProjectParameters::kInternationalEllipsoid, true);
  const auto sheetFlag = [this](bool keepBackup) {
    const Bytes bytes = Encode(project_, keepBackup, port_);
    return bytes.at(testing::SectionOffset(FileBytes(bytes.begin(), bytes.end()), 15) + 12 + 9);
  };
  EXPECT_EQ(sheetFlag(true), 0);
  // The plain writer writes the sheet settings as they were read.
  EXPECT_EQ(sheetFlag(false), 1);
}

TEST_F(BackupSave, WithoutPointsTheBackupWriterDropsWhatRefersToPoints) {
  project_.PointTable.SetCount(0);
  // The plain writer keeps them: a reader drops them anyway.
  EXPECT_EQ(SectionHeader(Encode(project_, false, port_), 6)[1], 5);

  const Bytes backup = Encode(project_, true, port_);
  for (const int id : {6, 8, 10, 12}) {
    EXPECT_EQ(SectionHeader(backup, id), (std::array<std::int32_t, 3>{id, 0, 0})) << id;
  }
  EXPECT_EQ(SectionHeader(backup, 11)[1], 2);  // the 9-byte records do not refer to points
}

}  // namespace
}  // namespace varn
