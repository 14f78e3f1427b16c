/*
 * Tests finding and reading the line-type (.SBI) and symbol (.SBI5) libraries in a data directory
 * by name. A scripted session answers the prompts and keeps a transcript of the messages and file
 * choices. The line-type loader reports Loaded, Missing or Damaged, with the name it settled on
 * and a library that has no types unless loaded. The symbol loader returns an empty library,
 * silently when the file is missing and with a message when it is damaged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "symbols/LibraryFiles.h"
#include "symbols/LoadLineTypes.h"
#include "symbols/LoadSymbolLibrary.h"
#include "symbols/PatternedSegment.h"
#include "symbols/SymbolLibraryFormat.h"
#include "tests/base/ScratchFolder.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

// These are three six-byte records for type 1 with ops 0, 1 and 2, the last with a = 100, so type
// 1 starts at record 1.
const Bytes kOneType = {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 2, 100, 0, 0, 0};

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Loading from a scratch data directory, the user's answers from a script.
struct Loading {
  explicit Loading(const std::string& script = "") : scripted(script) {}
  LineTypeLoad LineTypes(const std::string& name) {
    return LoadLineTypes(folder.Path(), name, scripted.port);
  }
  SymbolLibrary Symbols(const std::string& name) {
    return LoadSymbolLibrary(folder.Path(), name, scripted.port);
  }
  std::string Path(const std::string& file) const { return (folder / file).string(); }

  ScratchFolder folder;
  testing::ScriptedSession scripted;
};

TEST(LoadLineTypes, ReadsTheNamedLibraryWhateverTheCaseOfItsExtension) {
  Loading t;
  WriteFile(t.folder / "HATLAR.sbi", kOneType);
  // The file was written with a lower-case extension and the name is given without one. The empty
  // transcript shows that no prompt was needed.
  const LineTypeLoad load = t.LineTypes("HATLAR");
  EXPECT_EQ(load.outcome, LineTypeLoadOutcome::Loaded);
  EXPECT_EQ(load.library.LineTypeStart(1), 1);
  EXPECT_EQ(load.name, "HATLAR");
  EXPECT_EQ(t.scripted.Transcript(), "");
}

TEST(LoadLineTypes, MissingLibraryCancelledDrawsLinesPlainly) {
  Loading t("cancel");
  const LineTypeLoad load = t.LineTypes("YOK");
  EXPECT_EQ(load.outcome, LineTypeLoadOutcome::Missing);
  EXPECT_EQ(load.name, "YOK");
  EXPECT_EQ(t.scripted.Transcript(),
            "message: " + t.Path("YOK") +
                ".SBI HAT Sembolleri dosyası mevcut değil ...!\nfile:  -> (iptal)\n");
  // With the library missing, type 1 has no pattern, so the segment comes back as one plain line
  // from end to end.
  EXPECT_EQ(PatternSegment(load.library, 1, {0, 0}, {100, 0}).lines,
            (std::vector<PixelSegment>{{{0, 0}, {100, 0}}}));
}

TEST(LoadLineTypes, ChosenFileNamesTheLibraryAndLoadingStartsAgain) {
  ScratchFolder elsewhere;
  WriteFile(elsewhere / "DIGER.SBI", kOneType);
  // The file is taken from the data directory by its name, wherever it was chosen.
  Loading t("file " + (elsewhere / "DIGER.SBI").string() + "\ncancel");
  // This copy in the data directory is the one read. Only the chosen file's base name carries
  // over, and it becomes the load's name.
  WriteFile(t.folder / "DIGER.SBI", kOneType);
  const LineTypeLoad load = t.LineTypes("YOK");
  EXPECT_EQ(load.outcome, LineTypeLoadOutcome::Loaded);
  EXPECT_EQ(load.name, "DIGER");
  EXPECT_EQ(load.library.LineTypeStart(1), 1);
}

TEST(LoadLineTypes, ChosenFileThatDoesNotExistIsLikeCancelling) {
  // The path under the temporary directory is never created, so choosing it ends as Missing with
  // no types.
  Loading t("file " + (std::filesystem::temp_directory_path() / "varn-hayal.SBI").string());
  const LineTypeLoad load = t.LineTypes("YOK");
  EXPECT_EQ(load.outcome, LineTypeLoadOutcome::Missing);
  EXPECT_EQ(load.library.LineTypeStart(1), -1);
}

TEST(LoadLineTypes, DamagedLibraryIsReportedAndGivesNoTypes) {
  Loading t;
  // Five bytes are less than one six-byte record, so decoding fails. The message names the file
  // with its extension.
  WriteFile(t.folder / "BOZUK.SBI", Bytes{1, 0, 0, 0, 0});
  const LineTypeLoad load = t.LineTypes("BOZUK");
  EXPECT_EQ(load.outcome, LineTypeLoadOutcome::Damaged);
  EXPECT_EQ(load.library.LineTypeStart(1), -1);
  EXPECT_EQ(t.scripted.Transcript(),
            "message: " + t.Path("BOZUK.SBI") + " Okunurken bir hata oldu ! \n");
}

TEST(LoadSymbolLibrary, MissingLibraryIsEmptyWithoutAWord) {
  Loading t;
  EXPECT_EQ(t.Symbols("YOK"), SymbolLibrary{});
  EXPECT_EQ(t.scripted.Transcript(), "");
}

TEST(LoadSymbolLibrary, ReadsTheNamedLibrary) {
  Loading t;
  // lastInstruction 0 means one instruction, the move at index 1.
  const SymbolLibrary library{
      {{.number = 1, .description = "Ağaç", .firstInstruction = 1, .lastInstruction = 0}},
      {{kSymbolMove, 1, 2, 0}}};
  WriteFile(t.folder / "SEMBOL.sbi5", EncodeSymbolLibrary(library));
  EXPECT_EQ(t.Symbols("SEMBOL"), library);
}

TEST(LoadSymbolLibrary, DamagedLibraryIsReportedAndEmpty) {
  Loading t;
  // The item header announces one 49-byte record, but only one byte of it follows.
  WriteFile(t.folder / "BOZUK.SBI5", Bytes{101, 0, 0, 0, 1, 0, 0, 0, 49, 0, 0, 0, 1});
  EXPECT_EQ(t.Symbols("BOZUK"), SymbolLibrary{});
  EXPECT_EQ(t.scripted.Transcript(),
            "message: " + t.Path("BOZUK.SBI5") + " Okunurken bir hata oldu ! \n");
}

TEST(LibraryName, BlankNamesTheDefaultLibraries) {
  // Surrounding spaces are trimmed, and a name left empty falls back to VELKA.
  EXPECT_EQ(LibraryNameOrDefault("   "), "VELKA");
  EXPECT_EQ(LibraryNameOrDefault(""), "VELKA");
  EXPECT_EQ(LibraryNameOrDefault(" HARITA "), "HARITA");
}

}  // namespace
}  // namespace varn
