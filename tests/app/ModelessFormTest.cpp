/*
 * Drives the modeless TDlgInfo and TDlgArama forms through real clicks and keys. Contents come
 * through ShowView, either from InfoPanel over a small project or from a FormView built by hand,
 * and controls are reached by name through Control. The hooks from HooksFor record every pressed
 * button with the form's values, and every message, into a Pressed. They also answer the layer
 * questions with fixed replies: layer 2 is chosen, only layer 2 has a name, and there are three
 * layers.
 */
#include "dialogs/ModelessForm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QApplication>
#include <QTest>

#include "commands/InfoPanel.h"
#include "dialogs/TDlgArama.h"
#include "dialogs/TDlgInfo.h"
#include "model/Project.h"

namespace varn {
namespace {

// Holds what the hooks saw: buttons in the order pressed, the values sent with the last press, and
// messages in order.
struct Pressed {
  std::vector<DialogButton> buttons;
  DialogValues last;
  std::vector<QString> messages;
};

// The lambdas capture p by reference, so p must outlive the dialog. Each test declares p before
// the dialog, so p is destroyed after it.
ModelessForm::Hooks HooksFor(Pressed& p) {
  return {.pressed =
              [&p](DialogButton button, const DialogValues& values) {
                p.buttons.push_back(button);
                p.last = values;
              },
          .message = [&p](const QString& text) { p.messages.push_back(text); },
          .chooseLayer = [] { return std::optional<int>(2); },
          .layerName = [](int layer) { return layer == 2 ? QString("YOL") : QString(); },
          .layerCount = [] { return 3; }};
}

// Returns the first text sent for the named control, or "?" when it is absent, so a missing
// control fails the comparison instead of matching an empty value.
std::string Value(const DialogValues& values, std::string_view name) {
  for (const auto& [control, text] : values) {
    if (control == name) return text;
  }
  return "?";
}

// One layer (1, ZEMIN) and one point numbered 1200. Its z of 922.176 is shown with four decimals,
// as the next test reads "922.1760".
Project OnePoint() {
  Project project;
  project.LayerTable.Assign({LayerRecord{.number = 1, .name = "ZEMIN"}});
  project.PointTable.Append(
      PointRecord{.id = 1, .layer = 1, .number = 1200, .x = 4500.5, .y = 1200.25, .z = 922.176});
  return project;
}

TEST(TDlgInfo, ShowsThePanelAndReportsDegistirWithTheFields) {
  Pressed p;
  const std::unique_ptr<ModelessForm> dialog = MakeTDlgInfo(HooksFor(p), nullptr);
  dialog->ShowView(InfoPanel(OnePoint(), {EntityKind::Point, 1}, false));
  EXPECT_EQ(dialog->windowTitle(), "NOKTA");
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(dialog->isModal());
  auto* z = qobject_cast<QLineEdit*>(dialog->Control("edNokZ"));
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->text(), "922.1760");
  z->setText("925.5");
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    // Buttons are found by caption. The press reports Ok together with every field's text.
    if (button->text() == "&Değiştir") button->click();
  }
  ASSERT_EQ(p.buttons, std::vector<DialogButton>{DialogButton::Ok});
  EXPECT_EQ(Value(p.last, "edNokZ"), "925.5");
  EXPECT_EQ(Value(p.last, "edNokNo"), "1200");
  // Hiding by its close button is "FormHide".
  dialog->close();
  // Closing the form reports Cancel through the same hook.
  EXPECT_EQ(p.buttons.back(), DialogButton::Cancel);
}

// The symbol button opens the palette with the symbol it shows; the symbol
// picked there is what "&Değiştir" hands on.
TEST(TDlgInfo, TheSymbolButtonPicksFromThePalette) {
  Pressed p;
  ModelessForm::Hooks hooks = HooksFor(p);
  std::vector<int> asked;
  // The first palette call picks 17 and every later call cancels.
  hooks.chooseSymbol = [&asked](int current) {
    asked.push_back(current);
    return asked.size() == 1 ? std::optional<int>(17) : std::nullopt;
  };
  const std::unique_ptr<ModelessForm> dialog = MakeTDlgInfo(std::move(hooks), nullptr);
  Project project = OnePoint();
  project.SymbolTable.Append(SymbolRecord{.id = 2, .point = 1, .symbol = 5, .layer = 1});
  dialog->ShowView(InfoPanel(project, {EntityKind::Symbol, 1}, false));
  auto* button = qobject_cast<QPushButton*>(dialog->Control("btnSembol"));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  button->click();
  button->click();  // cancelled in the palette: the symbol stays
  // The second call was given 17, so the button now carries the symbol picked the first time.
  EXPECT_EQ(asked, (std::vector<int>{5, 17}));
  for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
    if (b->text() == "&Değiştir") b->click();
  }
  // The symbol is reported under the button's name.
  EXPECT_EQ(Value(p.last, "btnSembol"), "17");
}

