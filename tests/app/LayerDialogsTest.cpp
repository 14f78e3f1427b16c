// The layer dialog, the layer change dialog and the layer list window on the
// offscreen platform, with the program's boxes replaced by recorders.

#include <gtest/gtest.h>
#include <array>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/FileIo.h"
#include "base/IniFile.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "dialogs/ColourDialog.h"
#include "dialogs/TDlgAt.h"
#include "dialogs/TDlgTabDeg.h"
#include "dialogs/TGlTabkDF.h"
#include "model/DefaultLayers.h"
#include "model/LayerTableEdit.h"
#include "symbols/LineTypeLibrary.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

// Stands in for the dialog's services: it records messages and input-box questions, and answers
// file, text and colour requests from the next fields, while the line-type chooser always answers
// 7.
struct Recorder {
  std::vector<QString> messages;
  std::optional<QString> nextFile;
  std::optional<QString> nextText;
  std::optional<int> nextColour;
  std::vector<std::array<QString, 3>> asked;  // label, prefill, title

  TGlTabkDF::Services Services() {
    return {
        .message = [this](const QString& text) { messages.push_back(text); },
        .inputText =
            [this](const QString& label, const QString& prefill, const QString& title) {
              asked.push_back({label, prefill, title});
              return nextText;
            },
        .openFile = [this](const QString&, const QString&, const QString&) { return nextFile; },
        .saveFile = [this](const QString&, const QString&, const QString&) { return nextFile; },
        .chooseColour = [this](int) { return nextColour; },
        .chooseLineType = [](int, int, int) { return std::optional<int>(7); },
    };
  }
};

// The default hundred-layer table with the given layer active; layers are numbered from 1 and grid
// rows from 0.
LayerTableEdit Hundred(int active = 1) {
  return LayerTableEdit(DefaultLayers(), active);
}

// Sets the text and presses Return in the field, which makes the dialog apply it.
void Type(QLineEdit* field, const QString& text) {
  field->setText(text);
  QTest::keyClick(field, Qt::Key_Return);
}

TEST(TGlTabkDF, ShowsTheGridAndActsOnDoubleClicks) {
  LayerTableEdit edit = Hundred(3);
  const LineTypeLibrary lineTypes;
  Recorder r;
  r.nextColour = 255;
  TGlTabkDF dialog(edit, 3, lineTypes, {}, r.Services());
  EXPECT_EQ(dialog.windowTitle(), "TABAKA");
  QTableWidget* grid = dialog.Grid();
  ASSERT_EQ(grid->rowCount(), 100);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Aç/Kapa");
  EXPECT_EQ(grid->horizontalHeaderItem(6)->text(), "Kalınlık");
  // Row 2 is layer 3, the active one, so its name shows in red.
  EXPECT_EQ(grid->item(2, TGlTabkDF::kName)->foreground().color(), QColor(Qt::red));
  // Thickness is shown with two decimals, 0.10 for the default.
  EXPECT_EQ(grid->item(4, TGlTabkDF::kThickness)->text(), "0.10");
  EXPECT_EQ(dialog.CurrentRow(), 3);

  // Each double-click acts on the layer one above its row number, so row 4 switches layer 5 off.
  dialog.DoubleClickCell(4, TGlTabkDF::kSwitch);
  dialog.DoubleClickCell(2, TGlTabkDF::kSwitch);  // the active layer stays on
  dialog.DoubleClickCell(5, TGlTabkDF::kPlot);
  // Row 6 takes colour 255 from the recorder, and row 7 takes line type 7 from the chooser.
  dialog.DoubleClickCell(6, TGlTabkDF::kColour);
  dialog.DoubleClickCell(7, TGlTabkDF::kLineType);
  EXPECT_FALSE(edit.Layer(5).IsOn());
  EXPECT_TRUE(edit.Layer(3).IsOn());
  EXPECT_EQ(edit.Layer(6).plotFlag, 1);
  EXPECT_EQ(edit.Layer(7).colour, 255);
  EXPECT_EQ(edit.Layer(8).lineType, 7);

  // Row 9 makes layer 10 active, and its number cell turns red.
  dialog.MakeActive(9);
  EXPECT_EQ(edit.Active(), 10);
  EXPECT_EQ(grid->item(9, TGlTabkDF::kNumber)->foreground().color(), QColor(Qt::red));
}

