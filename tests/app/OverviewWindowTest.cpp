// The overview window beside the graphics windows of a small project, on the
// offscreen platform: its rectangle follows the active window, its tools
// move that window's view, its settings come back, its parameters dialog
// takes no bad factor, and its magnifier saves a BMP.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "app/OverviewSettings.h"
#include "app/OverviewWindow.h"
#include "base/FileIo.h"
#include "base/IniFile.h"
#include "dialogs/TDlgTumPar.h"
#include "model/Palette.h"
#include "model/ViewRecord.h"
#include "model/ViewZoom.h"
#include "model/WorldBox.h"
#include "tests/app/GraphicsWindowsFixture.h"

namespace varn {
namespace {

// Opaque white as a QRgb with the alpha byte first; the tests expect it where the overview draws
// its rectangle and on the magnifier's cross, while kBlack is what such a pixel shows once the
// rectangle has moved away.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Adds one overview window to the graphics-window fixture, made on first use and kept for the rest
// of the test; the QPointer turns null if the widget is destroyed elsewhere, so the destructor
// deletes only an overview that still exists.
class OverviewWindows : public GraphicsWindows {
 protected:
  ~OverviewWindows() override {
    if (overview_) delete overview_.data();
  }

  // The first call makes the overview without a parent, registers it with the window list, sizes
  // it to 300 by 260, shows it and runs the event loop once so its first paint is done before a
  // test reads pixels; later calls return the same widget.
  TGlTumForm& Overview() {
    if (!overview_) {
      overview_ = new TGlTumForm(List(), nullptr);
      List().SetOverview(overview_);
      overview_->resize(300, 260);
      overview_->show();
      QCoreApplication::processEvents();
    }
    return *overview_;
  }

  // Looks the tool button up by object name; a failed lookup is reported with that name.
  QToolButton& Button(const char* name) {
    auto* button = Overview().findChild<QToolButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return *button;
  }

  // Clicks the overview's picture widget, so `at` is in that widget's pixels and is mapped through
  // the overview's own view, not the graphics window's.
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Overview().PictureWidget(), button, {}, at);
  }

  // The overview's pixels where it marks `shown`.
  PixelRectangle Marked(const ShownExtents& shown) {
    // Maps world extents to the overview's pixel corners; tests probe topLeft and bottomRight to
    // find the drawn rectangle's outline.
    return OverviewRectangle(Overview().View(), shown);
  }

  QPointer<TGlTumForm> overview_;
};

// After each zoom or pan, the marked rectangle must equal the window's shown extents and be
// redrawn there, and the pixels of the rectangle it replaced must turn black again.
TEST_F(OverviewWindows, TheRectangleFollowsZoomAndPanOfTheWindow) {
  TGlgraff& window = ShownWindow();
  TGlTumForm& overview = Overview();
  EXPECT_EQ(overview.Rectangle(), ExtentsOf(window.View()));
  const PixelRectangle before = Marked(overview.Rectangle());
  EXPECT_EQ(overview.Picture().pixel(before.topLeft.x, before.topLeft.y), kWhite);

  // Zooming in about window pixel (200, 150) must leave a narrower marked rectangle than the full
  // view gave.
  window.ShowView(*DzoomIn(window.View(), ZoomMode::In, 200, 150, 1));
  EXPECT_EQ(overview.Rectangle(), ExtentsOf(window.View()));
  const PixelRectangle zoomed = Marked(overview.Rectangle());
  EXPECT_LT(zoomed.bottomRight.x - zoomed.topLeft.x, before.bottomRight.x - before.topLeft.x);
  EXPECT_EQ(overview.Picture().pixel(zoomed.topLeft.x, zoomed.topLeft.y), kWhite);
  EXPECT_EQ(overview.Picture().pixel(zoomed.bottomRight.x, zoomed.bottomRight.y), kWhite);
  // The rectangle it replaced is gone.
  EXPECT_EQ(overview.Picture().pixel(before.topLeft.x, before.topLeft.y), kBlack);

  const ViewRecord shown = window.View();
  // Drags the world point under window pixel (100, 100) to (150, 150); the rectangle moves with
  // it, so the zoomed rectangle's old corner must be black.
  window.ShowView(DragPan(shown, ScreenToWorld(shown, 100, 100), 150, 150));
  EXPECT_EQ(overview.Rectangle(), ExtentsOf(window.View()));
  const PixelRectangle panned = Marked(overview.Rectangle());
  EXPECT_EQ(overview.Picture().pixel(panned.topLeft.x, panned.topLeft.y), kWhite);
  EXPECT_EQ(overview.Picture().pixel(zoomed.topLeft.x, zoomed.topLeft.y), kBlack);
}