TEST(TDlgInfo, EnterChecksNumbersAndLayerFieldsFollowTheTable) {
  Pressed p;
  const std::unique_ptr<ModelessForm> dialog = MakeTDlgInfo(HooksFor(p), nullptr);
  dialog->ShowView(InfoPanel(OnePoint(), {EntityKind::Point, 1}, false));
  auto* y = qobject_cast<QLineEdit*>(dialog->Control("edNokY"));
  // A comma decimal fails the number check, and the message is the value followed by the error
  // text.
  y->setText("12,5");
  y->setFocus();
  QTest::keyClick(y, Qt::Key_Return);
  EXPECT_EQ(p.messages, std::vector<QString>{"12,5  Girilen değer hatalı !"});
  // The layer field is a spin edit from 1 to the number of layers.
  auto* layer = qobject_cast<QSpinBox*>(dialog->Control("edTabaka"));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->value(), 1);
  EXPECT_EQ(layer->minimum(), 1);
  EXPECT_EQ(layer->maximum(), 3);
  auto* line = layer->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  // A double click on the spin's edit line asks chooseLayer, which gives 2, and the label shows
  // layerName(2).
  QTest::mouseDClick(line, Qt::LeftButton);
  EXPECT_EQ(layer->value(), 2);
  EXPECT_EQ(qobject_cast<QLabel*>(dialog->Control("lblTabakaIsmi"))->text(), "YOL");
  layer->stepUp();
  EXPECT_EQ(layer->value(), 3);
  // Stepping past the maximum of 3 leaves the value at 3.
  layer->stepUp();
  EXPECT_EQ(layer->value(), 3);
  // A layer outside the table shows no name: the last one stays.
  EXPECT_EQ(qobject_cast<QLabel*>(dialog->Control("lblTabakaIsmi"))->text(), "YOL");
  line->setFocus();
  QTest::keyClick(line, Qt::Key_Return);
  // Enter on the layer field adds no message.
  EXPECT_EQ(p.messages.size(), 1u) << "a layer number passes Enter";
  // The symbol palette is not wired here: its button shows the number only.
  EXPECT_TRUE(p.buttons.empty());
}

// Choosing another curve type renames the element at once, before "&Değiştir".
TEST(TDlgInfo, TheElementNameFollowsTheChosenType) {
  Pressed p;
  const std::unique_ptr<ModelessForm> dialog = MakeTDlgInfo(HooksFor(p), nullptr);
  Project project = OnePoint();
  // A polyline header with curve type 1.0 and one vertex form segment 1; with that type the label
  // starts as "DİZİHAT".
  ElementRecord header{.id = 3, .kind = ElementRecord::kPolylineHeader, .layer = 1, .x = 2,
                       .y = 4};
  header.shape.Set(ElementRecord::kCurveType, 1.0);
  project.ElementTable.Append(header);
  ElementRecord vertices{.id = 4, .kind = ElementRecord::kPolylineVertex, .layer = 1};
  vertices.shape.Set(ElementRecord::kY2, 10.0);
  project.ElementTable.Append(vertices);
  dialog->ShowView(InfoPanel(project, {EntityKind::PolylineSegment, 1}, false));
  auto* name = qobject_cast<QLabel*>(dialog->Control("lblEleman"));
  auto* type = qobject_cast<QComboBox*>(dialog->Control("rbDhTip"));
  ASSERT_NE(name, nullptr);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(name->text(), "DİZİHAT");
  const struct {
    const char* type;
    const char* name;
  } cases[] = {{"&Spline", "SPLINE"}, {"&Polinom", "POLİNOM"}, {"&DiziHat", "DİZİHAT"}};
  for (const auto& c : cases) {
    // Selecting by text changes the current item, and the name label follows without any button
    // press.
    type->setCurrentText(c.type);
    EXPECT_EQ(name->text(), c.name) << c.type;
  }
  EXPECT_TRUE(p.buttons.empty());
}

