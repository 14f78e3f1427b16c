/*
 * Exercises the symbol library upkeep routines and the interactive editor built on them. The free
 * functions for adding slots, renaming, appending and naming from a file are checked on plain
 * libraries. The editor is checked through Editing: its ScriptPort answers each prompt from a
 * script and records what was shown in a transcript, so tests can assert on the answers taken and
 * on the messages printed. Saved files land in a scratch data folder and are compared byte for
 * byte with EncodeSymbolLibrary output. The last test feeds hand-built records to the older symbol
 * table decoder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "base/FileIo.h"
#include "commands/Script.h"
#include "commands/ScriptPort.h"
#include "model/Project.h"
#include "symbols/CellLibrary.h"
#include "symbols/OlderSymbolTable.h"
#include "symbols/SymbolLibraryEditor.h"
#include "symbols/SymbolLibraryFormat.h"
#include "symbols/SymbolLibraryUpkeep.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

// Directory of the cell library fixtures, fixed at build time by the VARN_CEL_DIR definition.
const std::filesystem::path kCells = VARN_CEL_DIR;

// Builds an item with the extent -1..1 in A and -2..2 in B. In these fixtures firstInstruction is
// the 1-based index of the symbol's first instruction and lastInstruction is one less than its
// count, so two instructions give 1 and an empty slot gives -1.
SymbolItem Item(int number, std::string description, int first, int last) {
  SymbolItem item;
  // The number field is 16 bits wide, so the cast narrows.
  item.number = static_cast<std::int16_t>(number);
  item.description = std::move(description);
  item.minA = -1;
  item.minB = -2;
  item.maxA = 1;
  item.maxB = 2;
  item.firstInstruction = first;
  item.lastInstruction = last;
  return item;
}

// Two symbols: a stroke north and a circle.
SymbolLibrary TwoSymbols() {
  // Symbol 1 owns instructions 1 and 2, and symbol 2 owns instructions 3 and 4; the circle's
  // radius 0.5 is its first operand.
  return {{Item(1, "KUZEY", 1, 1), Item(2, "DAIRE", 3, 1)},
          {{kSymbolMove, 0, 0, 0},
           {kSymbolLine, 1, 0, 0},
           {kSymbolMove, 0, 0, 0},
           {kSymbolCircle, 0.5f, 0, 0}}};
}

// An editor over a project and a scratch data directory, the user's answers
// from a script in which {DIR} stands for that directory.
struct Editing {
  // Members are built in declaration order, not initializer order: folder exists before Parse
  // reads its path, and transcript exists before port is given it, so reordering the fields would
  // break the fixture.
  explicit Editing(const std::string& script, SymbolLibrary start = TwoSymbols())
      : library(std::move(start)),
        port(Parse(script), transcript),
        editor(library, project, folder.Path(), port) {}

  std::vector<ScriptLine> Parse(std::string script) const {
    // Each pass searches again from the start and replaces the five characters of {DIR} until none
    // remain.
    for (auto at = script.find("{DIR}"); at != std::string::npos; at = script.find("{DIR}")) {
      script.replace(at, 5, folder.Path().string());
    }
    ParsedScript parsed = ParseScript(script);
    // A script that does not parse fails the test here, but the test still goes on with whatever
    // lines came back.
    EXPECT_FALSE(parsed.error);
    return std::move(parsed.lines);
  }
  std::string Name() const {
    // The library name that the editor records in the project parameters.
    return project.Parameters.Text(ProjectParameters::kSymbolLibraryName);
  }

  ScratchFolder folder;
  SymbolLibrary library;
  Project project;
  std::ostringstream transcript;
  ScriptPort port;
  SymbolLibraryEditor editor;
};

// The first call appends an empty slot; the second is refused because the last slot is already
// empty. The slot takes number 3 and the name S3, starts at instruction 5 (one past the four
// present), holds none (-1), and gets the extent -5..5 on both axes.
TEST(SymbolSlots, AddingTwiceInARowAddsOneEmptySlot) {
  SymbolLibrary library = TwoSymbols();
  EXPECT_TRUE(AddSymbolSlot(library));
  EXPECT_FALSE(AddSymbolSlot(library));
  ASSERT_EQ(library.SymbolCount(), 3);
  SymbolItem slot = Item(3, "S3", 5, -1);
  slot.minA = slot.minB = -5;
  slot.maxA = slot.maxB = 5;
  EXPECT_EQ(library.symbols[2], slot);
}

// The limit counts characters, not UTF-8 bytes: the kept text is exactly twenty characters, though
// several of them take two bytes. Position 3 does not exist, so the second rename fails.
TEST(SymbolSlots, RenameCutsToTwentyCharacters) {
  SymbolLibrary library = TwoSymbols();
  EXPECT_TRUE(RenameSymbol(library, 2, "ÇEŞME;Şehir içi su kaynağı"));
  EXPECT_EQ(library.symbols[1].description, "ÇEŞME;Şehir içi su k");
  EXPECT_FALSE(RenameSymbol(library, 3, "YOK"));
}

// The empty slot stays at position 3, and the appended symbols land at 4 and 5 with their own
// numbers and names. Each one's range must select the copies of its own instructions, and the
// result must survive an encode and decode round trip.
TEST(SymbolSlots, AppendedSymbolsPointIntoTheirCopiedInstructions) {
  SymbolLibrary library = TwoSymbols();
  AddSymbolSlot(library);
  SymbolLibrary other = TwoSymbols();
  AppendLibrary(library, other);
  ASSERT_EQ(library.SymbolCount(), 5);
  EXPECT_EQ(library.symbols[3].description, "KUZEY");
  EXPECT_EQ(library.symbols[3].number, 1);
  for (int i = 1; i <= 2; ++i) {
    const auto copied = library.InstructionsOf(3 + i);
    const auto original = other.InstructionsOf(i);
    EXPECT_TRUE(std::equal(copied.begin(), copied.end(), original.begin(), original.end())) << i;
  }
  EXPECT_EQ(DecodeSymbolLibrary(EncodeSymbolLibrary(library)), library);
}

// The directory and extension are dropped, and the stem is upper-cased and cut to eight
// characters, so yeni_tablo becomes YENI_TAB.
TEST(SymbolSlots, LibraryNameOfAChosenFile) {
  EXPECT_EQ(LibraryNameFromFile("/veri/yeni_tablo.sbi5"), "YENI_TAB");
  EXPECT_EQ(LibraryNameFromFile("agac"), "AGAC");
}

// The three trailing empty slots vanish both from the file and from the library in memory. The
// directory in the answer is ignored: the file goes into the data folder under an upper-case name,
// the project takes that name and is marked changed, and the library counts as unchanged
// afterwards.
TEST(SymbolLibraryEditor, SavingDropsTheEmptySlotsAtTheEnd) {
  Editing t("file /x/kayit.sbi5\n");
  SymbolLibrary library = TwoSymbols();
  for (int i = 0; i < 3; ++i) {
    library.symbols.push_back(Item(3 + i, "S", 5, -1));
  }
  t.library = library;
  ASSERT_TRUE(t.editor.SaveLibrary());
  EXPECT_EQ(ReadWholeFile(t.folder / "KAYIT.SBI5"), EncodeSymbolLibrary(TwoSymbols()));
  EXPECT_EQ(t.library, TwoSymbols());
  EXPECT_EQ(t.Name(), "KAYIT");
  EXPECT_TRUE(t.project.ProjectChanged);
  EXPECT_FALSE(t.editor.LibraryChanged());
}

TEST(SymbolLibraryEditor, SaveThenLoadGivesTheSameBytes) {
  // The three answers serve, in order, the first save (a name without extension), the load from
  // the data folder, and the second save under another name.
  Editing t("file kayit\nfile {DIR}/KAYIT.SBI5\nfile ikinci.sbi5\n");
  ASSERT_TRUE(t.editor.AddSymbolSlot());
  ASSERT_TRUE(t.editor.SaveLibrary());
  const Bytes saved = ReadWholeFile(t.folder / "KAYIT.SBI5");
  // Clearing the library first shows that the load restores the two symbols. The save above
  // dropped the added slot, so the second file must match the first byte for byte.
  t.library = SymbolLibrary{};
  ASSERT_TRUE(t.editor.LoadLibrary()) << t.transcript.str();
  EXPECT_EQ(t.library, TwoSymbols());
  EXPECT_FALSE(t.editor.LibraryChanged());
  ASSERT_TRUE(t.editor.SaveLibrary());
  EXPECT_EQ(ReadWholeFile(t.folder / "IKINCI.SBI5"), saved);
}

TEST(SymbolLibraryEditor, RenamingWithoutASelectionAsksForOne) {
  // The single input line is meant for the second rename; the first call, with nothing selected,
  // only shows the prompt message.
  Editing t("input KUZEY OKU\n");
  EXPECT_FALSE(t.editor.RenameSymbol());
  EXPECT_NE(t.transcript.str().find("Sembol Seçiniz"), std::string::npos);
  t.editor.SelectSymbol(1);
  EXPECT_TRUE(t.editor.RenameSymbol());
  EXPECT_EQ(t.library.symbols[0].description, "KUZEY OKU");
  EXPECT_NE(t.transcript.str().find("1 Nolu Sembol"), std::string::npos);
  EXPECT_TRUE(t.editor.LibraryChanged());
}

TEST(SymbolLibraryEditor, NewLibraryIsOneEmptySlotUnderTheChosenName) {
  // The name follows the stem rule of LibraryNameFromFile (eight upper-case characters), and the
  // library holds one empty slot named S1 with no instructions.
  Editing t("file /baska/yer/arazi_semboller.sbi5\n");
  ASSERT_TRUE(t.editor.NewLibrary());
  EXPECT_EQ(t.Name(), "ARAZI_SE");
  ASSERT_EQ(t.library.SymbolCount(), 1);
  EXPECT_EQ(t.library.symbols[0].description, "S1");
  EXPECT_TRUE(t.library.instructions.empty());
  EXPECT_TRUE(t.editor.LibraryChanged());
}

// The file is valid but lies outside the data folder. The message must name the data folder, and
// the still-empty library and the unchanged project show that nothing was taken over.
TEST(SymbolLibraryEditor, LibraryOutsideTheDataDirectoryIsRefused) {
  ScratchFolder elsewhere;
  WriteFileAtomically(elsewhere / "DIS.SBI5", EncodeSymbolLibrary(TwoSymbols()));
  Editing t("file " + (elsewhere / "DIS.SBI5").string() + "\n", SymbolLibrary{});
  EXPECT_FALSE(t.editor.LoadLibrary());
  EXPECT_NE(t.transcript.str().find("Sembol Dosyaları " + t.folder.Path().string() +
                                    " Directory sinde olmali !!"),
            std::string::npos)
      << t.transcript.str();
  EXPECT_EQ(t.library, SymbolLibrary{});
  EXPECT_FALSE(t.project.ProjectChanged);
}

TEST(SymbolLibraryEditor, AppendsAnotherLibraryOfTheDataDirectory) {
  // The first answer gives no extension yet finds EK.SBI5. The second names a file that does not
  // exist, so the append fails and the count stays at four.
  Editing t("file {DIR}/EK\nfile {DIR}/yok\n");
  WriteFileAtomically(t.folder / "EK.SBI5", EncodeSymbolLibrary(TwoSymbols()));
  EXPECT_TRUE(t.editor.AppendLibrary());
  EXPECT_EQ(t.library.SymbolCount(), 4);
  EXPECT_TRUE(t.editor.LibraryChanged());
  EXPECT_FALSE(t.editor.AppendLibrary());
  EXPECT_EQ(t.library.SymbolCount(), 4);
}

// Importing a cell file makes the converted library the project's library under the file's stem,
// kept in its own case. A copy is saved as the stem plus .SBI5 in the data folder, and the
// transcript must contain the conversion report.
TEST(SymbolLibraryEditor, ImportsTheCellLibraryAsTheProjectsLibrary) {
  Editing t("file " + (kCells / "hucreler.cel").string() + "\n", SymbolLibrary{});
  ASSERT_TRUE(t.editor.LoadLibrary()) << t.transcript.str();
  const auto converted = DecodeCellLibrary(ReadWholeFile(kCells / "hucreler.cel"));
  ASSERT_TRUE(converted.library);
  EXPECT_EQ(t.library, *converted.library);
  EXPECT_EQ(t.Name(), "hucreler");
  EXPECT_EQ(ReadWholeFile(t.folder / "hucreler.SBI5"), EncodeSymbolLibrary(*converted.library));
  EXPECT_NE(t.transcript.str().find("3 öğe"), std::string::npos) << t.transcript.str();
}

class UnusableCells : public testing::TestWithParam<const char*> {};

// Each fixture must fail to load and leave everything as it was: the two start symbols, an
// unchanged project, no converted file, and the read error message in the transcript.
TEST_P(UnusableCells, ChangeNothingAndWriteNothing) {
  const std::string stem = GetParam();
  Editing t("file " + (kCells / (stem + ".cel")).string() + "\n");
  EXPECT_FALSE(t.editor.LoadLibrary());
  EXPECT_EQ(t.library, TwoSymbols());
  EXPECT_FALSE(t.project.ProjectChanged);
  EXPECT_FALSE(std::filesystem::exists(t.folder / (stem + ".SBI5")));
  EXPECT_NE(t.transcript.str().find("Okunurken bir hata oldu"), std::string::npos);
}

// Damaged, cut short, and a cell header with nothing to draw.
INSTANTIATE_TEST_SUITE_P(Fixtures, UnusableCells, testing::Values("bozuk", "kesik", "baslik"));

TEST(SymbolLibraryEditor, ImportAsksBeforeReplacingALibraryOfTheSameName) {
  // The replace question is answered no, so the load fails and both the existing file and the
  // library in memory keep their contents.
  Editing t("file " + (kCells / "hucreler.cel").string() + "\nanswer no\n");
  const Bytes old = EncodeSymbolLibrary(TwoSymbols());
  WriteFileAtomically(t.folder / "hucreler.SBI5", old);
  EXPECT_FALSE(t.editor.LoadLibrary());
  EXPECT_EQ(ReadWholeFile(t.folder / "hucreler.SBI5"), old);
  EXPECT_EQ(t.library, TwoSymbols());
}

// Symbol 7 yields three instructions and symbol 9 one, all in one shared list. The extent takes in
// the points and the circle's reach: A runs from the move at 0 to 2 + 0.5, and B runs down to -1 -
// 0.5. Three bytes, or none, yield no library.
TEST(OlderSymbolTable, RecordsBecomeInstructionsInTenthsOfAUnit) {
  // Symbol 7: move (0, 0), line (20, -10), circle of 5 around it;
  // symbol 9: scale record (c = 10 x 10 / 50 = 2), pixel at (4, 6).
  const Bytes table = {7, 0, 0, 0, 0, 0, 7, 1, 0, 0, 0, 0,  7, 2, 20, 0, 0xF6, 0xFF, 7, 3, 5,
                       0, 0, 0, 9, 0, 0, 0, 0, 0, 9, 5, 50, 0, 1, 0,  9, 4,    4,    0, 6, 0};
  const auto library = DecodeOlderSymbolTable(table);
  ASSERT_TRUE(library);
  ASSERT_EQ(library->SymbolCount(), 2);
  EXPECT_EQ(library->symbols[0].number, 7);
  EXPECT_EQ(library->symbols[0].description, "S7");
  const std::vector<SymbolInstruction> expected = {{kSymbolMove, 0, 0, 0},
                                                   {kSymbolLine, 2, -1, 0},
                                                   {kSymbolCircle, 0.5f, 0, 0},
                                                   {kSymbolPixel, 2, 3, 0}};
  EXPECT_EQ(library->instructions, expected);
  EXPECT_FLOAT_EQ(library->symbols[0].minA, 0);
  EXPECT_FLOAT_EQ(library->symbols[0].maxA, 2.5f);
  EXPECT_FLOAT_EQ(library->symbols[0].minB, -1.5f);
  EXPECT_EQ(library->InstructionsOf(2).size(), 1u);
  EXPECT_FALSE(DecodeOlderSymbolTable(Bytes{1, 2, 3}));
  EXPECT_FALSE(DecodeOlderSymbolTable(Bytes{}));
}

}  // namespace
}  // namespace varn