TEST(TGlTabkDF, HintsFollowTheMouse) {
  const struct {
    int x;
    const char* hint;
  } cases[] = {{0, "Tabaka Numaraları"},
               {23, "Tabaka Numaraları"},
               {24, "Aç/Kapa için çift tıkla.."},
               {74, "Aç/Kapa için çift tıkla.."},
               {149, "İsim Değiştirmek için çift tıkla.."},
               {150, "Renk Değiştirmek için çift tıkla.."},
               {200, "Değiştirmek istediğiniz özelliği çift tıklayınız."}};
  // Column edges by x: numbers below 24, the switch from 24 through at least 74, the name at 149
  // and the colour from 150; x=200 gets only the general hint.
  for (const auto& c : cases) EXPECT_EQ(TGlTabkDF::HintAt(c.x), QString::fromUtf8(c.hint)) << c.x;
}

TEST(TGlTabkDF, NameAndThicknessAreEditedInPlace) {
  LayerTableEdit edit = Hundred();
  const LineTypeLibrary lineTypes;
  Recorder r;
  TGlTabkDF dialog(edit, 1, lineTypes, {}, r.Services());
  // Row 1 is layer 2; the name is cut to its first 16 characters.
  dialog.Grid()->item(1, TGlTabkDF::kName)->setText("YOL KENARI ÇİZGİSİ UZUN");
  // 0.356 is stored as given and shown rounded to 0.36; text that is not a number leaves layer 3
  // at 0.1 and puts 0.10 back in the cell.
  dialog.Grid()->item(1, TGlTabkDF::kThickness)->setText("0.356");
  dialog.Grid()->item(2, TGlTabkDF::kThickness)->setText("kalın");
  EXPECT_EQ(edit.Layer(2).name, "YOL KENARI ÇİZGİ");
  EXPECT_FLOAT_EQ(edit.Layer(2).thickness, 0.356f);
  EXPECT_EQ(dialog.Grid()->item(1, TGlTabkDF::kThickness)->text(), "0.36");
  EXPECT_FLOAT_EQ(edit.Layer(3).thickness, 0.1f);
  EXPECT_EQ(dialog.Grid()->item(2, TGlTabkDF::kThickness)->text(), "0.10");
}

TEST(TGlTabkDF, ListsSwitchAndRefuseWithTheirMessages) {
  LayerTableEdit edit = Hundred(4);
  const LineTypeLibrary lineTypes;
  Recorder r;
  TGlTabkDF dialog(edit, 1, lineTypes, {}, r.Services());
  auto* on = dialog.findChild<QLineEdit*>("edTabakaAc");
  auto* off = dialog.findChild<QLineEdit*>("edTabakaKapa");
  // "1-10" switches off layers 1 to 10, except layer 4, the active one.
  Type(off, "1-10");
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(edit.Layer(k).IsOn(), k == 4) << k;
  // A reversed range and a number outside 1-100 each give their own message and switch nothing on.
  Type(on, "3-1");
  Type(on, "0");
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0], " - başındaki sayı , sonundakinden büyük olamaz.");
  EXPECT_EQ(r.messages[1], "TABAKA   numaraları  1-100 arasında olmalı !!!");
  EXPECT_FALSE(edit.Layer(1).IsOn());
  // "1+9" turns on the odd layers from 1 to 9, and layer 4 stays on.
  Type(on, "1+9");
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(edit.Layer(k).IsOn(), k % 2 == 1 || k == 4) << k;

  // The button applies the list, then the selected rows.
  on->clear();
  // With the list field cleared, the button switches on only the selected row 1, which is layer 2.
  dialog.Grid()->clearSelection();
  dialog.Grid()->selectRow(1);
  dialog.ApplyListAndSelection(true);
  EXPECT_TRUE(edit.Layer(2).IsOn());
  r.nextColour = 0x00FF00;
  // The colour reaches both the layer named in the field (6) and the selected row's layer 2.
  on->setText("6");
  dialog.ColourSelection();
  EXPECT_EQ(edit.Layer(6).colour, 0x00FF00);
  EXPECT_EQ(edit.Layer(2).colour, 0x00FF00);
  dialog.SetPlotOfSelection(true);
  EXPECT_EQ(edit.Layer(2).plotFlag, 1);

  // A selection of several rows outlasts the actions on it.
  dialog.Grid()->clearSelection();
  // Rows 20 and 22 are layers 21 and 23; they stay selected through all three actions, so the last
  // plot setting and the switch-off reach both.
  dialog.Grid()->setSelectionMode(QAbstractItemView::MultiSelection);
  dialog.Grid()->selectRow(20);
  dialog.Grid()->selectRow(22);
  dialog.SetPlotOfSelection(true);
  dialog.SetPlotOfSelection(false);
  dialog.ApplyListAndSelection(false);
  for (const int k : {21, 23}) {
    EXPECT_EQ(edit.Layer(k).plotFlag, 0) << k;
    EXPECT_FALSE(edit.Layer(k).IsOn()) << k;
  }
}