// In pan mode, the world point under overview pixel (40, 30) becomes the window's XMin and YMin at
// an unchanged scale and adds one view-history entry; a right click then leaves the tool and
// unchecks its button.
TEST_F(OverviewWindows, APanClickPutsThePointAtTheWindowsLowerLeftCorner) {
  TGlgraff& window = ShownWindow();
  TGlTumForm& overview = Overview();
  const double scale = window.View().Scale;
  Button("sbPan").click();
  EXPECT_EQ(overview.ActiveTool(), TGlTumForm::Tool::Pan);
  const QPoint at(40, 30);
  const WorldPoint target = ScreenToWorld(overview.View(), at.x(), at.y());
  Click(at);
  EXPECT_NEAR(window.View().YMin, target.y, 1e-6);
  EXPECT_NEAR(window.View().XMin, target.x, 1e-6);
  EXPECT_DOUBLE_EQ(window.View().Scale, scale);
  EXPECT_EQ(session_.viewHistory.HistoryCount(), 1u);
  EXPECT_EQ(overview.Rectangle(), ExtentsOf(window.View()));
  Click(at, Qt::RightButton);
  EXPECT_EQ(overview.ActiveTool(), TGlTumForm::Tool::None);
  EXPECT_FALSE(Button("sbPan").isChecked());
}

TEST_F(OverviewWindows, AZoomRectangleBecomesTheWindowsView) {
  TGlgraff& window = ShownWindow();
  TGlTumForm& overview = Overview();
  Button("sbZoom").click();
  // On screen, a = (20, 40) lies below and left of b = (60, 20), since y grows downward, so a
  // gives the world lower-left corner and b the upper-right.
  const QPoint a(20, 40);
  const QPoint b(60, 20);
  Click(a);
  EXPECT_EQ(overview.ActiveTool(), TGlTumForm::Tool::ZoomSecondCorner);
  Click(a);  // the first corner again is no rectangle
  EXPECT_EQ(overview.ActiveTool(), TGlTumForm::Tool::ZoomSecondCorner);
  Click(b);
  const WorldPoint lowerLeft = ScreenToWorld(overview.View(), a.x(), a.y());
  const WorldPoint upperRight = ScreenToWorld(overview.View(), b.x(), b.y());
  EXPECT_NEAR(window.View().YMin, lowerLeft.y, 1e-6);
  EXPECT_NEAR(window.View().XMin, lowerLeft.x, 1e-6);
  // Fitted at the lower-left corner: the whole rectangle is shown.
  EXPECT_GE(window.View().YMax, upperRight.y - 1e-6);
  EXPECT_GE(window.View().XMax, upperRight.x - 1e-6);
  // After a rectangle the tool goes back to waiting for a first corner with its button still
  // checked, so another rectangle can be drawn at once.
  EXPECT_EQ(overview.ActiveTool(), TGlTumForm::Tool::ZoomFirstCorner);
  EXPECT_TRUE(Button("sbZoom").isChecked());
}

// With no graphics window open, a zoom rectangle from (10, 60) to (80, 20) opens one whose view
// starts at the world y under (10, 60).
TEST_F(OverviewWindows, AZoomWithoutWindowOpensOne) {
  TGlTumForm& overview = Overview();
  ASSERT_EQ(List().Count(), 0);
  Button("sbZoom").click();
  Click({10, 60});
  Click({80, 20});
  ASSERT_EQ(List().Count(), 1);
  EXPECT_NEAR(List().At(0)->View().YMin, ScreenToWorld(overview.View(), 10, 60).y, 1e-6);
}

TEST_F(OverviewWindows, FindingTheLimitsGivesEveryWindowTheRoundedLimits) {
  TGlgraff& window = ShownWindow();
  session_.project.PointTable.Append({.id = 1, .number = 1, .x = 4400123.4, .y = 500523.4, .z = 5});
  session_.project.PointTable.Append({.id = 2, .number = 2, .x = 4400150, .y = 501877.2, .z = 9});
  Overview();
  Button("sbTumgor").click();
  // The limits are rounded outward to hundreds: y 500523.4 and 501877.2 give 500500 and 501900, x
  // 4400123.4 and 4400150 give 4400100 and 4400200.
  EXPECT_EQ(window.View().FullYMin, 500500);
  EXPECT_EQ(window.View().FullYMax, 501900);
  EXPECT_EQ(window.View().FullXMin, 4400100);
  EXPECT_EQ(window.View().FullXMax, 4400200);
  EXPECT_EQ(Overview().View().FullYMax, 501900);
  // The points lie on the new picture as green pixels.
  const ScreenPoint p = WorldToScreen(Overview().View(), 500523.4, 4400123.4);
  EXPECT_EQ(Overview().Picture().pixel(p.x, p.y), 0xFF00FF00);
}