TEST(TDlgArama, DigerParametrelerTogglesTheRowsAndEnterSearches) {
  Pressed p;
  const std::unique_ptr<ModelessForm> dialog = MakeTDlgArama(HooksFor(p), nullptr);
  FormView view{"Eleman Arama", {}, "arama"};
  view.fields.push_back({"cbEleman", "Eleman", "Nokta", FormField::Type::Choice,
                         FormField::Check::None, {"Nokta", "Yazı"}, false});
  view.fields.push_back({"cbAra", "Ara :", "", FormField::Type::Text, FormField::Check::None,
                         {"1200"}, false, true});
  view.fields.push_back({"cbZoom", "Zoom", "Büyüt", FormField::Type::Choice,
                         FormField::Check::None, {"Büyüt", "Küçült"}, false});
  dialog->ShowView(view);
  // cbZoom starts hidden, and it is the row the toggle shows. isVisibleTo works before the dialog
  // itself is visible.
  EXPECT_FALSE(dialog->Control("cbZoom")->isVisibleTo(dialog.get()));
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == "Diğer Parametreler") button->click();
  }
  EXPECT_TRUE(dialog->Control("cbZoom")->isVisibleTo(dialog.get()));
  auto* text = qobject_cast<QComboBox*>(dialog->Control("cbAra"));
  text->setCurrentText("1300");
  // Enter in the combo's edit line reports Draw with the typed text, not an item from the list.
  QTest::keyClick(text->lineEdit(), Qt::Key_Return);
  ASSERT_EQ(p.buttons, std::vector<DialogButton>{DialogButton::Draw});
  EXPECT_EQ(Value(p.last, "cbAra"), "1300");
}

TEST(TDlgArama, OpensOverTheMiddleOfItsWindowThenWhereItWasLeft) {
  Pressed p;
  QWidget main;
  main.setGeometry(300, 200, 800, 600);
  main.show();
  const std::unique_ptr<ModelessForm> dialog = MakeTDlgArama(HooksFor(p), &main);
  FormView view{"Eleman Arama", {}, "arama"};
  view.fields.push_back({"cbAra", "Ara :", "", FormField::Type::Text, FormField::Check::None,
                         {}, false, true});
  dialog->ShowView(view);
  // The centres are compared from frame geometry, within the tolerance below.
  const QPoint offset = dialog->frameGeometry().center() - main.frameGeometry().center();
  // Its size settles once shown, which moves its centre a pixel or two.
  EXPECT_LE(std::abs(offset.x()), 4);
  EXPECT_LE(std::abs(offset.y()), 4);
  dialog->move(40, 50);
  dialog->hide();
  dialog->ShowView(view);
  // Shown again after being moved and hidden, the form keeps its position instead of centring
  // again.
  EXPECT_EQ(dialog->pos(), QPoint(40, 50));
}

// Keys go where a user's keys go: to the widget that has the focus. A box
// reached by Tab holds the focus itself, not its edit line.
void TypeInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // QApplication::focusWidget is null unless a window is active, so callers activate the dialog
  // first.
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

TEST(TDlgArama, EnterInARecentTextsBoxReachedByTabSearches) {
  Pressed p;
  const std::unique_ptr<ModelessForm> dialog = MakeTDlgArama(HooksFor(p), nullptr);
  FormView view{"Eleman Arama", {}, "arama"};
  view.fields.push_back({"cbEleman", "Eleman", "Nokta", FormField::Type::Choice,
                         FormField::Check::None, {"Nokta", "Ada/Parsel"}, false});
  view.fields.push_back({"cbAra", "Ara :", "1200", FormField::Type::Text, FormField::Check::None,
                         {"1200"}, false, true});
  dialog->ShowView(view);
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  dialog->Control("cbEleman")->setFocus();
  // End selects the last choice, "Ada/Parsel".
  TypeInFocus(Qt::Key_End);
  TypeInFocus(Qt::Key_Tab);
  // Ctrl+A selects the "1200" already in the box, so the typed text replaces it.
  TypeInFocus(Qt::Key_A, Qt::ControlModifier);
  // A comma passes here because this text field has no number check.
  QTest::keyClicks(QApplication::focusWidget(), "128,9");
  TypeInFocus(Qt::Key_Return);
  ASSERT_EQ(p.buttons, std::vector<DialogButton>{DialogButton::Draw});
  EXPECT_EQ(Value(p.last, "cbEleman"), "Ada/Parsel");
  EXPECT_EQ(Value(p.last, "cbAra"), "128,9");
}

TEST(TDlgInfo, EnterInALayerFieldReachedByTabMovesOn) {
  Pressed p;
  const std::unique_ptr<ModelessForm> dialog = MakeTDlgInfo(HooksFor(p), nullptr);
  dialog->ShowView(InfoPanel(OnePoint(), {EntityKind::Point, 1}, false));
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  QWidget* layer = dialog->Control("edTabaka");
  layer->setFocus();
  // Return on the layer field moves the focus on instead of pressing a button or giving a message.
  TypeInFocus(Qt::Key_Return);
  EXPECT_TRUE(p.messages.empty());
  EXPECT_NE(QApplication::focusWidget(), layer);
  // The focus must have left both the spin box and its inner edit line.
  EXPECT_NE(QApplication::focusWidget(), layer->findChild<QLineEdit*>());
}

}  // namespace
}  // namespace varn
