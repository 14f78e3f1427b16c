// The graphics windows of a small project in an MDI area, on the offscreen
// platform: slots, captions, placement, the wheel, the cross-hair and the
// coordinate window.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <fstream>
#include <sstream>

#include "app/GraphicsWindow.h"
#include "app/WindowList.h"
#include "base/IniFile.h"
#include "commands/InquiryCommands.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "commands/UndoCommands.h"
#include "dialogs/Tdlgposinfo.h"
#include "graphics/DrawResources.h"
#include "tests/app/GraphicsWindowsFixture.h"

namespace varn {
namespace {

using P = ProjectParameters;

// A command's XOR figure (an outline, the search ring) shows on every window
// in its pen's colour, and drawing it again takes it away.
TEST_F(GraphicsWindows, AnXorFigureShowsInItsColourAndGoesWhenDrawnAgain) {
  // A background of colour 0 makes the XOR of the red pen come out as plain red, so the midpoint
  // pixel can be compared with Qt::red.
  session_.project.Parameters.raw.Set(P::kBackgroundColour, 0);
  TGlgraff& window = ShownWindow(400, 300);
  const WorldPoint a = ScreenToWorld(window.View(), 100, 150);
  const WorldPoint b = ScreenToWorld(window.View(), 300, 150);
  const std::vector<WorldPoint> line{a, b};
  // A deep copy, so the baseline cannot follow later changes to the picture that the second XOR
  // has to undo.
  const QImage before = window.Picture().copy();
  List().DrawXorPolyline(line, {0x0000FF, 2});  // red, as Windows keeps it
  // Pixel (200,150) is the midpoint of the line from screen (100,150) to (300,150).
  EXPECT_EQ(window.Picture().pixelColor(200, 150), QColor(Qt::red));
  // Drawing the same figure again XORs each pixel back, so the whole picture must equal the copy
  // taken before.
  List().DrawXorPolyline(line, {0x0000FF, 2});
  EXPECT_EQ(window.Picture(), before);
}

TEST_F(GraphicsWindows, TheTwelfthWindowIsRefused) {
  // Every one of WindowList::kSlots windows opens, and the Count check below shows that is eleven.
  for (int i = 0; i < WindowList::kSlots; ++i) ASSERT_NE(List().NewWindow(), nullptr) << i;
  // One window past the slots is refused with a null pointer, and neither the list nor the MDI
  // area gains a window.
  EXPECT_EQ(List().NewWindow(), nullptr);
  EXPECT_EQ(List().Count(), 11);
  EXPECT_EQ(area_.subWindowList().size(), 11);
}

TEST_F(GraphicsWindows, ClosingWindowTwoOfFourRenumbersTheRest) {
  for (int i = 0; i < 4; ++i) List().NewWindow();
  // Pointers to the third and fourth windows are kept to show that the same objects move down one
  // place and are not rebuilt.
  TGlgraff* third = List().At(2);
  TGlgraff* fourth = List().At(3);
  // Closes the MDI frame that holds window two; processEvents lets queued events from the close
  // run before the list is checked.
  ASSERT_TRUE(List().At(1)->parentWidget()->close());
  QCoreApplication::processEvents();
  ASSERT_EQ(List().Count(), 3);
  EXPECT_EQ(List().At(1), third);
  EXPECT_EQ(List().At(2), fourth);
  // Slots count from zero while captions count from one, so slot 1 shows as window 2.
  EXPECT_EQ(third->Slot(), 1);
  EXPECT_EQ(fourth->Slot(), 2);
  const std::string stem = (Dir() / "deneme").string();
  // The caption is the window number, then the project path without its extension, then the rest
  // of the text as the test expects it.
  EXPECT_EQ(third->windowTitle().toStdString(), "2 " + stem + " A.T :1   Z=  0.000");
  EXPECT_EQ(fourth->windowTitle().toStdString(), "3 " + stem + " A.T :1   Z=  0.000");
}

TEST_F(GraphicsWindows, TheFirstWindowClosesOnlyWithTheProject) {
  TGlgraff* first = List().NewWindow();
  // The frame refuses to close the first window; only CloseAll removes it, with the project.
  EXPECT_FALSE(first->parentWidget()->close());
  List().CloseAll();
  EXPECT_EQ(List().Count(), 0);
}

TEST_F(GraphicsWindows, StateZeroCascadesLaterWindowsByTenPixels) {
  // An empty INI, filled with a normal-state placement and saved as the project's deneme.INI
  // before any window opens.
  IniFile ini = IniFile::Parse("");
  ini.WriteInteger("Window", "GRFWinState", 0);
  ini.WriteInteger("Window", "GRFWinLeft", 50);
  ini.WriteInteger("Window", "GRFWinTop", 60);
  ini.WriteInteger("Window", "GRFWinWidth", 300);
  ini.WriteInteger("Window", "GRFWinHeight", 200);
  ASSERT_TRUE(ini.Save(Dir() / "deneme.INI"));
  List().NewWindow();
  const QWidget* second = List().NewWindow()->parentWidget();
  // With state 0 the first window takes the stored place (50,60), and the next one is shifted ten
  // pixels on both axes, so the second lands at (60,70) with the stored 300 by 200 size.
  EXPECT_EQ(second->geometry(), QRect(60, 70, 300, 200));
}

TEST_F(GraphicsWindows, ClosingAWindowStoresItsPlace) {
  // Puts the project file on disk, so the INI beside it is written when a window closes.
  std::ofstream(session_.projectPath) << "x";
  List().NewWindow();
  QWidget* frame = List().NewWindow()->parentWidget();
  // showNormal comes first, so the geometry set next is the normal place and the state stored is
  // 0.
  frame->showNormal();
  frame->setGeometry(30, 40, 350, 250);
  ASSERT_TRUE(frame->close());
  const IniFile ini = IniFile::Load(Dir() / "deneme.INI");
  EXPECT_EQ(ini.ReadInteger("Window", "GRFWinState", -1), 0);
  EXPECT_EQ(ini.ReadInteger("Window", "GRFWinLeft", -1), 30);
  EXPECT_EQ(ini.ReadInteger("Window", "GRFWinHeight", -1), 250);
  // The close also writes a RefList of 100 '1' characters under ReferansProje.
  EXPECT_EQ(ini.ReadString("ReferansProje", "RefList", ""), std::string(100, '1'));
}

TEST_F(GraphicsWindows, TheWheelZoomsAboutTheCursor) {
  session_.project.Parameters.SetFlag(P::kMouseWheelActive, true);
  TGlgraff& window = ShownWindow();
  const ViewRecord before = window.View();
  const QPointF cursor(100, 50);
  const WorldPoint under = ScreenToWorld(before, cursor.x(), cursor.y());
  // A forward notch of 120, which the checks below expect to multiply the scale by 1.2 about the
  // cursor.
  QWheelEvent forward(cursor, window.mapToGlobal(cursor), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&window, &forward);
  const ViewRecord after = window.View();
  EXPECT_NEAR(after.Scale / before.Scale, 1.2, 1e-6);
  // The world point that was under (100,50) before the zoom is still under it after, within 1e-6
  // on both axes.
  const WorldPoint still = ScreenToWorld(after, cursor.x(), cursor.y());
  EXPECT_NEAR(still.y, under.y, 1e-6);
  EXPECT_NEAR(still.x, under.x, 1e-6);
  // A wheel zoom leaves the view history empty.
  EXPECT_EQ(session_.viewHistory.HistoryCount(), 0u);
}

TEST_F(GraphicsWindows, TheWheelDoesNothingWhenSwitchedOff) {
  session_.project.Parameters.SetFlag(P::kMouseWheelActive, false);
  TGlgraff& window = ShownWindow();
  const double scale = window.View().Scale;
  QWheelEvent forward(QPointF(10, 10), window.mapToGlobal(QPointF(10, 10)), {}, {0, 120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&window, &forward);
  // With the flag off, the same notch leaves the scale exactly as it was.
  EXPECT_EQ(window.View().Scale, scale);
}

// What the window shows: its picture with the cross-hair and the bands over it.
QImage Screen(TGlgraff& window) {
  // grab() renders the widget as it is shown, with everything painted over the picture, and RGB32
  // lets its pixels and whole images be compared with copies of Picture().
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void Drag(QWidget& window, QEvent::Type type, QPoint at) {
  // Press and release name the left button as the one that changes, while a move names none; the
  // held set keeps left down until the release.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &event);
}

TEST_F(GraphicsWindows, TheCrossHairAndTheBandsShowOnlyOnTheScreen) {
  // None of them is drawn into the picture, so a redraw meanwhile leaves no
  // trace of them: the selection band used to stay red on the plan when the
  // picture was redrawn under it.
  session_.project.Parameters.SetFlag(P::kBigCrossHair, true);
  // With automatic selection on, the left-button drag below draws a band.
  session_.fenceOptions.AutomaticSelection = true;
  TGlgraff& window = ShownWindow();
  const QRect client = window.rect();
  // The client area of the picture with nothing over it, the baseline for every later comparison.
  const QImage plain = window.Picture().copy(client);
  MoveTo(window, {120, 80});
  QImage shown = Screen(window);
  // The big cross-hair changes pixels on its vertical line x=120 and its horizontal line y=80,
  // leaves a pixel off both lines alone, and never touches the picture itself.
  EXPECT_NE(shown.pixel(120, 10), plain.pixel(120, 10));
  EXPECT_NE(shown.pixel(10, 80), plain.pixel(10, 80));
  EXPECT_EQ(shown.pixel(10, 10), plain.pixel(10, 10));
  EXPECT_EQ(window.Picture().copy(client), plain);
  session_.project.Parameters.SetFlag(P::kBigCrossHair, false);

  Drag(window, QEvent::MouseButtonPress, {50, 50});
  Drag(window, QEvent::MouseMove, {150, 120});
  EXPECT_NE(Screen(window).pixel(100, 50), plain.pixel(100, 50));
  // A full redraw while the band is up; the release afterwards must still leave both the screen
  // and the picture exactly plain.
  window.FullRedraw();
  Drag(window, QEvent::MouseMove, {160, 130});
  Drag(window, QEvent::MouseButtonRelease, {160, 130});
  EXPECT_EQ(Screen(window), plain);
  EXPECT_EQ(window.Picture().copy(client), plain);

  // A command's rubber band: across the window's middle, in world positions.
  const ViewRecord& view = window.View();
  // Screen points 20 and 380 on row 150, turned into world points, so the band crosses the
  // window's middle at x=200.
  const WorldPoint left = ScreenToWorld(view, 20, 150);
  const WorldPoint right = ScreenToWorld(view, 380, 150);
  const std::vector<WorldPoint> band{left, right};
  List().ShowRubberBand(band, BandPen::Fence);
  EXPECT_NE(Screen(window).pixel(200, 150), plain.pixel(200, 150));
  window.FullRedraw();
  EXPECT_NE(Screen(window).pixel(200, 150), plain.pixel(200, 150)) << "a redraw keeps it";
  // An empty point list takes the band away.
  List().ShowRubberBand({}, BandPen::Fence);
  EXPECT_EQ(Screen(window), plain);
}

TEST_F(GraphicsWindows, ArrowKeysStepTheCursorAndKeypadKeysChangeTheStep) {
  TGlgraff& window = ShownWindow();
  MoveTo(window, {100, 100});
  // Right steps the cursor by the starting step of 10, from 100 to 110.
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(window.View().MouseX, 110);
  // Keypad plus raises the step from 10 to 20, so Up then moves the cursor from 100 to 80.
  QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(window.KeyStep(), 20);
  QTest::keyClick(&window, Qt::Key_Up);
  EXPECT_EQ(window.View().MouseY, 80);
  // Six keypad minus presses leave the step at 1.
  for (int i = 0; i < 6; ++i) QTest::keyClick(&window, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(window.KeyStep(), 1);
}

TEST_F(GraphicsWindows, StarThenDigitSetsTheScale) {
  TGlgraff& window = ShownWindow();
  MoveTo(window, {200, 150});
  // '*' enters zoom-key mode; the digit that follows sets the scale to 1, leaves the mode and adds
  // one entry to the view history.
  QTest::keyClick(&window, '*');
  EXPECT_TRUE(window.ZoomKeyMode());
  QTest::keyClick(&window, '1');
  EXPECT_FALSE(window.ZoomKeyMode());
  EXPECT_EQ(window.View().Scale, 1);
  EXPECT_EQ(session_.viewHistory.HistoryCount(), 1u);
}

TEST_F(GraphicsWindows, LetterKeysToggleDisplayFlags) {
  TGlgraff& window = ShownWindow();
  const bool numbers = session_.project.Parameters.Flag(P::kDrawPointNumbers);
  // N toggles the point-number flag, but Ctrl+N does not toggle it back.
  QTest::keyClick(&window, Qt::Key_N);
  EXPECT_NE(session_.project.Parameters.Flag(P::kDrawPointNumbers), numbers);
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_NE(session_.project.Parameters.Flag(P::kDrawPointNumbers), numbers);
}

// The coordinate window of a project in the 6-degree zone of meridian 33 on
// GRS80: a cursor on the false easting lies on the central meridian.
TEST_F(GraphicsWindows, TheCoordinateWindowShowsTheGeographicPosition) {
  ProjectParameters& p = session_.project.Parameters;
  p.SetFlag(P::kSixDegreeZones, true);
  p.SetFlag(P::kInternationalEllipsoid, false);
  p.raw.Set(P::kCentralMeridian, 33);
  TGlgraff& window = ShownWindow(1000, 400);
  List().ShowCoordinateWindow();
  // The pixel of world y=500000, x=4400000 (the false easting and the project's lower x limit), so
  // the cursor lands exactly on that point.
  const ScreenPoint pixel = WorldToScreen(window.View(), 500000, 4400000);
  MoveTo(window, {pixel.x, pixel.y});
  const QStringList lines = List().CoordinateWindow()->Lines();
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], "Y=500000.000");
  EXPECT_EQ(lines[1], "X=4400000.000");
  // The second geographic line is exactly 33°, the central meridian; only the degrees of the third
  // line, 39, are checked.
  EXPECT_EQ(lines[2], "Boy.=33°0'0.00000\"");
  EXPECT_TRUE(lines[3].startsWith("Enl.=39°")) << lines[3].toStdString();
}

// Undo and redo go through the dispatcher like the inquiries: each key
// selects the command whose entry names it.
TEST_F(GraphicsWindows, CommandKeysSelectTheirCommands) {
  std::vector<int> selected;
  // Records the command numbers that the window asks to select instead of running them; it is set
  // before ShownWindow's first List() call, so the list receives this hook.
  hooks_.selectCommand = [&selected](int number) { selected.push_back(number); };
  TGlgraff& window = ShownWindow();
  for (const Qt::Key key : {Qt::Key_B, Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_Z, Qt::Key_G}) {
    QTest::keyClick(&window, key, Qt::ControlModifier);
  }
  // Ctrl+Shift+Z selects redo, while Ctrl+Z on its own selected undo.
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(selected,
            (std::vector<int>{kLineInformation, kPointDistance, kPerpendicularDistance,
                              kClosedFigureArea, kUndoCommand, kActiveLayerLinesCommand,
                              kRedoCommand}));
}

}  // namespace
}  // namespace varn
