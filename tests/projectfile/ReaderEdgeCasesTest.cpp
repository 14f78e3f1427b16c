/*
 * Tests how the project reader copes with sample files that are cut short, have a spoiled section
 * header, or have sections spliced in by hand. Each test reads through the fixture's ScriptPort,
 * whose transcript collects the messages the reader shows, then checks the tables left in project_
 * and that transcript. Section positions come from the file header's offset table through
 * SectionOffset. Every patch that moves a section also rewrites the offset slots of the sections
 * behind it, so the reader still finds them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SampleProject.h"
#include "commands/ScriptPort.h"
#include "model/Project.h"
#include "projectfile/ProjectOpen.h"
#include "projectfile/ProjectReader.h"
#include "projectfile/ProjectWriter.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::FileBytes;
using testing::kSampleFolder;
using testing::PatchInt32;
using testing::ReadFileBytes;
using testing::SampleProjectTest;
using testing::SectionOffset;
using testing::TranscriptForm;

// project_ and transcript_ are shared by every Read call in a test. Tests that read twice clear
// transcript_ between reads so that each check sees only the newest messages.
class ReaderEdgeCases : public SampleProjectTest {
 protected:
  // Reads `bytes` as a project file with a port that answers nothing.
  bool Read(const FileBytes& bytes) {
    // The bytes are first written as ornek.kpd5 in the project folder, so the reader sees a real
    // path. Any file it looks for beside the project is looked for in that folder.
    return ReadProjectFile(PutProject("ornek.kpd5", bytes), project_, port_);
  }

  static FileBytes Sample() { return ReadFileBytes(kSampleFolder / "ornek.kpd5"); }

  // The sample with the header of section `id` carrying a wrong id.
  static FileBytes BrokenAt(int id) {
    FileBytes file = Sample();
    // A section header starts with its id as an int32, as the hand-built header further down
    // shows. Writing 99 there makes the reader meet a section other than the one it expects at
    // that offset.
    PatchInt32(file, SectionOffset(file, id), 99);
    return file;
  }

  std::string Transcript() const { return transcript_.str(); }

  std::ostringstream transcript_;
  // The empty script makes the port answer nothing. Every message the reader shows goes into
  // transcript_.
  ScriptPort port_{{}, transcript_};
  Project project_;
};

TEST_F(ReaderEdgeCases, AFileEndingAfterTheElementsReadsCompletely) {
  const FileBytes file = Sample();
  // The file ends just before the header of section 14. Sections 14 onward are missing, and the
  // reader reports no error for that.
  ASSERT_TRUE(Read(file.substr(0, SectionOffset(file, 14))));

  EXPECT_EQ(project_.ElementTable.Count(), 6);
  EXPECT_TRUE(project_.PdtList.empty());
  EXPECT_TRUE(project_.SheetIndex.records.empty());
  // With the font section unread, the font table holds only the built-in entry 1, "velka".
  EXPECT_EQ(project_.FontTable, (std::vector<FontEntry>{{1, "velka"}}));
  EXPECT_TRUE(project_.ReferenceProjects.empty());
  EXPECT_TRUE(project_.CustomColours.empty());
  EXPECT_EQ(project_.PasswordBlock, (std::array<std::uint8_t, 11>{}));
  EXPECT_EQ(project_.ImageTable.Count(), 0);
  EXPECT_EQ(project_.NamedViewTable.Count(), 0);
  // A file that simply ends is not treated as damage, so the reader shows no message.
  EXPECT_EQ(Transcript(), "");

  // Written back, every missing section is there, empty.
  const auto path = folder_ / "ornek.kpd5";
  // The missing sections are rewritten as empty ones. The comparison with kisa_kayitli.kpd5 skips
  // the project directory, which the reader replaces with the opening folder.
  WriteProjectFile(path, project_, {}, port_);
  EXPECT_TRUE(testing::SameExceptProjectDirectory(
      ReadFileBytes(path), ReadFileBytes(kSampleFolder / "kisa_kayitli.kpd5")));
}

TEST_F(ReaderEdgeCases, AProjectWithoutPointsLosesWhatRefersToPoints) {
  // noktasiz.kpd5 is a sample variant whose point table is empty.
  ASSERT_TRUE(Read(ReadFileBytes(kSampleFolder / "noktasiz.kpd5")));

  EXPECT_EQ(project_.PointTable.Count(), 0);
  EXPECT_EQ(project_.LineTable.Count(), 0);
  EXPECT_EQ(project_.RegionTable.Count(), 0);
  EXPECT_EQ(project_.SymbolTable.Count(), 0);
  EXPECT_EQ(project_.BuildingRsTable.Count(), 0);
  // Tables that do not refer to points stay.
  EXPECT_EQ(project_.RsTable.Count(), 2);
  EXPECT_EQ(project_.TextTable.Count(), 4);
  EXPECT_EQ(project_.ElementTable.Count(), 6);
  EXPECT_EQ(project_.TraverseTable.Count(), 3);
}

TEST_F(ReaderEdgeCases, ADamagedTraverseSectionGivesTheFullReport) {
  // The damage is at section 4, which comes after the points, so the read still returns true.
  EXPECT_TRUE(Read(BrokenAt(4)));

  const std::string report =
      "Noktalar veya Poligonlar Okunurken bir hata oldu ! \r"
      "Poligonlar,Nirengiler,Hatlar,Yazılar,\r"
      "Kapalı Bölgeler,Semboller,Rs ler,Bina Rs leri,\r"
      "Elemanlar,PDT,Pafta İndexi,Fontlar,\r"
      "Referans Projeler,Özel Renkler,Password Bilgisi,İmage ler,\r"
      "\r"
      " Okunamadı."
      "Proje Dosyası Bozuk ! Norvik le temasa geçiniz !";
  // ReadErrorReport builds the same text the reader shows. The first line names the section before
  // the damaged one and the damaged one. The list then names the damaged section and every later
  // one as unread.
  EXPECT_EQ(ReadErrorReport(4), report);
  // TranscriptForm is needed because the transcript writes each carriage return as a backslash and
  // r.
  EXPECT_NE(Transcript().find("message: " + TranscriptForm(report)), std::string::npos)
      << Transcript();
  // What came before the damage stays.
  EXPECT_EQ(project_.PointTable.Count(), 12);
  EXPECT_EQ(project_.TraverseTable.Count(), 0);
}

struct Damage {
  int section;
  // projectKept is the value Read is expected to return. reportStart is the first line of the
  // report, which names the section before the damaged one and the damaged one.
  bool projectKept;
  const char* reportStart;
};

TEST_F(ReaderEdgeCases, OnlyDamageAfterThePointsLeavesAProject) {
  const Damage cases[] = {
      {1, false, "Limitler veya Parametreler Okunurken bir hata oldu ! \r"},
      {2, false, "Parametreler veya Tabakalar Okunurken bir hata oldu ! \r"},
      {3, false, "Tabakalar veya Noktalar Okunurken bir hata oldu ! \r"},
      {4, true, "Noktalar veya Poligonlar Okunurken bir hata oldu ! \r"},
      {13, true, "Bina Rs leri veya Elemanlar Okunurken bir hata oldu ! \r"},
      {20, true, "Password Bilgisi veya İmage ler Okunurken bir hata oldu ! \r"},
  };
  // project_ is reused across cases, so only the return value and the transcript are checked here,
  // not the tables.
  for (const Damage& d : cases) {
    transcript_.str("");
    EXPECT_EQ(Read(BrokenAt(d.section)), d.projectKept) << "section " << d.section;
    // rfind with position 0 matches only at the start, so the report must be the first message of
    // this read.
    EXPECT_EQ(Transcript().rfind("message: " + TranscriptForm(d.reportStart), 0), 0u)
        << "section " << d.section << ":\n"
        << Transcript();
  }
}

TEST_F(ReaderEdgeCases, TextsFallBackToTheBuiltInFontWhenFontsWereNeverRead) {
  // Section 8 comes before the font section (16). The texts' font numbers cannot be looked up, so
  // the reader maps them to font 1 and says so.
  ASSERT_TRUE(Read(BrokenAt(8)));
  EXPECT_EQ(project_.TextTable.Load(2)->font, 1);
  EXPECT_NE(
      Transcript().find("message: Font bilgileri okunamadığı için.Velka Fontuna dönüştürüldü !"),
      std::string::npos)
      << Transcript();

  // From the font section on, the font numbers are left alone.
  transcript_.str("");
  ASSERT_TRUE(Read(BrokenAt(16)));
  EXPECT_EQ(project_.TextTable.Load(2)->font, 2);
  EXPECT_EQ(Transcript().find("Velka Fontuna"), std::string::npos) << Transcript();
}

// The entry maps the texts' font number to a font by name; dropping it on a
// machine without the font's file would lose that mapping with the next save.
TEST_F(ReaderEdgeCases, AFontWhoseFileIsMissingKeepsItsEntry) {
  // SetUp created roman.fnt in the data folder. Removing it leaves font 2 of the sample without
  // its file.
  std::filesystem::remove(dataFolder_ / "roman.fnt");
  ASSERT_TRUE(Read(Sample()));
  EXPECT_EQ(project_.FontTable, (std::vector<FontEntry>{{1, "velka"}, {2, "roman"}}));
  EXPECT_EQ(project_.TextTable.Load(2)->font, 2);
}

TEST_F(ReaderEdgeCases, TheSheetHeaderSettlesEllipsoidAndCentralMeridian) {
  FileBytes file = Sample();
  // The 12 bytes skipped are the section header (id, record count, byte size). The sheet record's
  // own fields follow them.
  const std::size_t sheetHeader = SectionOffset(file, 15) + 12;
  file[sheetHeader + 9] = 0;    // negated: the first ellipsoid
  file[sheetHeader + 10] = 33;  // central meridian 33, low byte
  ASSERT_TRUE(Read(file));
  EXPECT_TRUE(project_.Parameters.Flag(ProjectParameters::kInternationalEllipsoid));
  // Only the low byte was patched, so the sample's high byte must already be 0 for the value to
  // read as 33.
  EXPECT_EQ(project_.Parameters.raw.Get(ProjectParameters::kCentralMeridian), 33);
}

TEST_F(ReaderEdgeCases, AnActiveLayerOutsideTheLayersBecomesTheLast) {
  // Each pair is the value stored and the value read. 0, -3 and 101 fall outside the layers and
  // read as 100, the last layer. 57 lies inside and is kept.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 100}, {-3, 100}, {101, 100}, {57, 57}};
  for (const auto& [stored, read] : cases) {
    FileBytes file = Sample();
    // The active layer sits 770 bytes into the parameter block, and the project directory is at
    // the block's start.
    PatchInt32(file, testing::ProjectDirectoryOffset(file) + 770, stored);
    ASSERT_TRUE(Read(file));
    EXPECT_EQ(project_.ActiveLayer(), read) << "stored " << stored;
  }
}

// A 196-byte image record with an id, a path and a scale.
std::string ImageRecordBytes(std::int32_t id, const std::string& path, float scale) {
  // Layout: int32 id at 0, the path's length byte at 4, its characters from 5, and the scale's
  // float bits at 184. The record stays 196 bytes long only while 5 plus the path length stays
  // within 184.
  std::string record(196, '\0');
  PatchInt32(record, 0, id);
  record[4] = static_cast<char>(path.size());
  record.replace(5, path.size(), path);
  std::int32_t bits = 0;
  // memcpy takes the float's bit pattern unchanged, so PatchInt32 can store it as a little-endian
  // int32.
  std::memcpy(&bits, &scale, 4);
  PatchInt32(record, 184, bits);
  return record;
}

TEST_F(ReaderEdgeCases, MissingImagesAreFoundBesideTheProjectOrDropped) {
  // The sample with two images put into its (empty) image section.
  const FileBytes sample = Sample();
  const std::size_t images = SectionOffset(sample, 20);
  const std::size_t views = SectionOffset(sample, 21);
  // A section header of three int32s: id 20, record count 2, and byte size 2 * 196 = 392.
  std::string section(12, '\0');
  PatchInt32(section, 0, 20);
  PatchInt32(section, 4, 2);
  PatchInt32(section, 8, 2 * 196);
  section += ImageRecordBytes(5, "/eski/yer/pafta.bmp", 0.0f);
  section += ImageRecordBytes(6, "/yok/hava.jpg", 2.0f);
  // The new section replaces everything from the old image section up to the named-view section
  // 21.
  FileBytes file = sample.substr(0, images) + section + sample.substr(views);
  // 11 + 4 * 19 is the offset slot of section 21. Without this patch the reader would look for the
  // named views at their old offset, inside the new image records.
  PatchInt32(file, 11 + 4 * 19, static_cast<std::int32_t>(images + section.size()));
  // A file named pafta.bmp now lies beside the project, so the first image, whose stored folder
  // does not exist, can be found here. hava.jpg has no such file.
  testing::WriteFileBytes(folder_ / "pafta.bmp", "BM");

  std::ostringstream transcript;
  // The port's only scripted answer is cancel. The test expects the image that cannot be found
  // anywhere to be dropped.
  ScriptPort port(testing::Lines("cancel\n"), transcript);
  ASSERT_TRUE(ReadProjectFile(PutProject("ornek.kpd5", file), project_, port)) << transcript.str();

  ASSERT_EQ(project_.ImageTable.Count(), 1) << transcript.str();
  const ImageRecord& kept = project_.ImageTable.Load(1);
  EXPECT_EQ(kept.raw.Get(ImageRecord::kId), 5);
  EXPECT_EQ(kept.Path(), (folder_ / "pafta.bmp").string());
  // The stored scale was 0.0, and the reader reads it as 1.0.
  EXPECT_EQ(kept.raw.Get(ImageRecord::kScale), 1.0f);  // 0 is no scale
  // Changing the image table while reading marks the project as changed, so the change is saved.
  EXPECT_TRUE(project_.ProjectChanged);
  EXPECT_NE(transcript.str().find("message: /yok/hava.jpg bulunamadı."), std::string::npos)
      << transcript.str();
}

// A section of {int32 length, bytes} entries with each entry cut to its short
// string: a length byte and the characters, no padding.
FileBytes WithTightEntries(const FileBytes& section) {
  // The 12-byte section header is copied as it is, including its count.
  FileBytes tight = section.substr(0, 12);
  std::size_t at = 12;
  for (int k = 0; k < testing::Int32At(section, 4); ++k) {
    // The stored length is the string's length byte plus its characters. For "ColorA=4080FF" that
    // is 1 + 13 = 14.
    const std::size_t length = 1 + static_cast<std::uint8_t>(section.at(at + 4));
    std::string entry(4, '\0');
    PatchInt32(entry, 0, static_cast<std::int32_t>(length));
    tight += entry + section.substr(at + 4, length);
    // The read position moves by the original entry's stored length, not by the new tight length.
    at += 4 + static_cast<std::size_t>(testing::Int32At(section, at));
  }
  return tight;
}

TEST_F(ReaderEdgeCases, StringEntriesAreAsLongAsTheirLengthSays) {
  const FileBytes sample = Sample();
  const std::size_t references = SectionOffset(sample, 17);
  const std::size_t colours = SectionOffset(sample, 18);
  const std::size_t password = SectionOffset(sample, 19);
  const FileBytes tightReferences =
      WithTightEntries(sample.substr(references, colours - references));
  const FileBytes tightColours = WithTightEntries(sample.substr(colours, password - colours));
  FileBytes file =
      sample.substr(0, references) + tightReferences + tightColours + sample.substr(password);
  // Offsets of the sections 18 to 21 in the file header.
  const auto shrunk = static_cast<std::int32_t>(sample.size() - file.size());
  // 11 + 4 * 16 is the slot of section 18. The colours now begin right after the tightened
  // references.
  PatchInt32(file, 11 + 4 * 16, static_cast<std::int32_t>(references + tightReferences.size()));
  for (const int slot : {17, 18, 19}) {
    PatchInt32(file, 11 + 4 * slot, testing::Int32At(sample, 11 + 4 * slot) - shrunk);
  }

  ASSERT_TRUE(Read(file)) << Transcript();
  EXPECT_EQ(project_.ReferenceProjects,
            (std::vector<std::string>{"C:\\VARN\\PROJELER\\KOMŞU ADA.kpd5",
                                      "D:\\ARŞİV\\2004\\İMAR.kpd5"}));
  EXPECT_EQ(project_.CustomColours, (std::vector<std::string>{"ColorA=4080FF", "ColorB=00C0C0"}));
  // The named-view section comes after the moved ones, so finding its record shows that the
  // patched offsets were followed.
  EXPECT_EQ(project_.NamedViewTable.Count(), 1);
}

TEST_F(ReaderEdgeCases, WithoutItsMagicAFileIsReadButNotOpened) {
  FileBytes file = Sample();
  // Spoiling the second byte breaks the magic at the start of the file.
  file[1] = 'X';
  const auto path = PutProject("ornek.kpd5", file);
  EXPECT_FALSE(CheckProjectPassword(path, port_));
  EXPECT_TRUE(ReadProjectFile(path, project_, port_));
  EXPECT_EQ(project_.PointTable.Count(), 12);
  // Each of the two calls shows the version message once. The reader still goes on and reads the
  // sections.
  EXPECT_EQ(Transcript(), "message: versiyon 5.0 değil !\nmessage: versiyon 5.0 değil !\n");
}

}  // namespace
}  // namespace varn
