/*
 * Tests the symbol palette dialog over a SymbolLibrary and a Project whose parameters name the
 * library. A ScriptPort answers the dialog's file prompts from a script, and a scratch folder
 * serves as its folder. The tests cover the narrow start, hovering and clicking during
 * PickSymbol's modal run, adding slots, widening for the hatch preview, and importing a cell
 * library.
 */
#include "dialogs/TfrmSembol.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <sstream>

#include "commands/Script.h"
#include "commands/ScriptPort.h"
#include "symbols/SymbolPalette.h"
#include "symbols/SymbolPicture.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

const std::filesystem::path kCells = VARN_CEL_DIR;

// Seven symbols, each a stroke north of a different length.
SymbolLibrary SevenStrokes() {
  // Symbol i spans 0..i by -1..1 and owns two instructions: a move to the origin, then a line to
  // (i, 0).
  SymbolLibrary library;
  for (int i = 1; i <= 7; ++i) {
    SymbolItem item;
    item.number = static_cast<std::int16_t>(i);
    item.description = "CUBUK" + std::to_string(i);
    item.minA = 0;
    item.minB = -1;
    item.maxA = static_cast<float>(i);
    item.maxB = 1;
    item.firstInstruction = 2 * i - 1;
    item.lastInstruction = 1;
    library.symbols.push_back(item);
    library.instructions.push_back({kSymbolMove, 0, 0, 0});
    library.instructions.push_back({kSymbolLine, static_cast<float>(i), 0, 0});
  }
  return library;
}

Project NamingTheLibrary(const std::string& name) {
  Project project;
  project.Parameters.SetText(ProjectParameters::kSymbolLibraryName, name);
  return project;
}

// Members are built in declaration order, not initializer order. The folder and transcript
// therefore exist before the port and the dialog use them.
struct Dialog {
  explicit Dialog(const std::string& script = "")
      : library(SevenStrokes()),
        project(NamingTheLibrary("CUBUKLAR")),
        port(ParseScript(script).lines, transcript),
        dialog(library, project, folder.Path(), port) {}

  QPushButton* Button(const char* name) const { return dialog.findChild<QPushButton*>(name); }

  ScratchFolder folder;
  SymbolLibrary library;
  Project project;
  std::ostringstream transcript;
  ScriptPort port;
  TfrmSembol dialog;
};

TEST(TfrmSembol, StartsNarrowWithTheLibraryAsAPalette) {
  Dialog t;
  EXPECT_EQ(t.dialog.windowTitle(), "Sembol");
  EXPECT_EQ(t.dialog.width(), TfrmSembol::kStartWidth);
  EXPECT_EQ(t.Button("ButSemTabYuk")->text(), "CUBUKLAR");
  EXPECT_EQ(t.Button("ButSemTabYuk")->toolTip(), "Yeni Sembol Tablosu Yükleme");
  EXPECT_FALSE(t.Button("ButTabKay")->isEnabled());
  EXPECT_EQ(t.Button("Button3")->text(), "->");
  for (const char* name :
       {"ButYTabYap", "ButSemEkl", "ButSemAc", "Button1", "OKBtn", "CancelBtn"}) {
    EXPECT_NE(t.Button(name), nullptr) << name;
  }
  // Two rows of 38-pixel cells plus 5 for seven symbols. Widths fit five cells per row: 5 × 38 + 5
  // = 195.
  EXPECT_EQ(t.dialog.PaletteImage().size(), QSize(195, 2 * 38 + 5));
  // Symbol 1's cell: a button frame, the stroke drawn black inside it.
  const QImage& palette = t.dialog.PaletteImage();
  EXPECT_EQ(palette.pixelColor(3 + 15, 3 + 15), QColor(Qt::black));
  EXPECT_NE(palette.pixelColor(0, 0), palette.pixelColor(38, 37));
}

