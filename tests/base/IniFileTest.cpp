/*
 * Tests IniFile: Parse turns text into sections and keys that are found without regard to case or
 * surrounding blanks, the Read calls give the value or the caller's fallback, the Write calls
 * change or add lines while the other lines keep their bytes, and Serialize and Save give the text
 * back with CRLF line ends and values in code page 1254. The disk tests each use a folder of their
 * own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/FileIo.h"
#include "base/IniFile.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

TEST(IniFile, SectionsAndKeysMatchWithoutRegardToCaseAndBlanks) {
  const IniFile ini = IniFile::Parse(
      "[Genel]\r\n"
      "SonDir=C:\\Projeler\\\r\n"
      "  MenuStyle =  1 \r\n"
      "[Genel]\r\n"
      "MenuStyle=2\r\n"
      "[ Ucgen ]\r\n"
      "SinirRenk=65535\r\n"
      "sinirrenk=1\r\n");
  // Where a section or key appears twice the first one counts: MenuStyle reads 1, not the 2 under
  // the second [Genel], and SinirRenk reads 65535, not 1; "[ Ucgen ]" is found as "Ucgen".
  EXPECT_EQ(ini.ReadString("GENEL", "sondir", "-"), "C:\\Projeler\\");
  EXPECT_EQ(ini.ReadString("genel", "MENUSTYLE", "-"), "1");
  EXPECT_EQ(ini.ReadString("Ucgen", "SinirRenk", "-"), "65535");
  // A key must match as a whole: "Sinir" is not found as the start of "SinirRenk".
  EXPECT_EQ(ini.ReadString("Ucgen", "Sinir", "-"), "-");
  EXPECT_EQ(ini.ReadString("Window", "SonDir", "-"), "-");
}

TEST(IniFile, ValuesAreRawText) {
  const IniFile ini = IniFile::Parse(
      "[MRU]\n"
      "0=\"C:\\Harita\\Ada 12.kpd5\"\n"
      "1=a=b;c\\n\n"
      "2=\n");
  // Quotes, inner equal signs, semicolons and backslash sequences stay as written, and an empty
  // value reads as an empty string, not as the fallback.
  EXPECT_EQ(ini.ReadString("MRU", "0", "-"), "\"C:\\Harita\\Ada 12.kpd5\"");
  EXPECT_EQ(ini.ReadString("MRU", "1", "-"), "a=b;c\\n");
  EXPECT_EQ(ini.ReadString("MRU", "2", "-"), "");
}

TEST(IniFile, MalformedLinesAndCommentsAreIgnoredButKept) {
  const std::string text =
      "Orphan=1\r\n"
      "[Genel]\r\n"
      ";MenuStyle=1\r\n"
      "MenuStyle\r\n"
      "=3\r\n"
      "[Window\r\n"
      "MDIWinState=1\r\n"
      "\r\n"
      "garbage ] [\r\n";
  const IniFile ini = IniFile::Parse(text);
  // A line starting with ';' is a comment, and a line with no equal sign or with an empty key
  // holds no key.
  EXPECT_EQ(ini.ReadString("Genel", "MenuStyle", "-"), "-");
  EXPECT_EQ(ini.ReadString("Genel", "", "-"), "-");
  EXPECT_EQ(ini.ReadString("Window", "MDIWinState", "-"), "-");
  EXPECT_EQ(ini.ReadString("Genel", "MDIWinState", "-"), "1");  // "[Window" is no header
  // A key above the first header belongs to no section, not even to one named by an empty string.
  EXPECT_EQ(ini.ReadString("", "Orphan", "-"), "-");
  // The lines skipped on reading are still written back, so the whole text comes out unchanged.
  EXPECT_EQ(ini.Serialize(), text);
}

TEST(IniFile, IntegersAreTheLeadingDigitsWithTheirSign) {
  const struct {
    const char* value;
    int expected;
  } cases[] = {
      {"12", 12},
      {"-7", -7},
      {"+5", 5},
      {"  42  ", 42},
      {"12abc", 12},
      {"0x10", 0},
      {"3.9", 3},
      {"16777215", 16777215},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"abc", -1},
      {"", -1},
      {"-", -1},
      {"- 4", -1},
  };
  for (const auto& c : cases) {
    const IniFile ini = IniFile::Parse(std::string("[S]\r\nK=") + c.value + "\r\n");
    // Digits are read after optional blanks and one sign up to the first other character, so "3.9"
    // gives 3 and "0x10" gives 0; values beyond int clamp to INT_MAX or INT_MIN, and no digit
    // right after the sign gives the fallback.
    EXPECT_EQ(ini.ReadInteger("S", "K", -1), c.expected) << '"' << c.value << '"';
  }
  EXPECT_EQ(IniFile().ReadInteger("S", "K", 640), 640);
}

TEST(IniFile, BooleansAcceptDigitsAndWords) {
  const struct {
    const char* value;
    int expected;  // -1: the fallback
  } cases[] = {
      {"1", 1}, {"0", 0},  {"true", 1}, {"TRUE", 1}, {"False", 0}, {"-1", 1},
      {"2", 1}, {"00", 0}, {"yes", -1}, {"", -1},    {"tru", -1},  {"1abc", 1},
  };
  for (const auto& c : cases) {
    const IniFile ini = IniFile::Parse(std::string("[S]\r\nK=") + c.value + "\r\n");
    // Each value is read with both fallbacks, so one that falls back cannot pass by chance; any
    // nonzero integer is true, as "-1" and "2" show, and only the whole words true and false, in
    // any case, count as words.
    for (const bool fallback : {false, true}) {
      const bool expected = c.expected == -1 ? fallback : c.expected == 1;
      EXPECT_EQ(ini.ReadBool("S", "K", fallback), expected) << '"' << c.value << '"';
    }
  }
}

TEST(IniFile, WritingKeepsOrderSpellingAndUntouchedLines) {
  IniFile ini = IniFile::Parse(
      "; Varn\r\n"
      "[Genel]\r\n"
      "SonDir = C:\\\r\n"
      "MenuStyle=2\r\n"
      "\r\n"
      "[Window]\r\n"
      "MDIWinState=2\r\n");
  ini.WriteString("GENEL", "sondir", "D:\\İş");
  ini.WriteBool("genel", "TumGorunum", false);
  ini.WriteInteger("Ucgen", "NormalUcgenRenk", 8421504);
  ini.WriteBool("Ucgen", "Sinir", true);
  ini.WriteInteger("window", "MDIWinLeft", -4);

  // The existing key keeps its spelling "SonDir" and loses the blanks around '=', a key new to a
  // section goes after its last key and before the blank line, a new section goes at the end with
  // the writer's spelling, and booleans are written as 0 and 1.
  EXPECT_EQ(ini.Serialize(),
            "; Varn\r\n"
            "[Genel]\r\n"
            "SonDir=D:\\\xDD\xFE\r\n"
            "MenuStyle=2\r\n"
            "TumGorunum=0\r\n"
            "\r\n"
            "[Window]\r\n"
            "MDIWinState=2\r\n"
            "MDIWinLeft=-4\r\n"
            "[Ucgen]\r\n"
            "NormalUcgenRenk=8421504\r\n"
            "Sinir=1\r\n");
  EXPECT_EQ(ini.ReadString("Genel", "SonDir", "-"), "D:\\İş");
  EXPECT_EQ(ini.ReadInteger("Window", "mdiwinleft", 0), -4);
}

TEST(IniFile, LineFeedsAloneAreReadAndWrittenBackWithCarriageReturns) {
  // The last line has no line end at all and is still read.
  const IniFile ini = IniFile::Parse("[Genel]\nMenuStyle=1\nSonDir=C:\\");
  EXPECT_EQ(ini.ReadInteger("Genel", "MenuStyle", 0), 1);
  EXPECT_EQ(ini.Serialize(), "[Genel]\r\nMenuStyle=1\r\nSonDir=C:\\\r\n");
  EXPECT_EQ(IniFile().Serialize(), "");
}

class IniFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the test and cleared first, so files left by an earlier run cannot
    // change the outcome.
    dir_ =
        fs::temp_directory_path() /
        (std::string("varn-ini-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Contents(const fs::path& path) {
    const Bytes bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
  }

  fs::path dir_;
};

TEST_F(IniFileOnDisk, TurkishFileSurvivesLoadAndSaveByteForByte) {
  // "Kalın Münhani", "Çit", "İnce Şev Ğ" in code page 1254.
  const std::string bytes =
      "[Goruntu]\r\n"
      "PoligonFont=Kal\xFDn M\xFCnhani\r\n"
      "; \xC7it rengi\r\n"
      "  CitRengi = 255  \r\n"
      "\r\n"
      "[Diger]\r\n"
      "Not=\xDDnce \xDE"
      "ev \xD0\r\n";
  std::ofstream(dir_ / "PROJE.INI", std::ios::binary) << bytes;

  const IniFile ini = IniFile::Load(dir_ / "PROJE.INI");
  EXPECT_EQ(ini.ReadString("goruntu", "poligonfont", ""), "Kalın Münhani");
  EXPECT_EQ(ini.ReadString("Diger", "Not", ""), "İnce Şev Ğ");
  ASSERT_TRUE(ini.Save(dir_ / "copy.ini"));
  // Lines no Write touched keep their bytes, blanks around "CitRengi = 255" included.
  EXPECT_EQ(Contents(dir_ / "copy.ini"), bytes);
  // Two entries, the source and the copy, show that the save left no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(IniFileOnDisk, MissingFileReadsAsEmptyAndSavesWhatWasWritten) {
  IniFile ini = IniFile::Load(dir_ / "Varn56.ini");
  EXPECT_EQ(ini.ReadString("Genel", "SonDir", "C:\\"), "C:\\");
  ini.WriteString("Genel", "SonDir", "C:\\");
  ASSERT_TRUE(ini.Save(dir_ / "Varn56.ini"));
  EXPECT_EQ(Contents(dir_ / "Varn56.ini"), "[Genel]\r\nSonDir=C:\\\r\n");
}

TEST_F(IniFileOnDisk, SaveReplacesTheOldFile) {
  std::ofstream(dir_ / "Varn56.ini", std::ios::binary) << "[Genel]\r\nMenuStyle=0\r\nOld=1\r\n";
  IniFile ini = IniFile::Load(dir_ / "Varn56.ini");
  ini.WriteInteger("Genel", "MenuStyle", 2);
  ASSERT_TRUE(ini.Save(dir_ / "Varn56.ini"));
  EXPECT_EQ(Contents(dir_ / "Varn56.ini"), "[Genel]\r\nMenuStyle=2\r\nOld=1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(IniFileOnDisk, FailedSaveLeavesNothingBehind) {
  const IniFile ini = IniFile::Parse("[Genel]\r\nMenuStyle=2\r\n");

  EXPECT_FALSE(ini.Save(dir_ / "missing" / "Varn56.ini"));
  // A failed save does not create the missing folder.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));

  // A directory in the way cannot be replaced; it stays as it was.
  fs::create_directories(dir_ / "Varn56.ini" / "inside");
  EXPECT_FALSE(ini.Save(dir_ / "Varn56.ini"));
  EXPECT_TRUE(fs::is_directory(dir_ / "Varn56.ini" / "inside"));
  // One entry, the folder in the way, shows no temporary file was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace varn