TEST(TGlTabkDF, NewLayerHelpAndClosingButtons) {
  LayerTableEdit edit = Hundred();
  const LineTypeLibrary lineTypes;
  Recorder r;
  r.nextText = "KANAL";
  TGlTabkDF dialog(edit, 1, lineTypes, {}, r.Services());
  // Asks for the 101st layer's name with TABAKA101 prefilled; the recorder's KANAL names the new
  // layer, and the grid grows by one row.
  dialog.NewLayer();
  const std::vector<std::array<QString, 3>> asked{
      {"101. Tabaka İsmini Giriniz:", "TABAKA101", "Yeni Tabaka"}};
  EXPECT_EQ(r.asked, asked);
  ASSERT_EQ(edit.Count(), 101);
  EXPECT_EQ(edit.Layer(101).name, "KANAL");
  EXPECT_EQ(dialog.Grid()->rowCount(), 101);
  auto* help = dialog.findChild<QPushButton*>("btYardim");
  EXPECT_EQ(help->text(), "&Yardım");
  // Each press swaps the help button's caption between the two texts.
  dialog.ToggleHelp();
  EXPECT_EQ(help->text(), "&Kapa");
  dialog.ToggleHelp();
  EXPECT_EQ(help->text(), "&Yardım");
  // The draw button ends the dialog with kDrawResult.
  dialog.findChild<QPushButton*>("OKCizBtn")->click();
  EXPECT_EQ(dialog.result(), TGlTabkDF::kDrawResult);
}

TEST(TGlTabkDF, LayerFilesSaveLoadAndReportABadLine) {
  ScratchFolder folder;
  LayerTableEdit edit = Hundred();
  edit.EditLayer(5).colour = 123456;
  edit.Toggle(6);
  const LineTypeLibrary lineTypes;
  Recorder r;
  TGlTabkDF dialog(edit, 1, lineTypes, folder.Path(), r.Services());
  // The name is given without an extension, and the file is saved as kayit.tbk.
  r.nextFile = QString::fromStdString((folder / "kayit").string());
  dialog.SaveToFile();
  ASSERT_TRUE(std::filesystem::exists(folder / "kayit.tbk"));
  const std::vector<LayerRecord> saved = edit.Layers();

  LayerTableEdit other = Hundred();
  TGlTabkDF second(other, 1, lineTypes, folder.Path(), r.Services());
  r.nextFile = QString::fromStdString((folder / "kayit.tbk").string());
  second.LoadFromFile();
  // Loading into a fresh table brings back every layer, the colour and switch changes included,
  // with no message.
  EXPECT_EQ(other.Layers(), saved);
  EXPECT_TRUE(r.messages.empty());

  {
    std::ofstream bad(folder / "bozuk.tbk", std::ios::binary);
    // A fixed-width layer file with CRLF line ends, whose third line has text where the other
    // lines have a number.
    bad << "     1          0   0   0.10 0   0 A\r\n     2     255   0   0.10 0   0 B\r\n"
        << "     3   oops   0   0.10 0   0 C\r\n";
  }
  r.nextFile = QString::fromStdString((folder / "bozuk.tbk").string());
  second.LoadFromFile();
  // The load replaces the table's hundred layers with the two good lines and names the bad line,
  // 3, in its message.
  EXPECT_EQ(other.Count(), 2);
  EXPECT_EQ(other.Layer(2).name, "B");
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_TRUE(r.messages[0].startsWith(QString::fromStdString((folder / "bozuk.tbk").string()) +
                                       " Dosyasının 3.satırında hata var !"))
      << r.messages[0].toStdString();
}

TEST(TDlgTabDeg, FieldsCheckNumbersAndDoubleClickAsksTheLayerDialog) {
  std::vector<QString> messages;
  // The dialog's fields as name/value pairs, read back through Values().
  DialogValues values = {{"cbHat", "0"}, {"edEtno", ""}, {"edYtno", ""}};
  TDlgTabDeg dialog(values, {.message = [&](const QString& text) { messages.push_back(text); },
                             .chooseLayer = [] { return std::optional<int>(12); },
                             .layerCount = 100});
  EXPECT_EQ(dialog.windowTitle(), "Tabaka Değiştirme");
  auto* old = dialog.findChild<QLineEdit*>("edEtno");
  // "*" brings the message, yet it stays in the field and is read back.
  Type(old, "*");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Tabaka No Hatalı !");
  // The layer chooser's answer, 12, is written into edYtno.
  dialog.ChooseLayerFor(dialog.findChild<QLineEdit*>("edYtno"));
  dialog.findChild<QCheckBox*>("cbHat")->setChecked(true);
  const DialogValues read = dialog.Values();
  EXPECT_EQ(read, (DialogValues{{"cbHat", "1"}, {"edEtno", "*"}, {"edYtno", "12"}}));
}