TEST(TfrmSembol, HoverNamesTheSymbolAndAClickPicksIt) {
  Dialog t;
  // With five 38-pixel cells per row, (40, 40) falls in column 1 of row 1: symbol 5 + 1 + 1 = 7.
  // (80, 40) would be symbol 8, which does not exist, so hovering there gives 0 and clears the
  // label.
  t.dialog.HoverAt({40, 40});
  EXPECT_EQ(t.dialog.HoverSymbol(), 7);
  EXPECT_EQ(t.dialog.findChild<QLabel*>("HoverLabel")->text(), "7;CUBUK7");
  t.dialog.HoverAt({80, 40});
  EXPECT_EQ(t.dialog.HoverSymbol(), 0);
  EXPECT_TRUE(t.dialog.findChild<QLabel*>("HoverLabel")->text().isEmpty());
  // PickSymbol runs its own modal loop; the zero-delay timer fires inside it and clicks (45, 5),
  // column 1 of row 0, which is symbol 2.
  QTimer::singleShot(0, &t.dialog, [&] { t.dialog.ClickAt({45, 5}); });
  EXPECT_EQ(t.dialog.PickSymbol(nullptr, 0), 2);
  EXPECT_EQ(t.dialog.windowTitle(), "2;CUBUK2");
  QTimer::singleShot(0, &t.dialog, [&] { t.dialog.reject(); });
  EXPECT_EQ(t.dialog.PickSymbol(nullptr, 3), std::nullopt);
}

TEST(TfrmSembol, AddingASlotGrowsThePaletteAndEnablesSaving) {
  // The script answers the dialog's file prompt. Two calls leave eight symbols and a change count
  // of 1, and saving becomes possible.
  Dialog t("file {DIR}\n");
  t.dialog.AddSymbolSlot();
  t.dialog.AddSymbolSlot();
  EXPECT_EQ(t.library.SymbolCount(), 8);
  EXPECT_TRUE(t.Button("ButTabKay")->isEnabled());
  EXPECT_EQ(t.dialog.Changes(), 1);
}

TEST(TfrmSembol, WidensForTheHatchPreviewAndNarrowsAgain) {
  Dialog t;
  t.dialog.ToggleWidth();
  EXPECT_EQ(t.dialog.width(), TfrmSembol::kWideWidth);
  EXPECT_EQ(t.Button("Button3")->text(), "<-");
  EXPECT_TRUE(t.dialog.findChild<QLabel*>("pnlTarama")->isVisibleTo(&t.dialog));
  // Hovering over symbol 1 while the dialog is wide fills the hatch preview with its stroke.
  t.dialog.HoverAt({5, 5});
  // The stroke repeats over the preview, row by row.
  const QImage& hatch = t.dialog.HatchImage();
  int black = 0;
  for (int y = 0; y < hatch.height(); ++y) {
    for (int x = 0; x < hatch.width(); ++x) black += hatch.pixelColor(x, y) == QColor(Qt::black);
  }
  EXPECT_GT(black, 100);
  t.dialog.ToggleWidth();
  EXPECT_EQ(t.dialog.width(), TfrmSembol::kNarrowWidth);
  EXPECT_EQ(t.Button("Button3")->text(), "->");
}

TEST(TfrmSembol, ImportedCellLibraryBecomesThePalette) {
  // The script answers the load prompt with the cell file. Its nine symbols replace the seven, the
  // button takes the file's stem, and an SBI5 copy is written into the scratch folder.
  Dialog t("file " + (kCells / "hucreler.cel").string() + "\n");
  t.dialog.LoadLibrary();
  EXPECT_EQ(t.library.SymbolCount(), 9);
  EXPECT_EQ(t.Button("ButSemTabYuk")->text(), "hucreler");
  EXPECT_EQ(t.dialog.PaletteImage().height(), 2 * 38 + 5);
  EXPECT_TRUE(std::filesystem::exists(t.folder / "hucreler.SBI5"));
}

}  // namespace
}  // namespace varn