TEST_F(OverviewWindows, OptionsAndPlaceComeBackFromTheProjectSettings) {
  std::ofstream(session_.projectPath) << "x";
  TumParValues values;
  // Of these four flags, the test reads back the first two as goNokta (false) and goPoligon (true)
  // in the TumGorunum section.
  values.objects = {false, true, false, true};
  values.winType = 0;
  values.factor = 4;
  Overview().ApplyParameters(values);
  Overview().setGeometry(70, 80, 210, 190);
  // Closing writes the options and the normal-state geometry to deneme.INI: state 0, left 70 and
  // height 190 among them.
  Overview().close();
  QCoreApplication::processEvents();
  const IniFile ini = IniFile::Load(Dir() / "deneme.INI");
  EXPECT_EQ(ini.ReadInteger("TumGorunum", "WinType", -1), 0);
  EXPECT_FALSE(ini.ReadBool("TumGorunum", "goNokta", true));
  EXPECT_TRUE(ini.ReadBool("TumGorunum", "goPoligon", false));
  EXPECT_EQ(ini.ReadInteger("Window", "TumWinState", -1), 0);
  EXPECT_EQ(ini.ReadInteger("Window", "TumWinLeft", -1), 70);
  EXPECT_EQ(ini.ReadInteger("Window", "TumWinHeight", -1), 190);

  // A fresh overview must read the same options and the geometry 70, 80, 210, 190 back from the
  // project settings.
  overview_ = new TGlTumForm(List(), nullptr);
  EXPECT_EQ(overview_->Parameters().objects, values.objects);
  EXPECT_EQ(overview_->Parameters().winType, 0);
  EXPECT_EQ(overview_->geometry(), QRect(70, 80, 210, 190));
}

TEST(OverviewSettings, ProgramDefaultsGiveWayToTheProjectsPlace) {
  IniFile program = IniFile::Parse("");
  IniFile project = IniFile::Parse("");
  // Empty files give the default placement; below, the program's left 10 fills the gap the project
  // leaves, the project's width 250 and state 2 override the program's width 300, and the two
  // other fields keep their defaults 100 and 150.
  EXPECT_EQ(ReadOverviewPlacement(program, project), (OverviewPlacement{0, 100, 100, 165, 150}));
  EXPECT_EQ(ReadOverviewOptions(project), OverviewOptions{});
  program.WriteInteger("Window", "TumWinLeft", 10);
  program.WriteInteger("Window", "TumWinWidth", 300);
  project.WriteInteger("Window", "TumWinWidth", 250);
  project.WriteInteger("Window", "TumWinState", 2);
  EXPECT_EQ(ReadOverviewPlacement(program, project), (OverviewPlacement{2, 10, 100, 250, 150}));

  // A minimised or maximised window keeps its stored place.
  IniFile written = IniFile::Parse("");
  // With state 1 only the state is written, so TumWinLeft reads back as the -1 fallback; default
  // options store goDdy as true.
  WriteOverviewSettings(written, {}, {1, 5, 6, 7, 8});
  EXPECT_EQ(written.ReadInteger("Window", "TumWinState", -1), 1);
  EXPECT_EQ(written.ReadInteger("Window", "TumWinLeft", -1), -1);
  EXPECT_TRUE(written.ReadBool("TumGorunum", "goDdy", false));
}

// A factor of 12 is clamped to 5, and whatever is typed over a value of 3 ("9", "x", "-3", "1")
// must leave a factor within the dialog's bounds.
TEST(TDlgTumParTest, TheFactorStaysBetweenTwoAndFive) {
  TDlgTumPar dialog;
  dialog.SetValues({.magnifier = true, .factor = 12});
  EXPECT_EQ(dialog.Values().factor, 5);
  auto* spin = dialog.findChild<QSpinBox*>("SeFaktor");
  ASSERT_NE(spin, nullptr);
  QLineEdit* edit = spin->findChild<QLineEdit*>();
  for (const char* typed : {"9", "x", "-3", "1"}) {
    spin->setValue(3);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    spin->interpretText();
    const int factor = dialog.Values().factor;
    EXPECT_GE(factor, TDlgTumPar::kMinFactor) << typed;
    EXPECT_LE(factor, TDlgTumPar::kMaxFactor) << typed;
  }
  // A winType of 7 comes back as 1, and leaving magnifier out of the values turns it off.
  dialog.SetValues({.winType = 7});
  EXPECT_EQ(dialog.Values().winType, 1);
  EXPECT_FALSE(dialog.Values().magnifier);
}