TEST(TDlgAt, ClicksSwitchAndActivateAndThePlaceIsKept) {
  ScratchFolder folder;
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  Session session(port);
  session.project.LayerTable.Assign(DefaultLayers());
  session.project.SetActiveLayer(1);
  const LineTypeLibrary lineTypes;
  int changes = 0;
  const std::filesystem::path ini = folder / "proje.INI";
  {
    // The block makes the window get destroyed after it closes, before the INI is read back.
    TDlgAt window(session, lineTypes, {.layersChanged = [&] { ++changes; }, .iniPath = ini});
    EXPECT_EQ(window.windowTitle(), "TABAKA1");
    // One more row than the table's hundred layers.
    EXPECT_EQ(window.Grid()->rowCount(), 101);
    // Without activation a press toggles the layer; with it the layer is switched on and made
    // active, and the caption follows.
    window.Press(5, false);
    EXPECT_FALSE(session.project.LayerTable.Load(5).IsOn());
    window.Press(5, true);
    EXPECT_TRUE(session.project.LayerTable.Load(5).IsOn());
    EXPECT_EQ(session.project.ActiveLayer(), 5);
    EXPECT_EQ(window.windowTitle(), "TABAKA5");
    window.Press(5, true);
    EXPECT_TRUE(session.project.LayerTable.Load(5).IsOn());
    // Every press reports a change, including the repeat on the layer that is already active.
    EXPECT_EQ(changes, 3);
    window.setGeometry(300, 200, 150, 400);
    // Kept alive on close so that the end of the block destroys it; the close stores its size and
    // place under Windowlar.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.close();
  }
  const IniFile saved = IniFile::Load(ini);
  EXPECT_EQ(saved.ReadInteger("Windowlar", "ATDWinWidth", 0), 150);
  EXPECT_EQ(saved.ReadInteger("Windowlar", "ATDWinHeight", 0), 400);
  // A new window opens with the stored size and place.
  TDlgAt again(session, lineTypes, {.iniPath = ini});
  EXPECT_EQ(again.width(), 150);
  EXPECT_EQ(again.height(), 400);
  EXPECT_EQ(again.x(), saved.ReadInteger("Windowlar", "ATDWinLeft", -1));
}

// The colour dialog offers the project's custom colours and keeps in the
// project what the user mixed into its custom row, leaving the rest as it was.
TEST(ColourDialog, TheCustomRowIsTheProjects) {
  // Custom colours are stored in the reverse byte order of QColor's RGB: 4080FF is offered as red
  // FF, green 80, blue 40.
  std::vector<std::string> custom = {"ColorA=4080FF", "ColorB=00C0C0"};
  QColor offeredFirst;
  // Runs once the modal colour dialog is open: it reads the first custom colour offered, mixes red
  // into custom slot 4 and accepts blue.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    offeredFirst = QColorDialog::customColor(0);
    QColorDialog::setCustomColor(4, QColor(255, 0, 0));
    dialog->setCurrentColor(QColor(0, 0, 255));
    dialog->accept();
  });
  // The colours passed in and returned use the same reversed byte order, so the accepted blue
  // comes back as 0xFF0000.
  EXPECT_EQ(ChooseColour(nullptr, 0x00FF00, custom), 0xFF0000);
  EXPECT_EQ(offeredFirst, QColor(0xFF, 0x80, 0x40));
  // Only slot 4 changed, so a single ColorE entry is added, and A and B stay as they were.
  EXPECT_EQ(custom, (std::vector<std::string>{"ColorA=4080FF", "ColorB=00C0C0", "ColorE=0000FF"}));

  // Closing the dialog instead of accepting it returns nullopt and leaves the list unchanged.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(ChooseColour(nullptr, 0x00FF00, custom), std::nullopt);
  EXPECT_EQ(custom, (std::vector<std::string>{"ColorA=4080FF", "ColorB=00C0C0", "ColorE=0000FF"}));
}

}  // namespace
}  // namespace varn