// The magnifier is refused while two graphics windows are open, keeping sbPE disabled and sbSave
// hidden, and is accepted once only one window is left.
TEST_F(OverviewWindows, TheMagnifierNeedsTheOnlyWindowAndSavesABitmap) {
  TGlgraff& window = ShownWindow(200, 150);
  TGlTumForm& overview = Overview();
  List().NewWindow();
  overview.ApplyParameters({.magnifier = true, .factor = 3});
  EXPECT_FALSE(overview.Parameters().magnifier);
  EXPECT_FALSE(Button("sbPE").isEnabled());
  EXPECT_FALSE(Button("sbSave").isVisibleTo(&overview));

  List().At(1)->parentWidget()->close();
  QCoreApplication::processEvents();
  overview.ApplyParameters({.magnifier = true, .factor = 3});
  ASSERT_TRUE(overview.Parameters().magnifier);
  EXPECT_TRUE(Button("sbPE").isEnabled());
  // The tool bar lays its shown widgets out from the event loop.
  QCoreApplication::processEvents();
  EXPECT_TRUE(Button("sbSave").isVisibleTo(&overview));
  window.FullRedraw();
  Button("sbPE").click();
  MoveTo(window, {100, 75});
  const QImage& lens = overview.Shown();
  ASSERT_EQ(lens.size(), overview.PictureWidget()->size());
  // The pixel four to the right of the lens centre belongs to the drawn cross.
  EXPECT_EQ(lens.pixel(lens.width() / 2 + 4, lens.height() / 2), kWhite);  // the cross

  const std::filesystem::path bmp = Dir() / "buyutec.bmp";
  ASSERT_TRUE(overview.SaveMagnifier(bmp));
  const Bytes file = ReadWholeFile(bmp);
  ASSERT_GE(file.size(), 54u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  // BMP width and height are little-endian at bytes 18 and 22; the shift binds before the or, so
  // at factor 3 a 200 by 150 window gives 600, stored as 0x58 then 0x02, and 450.
  const int width = file[18] | file[19] << 8;
  const int height = file[22] | file[23] << 8;
  EXPECT_EQ(width, 3 * window.width());
  EXPECT_EQ(height, 3 * window.height());
}

// An edit redraws part of the first window; the magnifier redraws the same
// part enlarged and keeps the rest, unless it holds no whole picture yet.
TEST_F(OverviewWindows, APartRedrawnRedrawsTheSamePartOfTheMagnifier) {
  session_.project.Parameters.raw.Set(ProjectParameters::kBackgroundColour, Rgb(40, 60, 80));
  TGlgraff& window = ShownWindow(200, 150);
  TGlTumForm& overview = Overview();
  overview.ApplyParameters({.magnifier = true, .factor = 2});
  // The first paint: until then every redraw of the window is a full one.
  QCoreApplication::processEvents();
  const WorldPoint centre = ScreenToWorld(window.View(), 100, 75);
  // A two-unit world box around the point under window pixel (100, 75) serves as both the redrawn
  // area and the label area.
  ChangedArea part;
  part.area.Add(centre.y - 1, centre.x - 1);
  part.area.Add(centre.y + 1, centre.x + 1);
  part.labels = part.area;

  window.AreaRedraw(part);
  // Gives the magnifier image sized for this window; it is not null here because a whole picture
  // has already been drawn.
  QImage* magnifier = overview.PicturedMagnifier(window.size());
  ASSERT_NE(magnifier, nullptr);
  const QImage afterPart = magnifier->copy();
  window.FullRedraw();
  // A full redraw must give exactly what the part redraw left.
  EXPECT_EQ(*magnifier, afterPart);

  // At factor 2, window pixel (100, 75) is magnifier pixel (200, 150) inside the part, which must
  // be repainted; (1, 1) lies outside it and must keep the mark.
  constexpr QRgb kMark = 0xFF123456;
  magnifier->setPixel(1, 1, kMark);
  magnifier->setPixel(200, 150, kMark);
  window.AreaRedraw(part);
  EXPECT_EQ(magnifier->pixel(1, 1), kMark);
  EXPECT_EQ(magnifier->pixel(200, 150), afterPart.pixel(200, 150));
  EXPECT_NE(afterPart.pixel(200, 150), kMark);
}

}  // namespace
}  // namespace varn
