// The 3D window on the sample project, under a virtual display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "base/FileIo.h"
#include "base/IniFile.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "tests/base/ScratchFolder.h"
#include "scene3d/CoarseSurface.h"
#include "view3d/OffscreenScene.h"
#include "view3d/Tdlg3dfrm.h"

namespace varn {
namespace {

// Copies four sample files into a scratch folder and opens the copy, so any file the tests write
// stays out of the bundled sample.
struct SampleSession {
  SampleSession() {
    for (const char* ext : {".kpd5", ".ucg", ".upn", ".MUN5"}) {
      std::filesystem::copy_file(std::filesystem::path(VARN_SAMPLE_DIR) / ("ornek_arazi" + std::string(ext)),
                                 folder / ("ornek_arazi" + std::string(ext)));
    }
    // opened stays false when the open fails, and every test asserts it first.
    opened = OpenProject(session, folder / "ornek_arazi.kpd5");
  }
  ScratchFolder folder;
  std::ostringstream transcript;
  ScriptPort port{{}, transcript};
  Session session{port};
  bool opened = false;
};

// The share of the picture not in the clear colour, which the top left
// corner shows in every view here.
double CoveredShare(const QImage& picture) {
  // Counts pixels that differ in any way from the corner colour, anti-aliased edges included. For
  // 400 by 300 pixels with 12000 covered, the share is 0.1.
  const QRgb clear = picture.pixel(0, 0);
  int covered = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) covered += picture.pixel(x, y) != clear ? 1 : 0;
  }
  return static_cast<double>(covered) / (picture.width() * picture.height());
}

TEST(Scene3dPicture, TheWalkViewLooksAtTheTerrain) {
  SampleSession s;
  ASSERT_TRUE(s.opened);
  // Wherever the orbit left the eye, "1" walks on looking at the terrain.
  for (const double azimuth : {180.0, 132.0, 45.0, 270.0}) {
    // A fresh scene per azimuth keeps earlier key presses from carrying over.
    Scene3d scene = Scene3d::Create(s.session.projectPath, s.session.project,
                                    TrianglesOfTin(s.session.tin), IniFile::Parse(""));
    // Setting the azimuth alone is not enough: Update is called with the z range before the key
    // press.
    scene.camera.azimuth = static_cast<float>(Radians(azimuth));
    scene.camera.Update(scene.z);
    PressKey(scene.camera, Key3d::One, {}, scene.extent, scene.z);
    const QImage picture = RenderScenePicture(scene, s.session.project, 400, 300);
    ASSERT_FALSE(picture.isNull());
    // At least 2% of the picture, 2400 of 120000 pixels, must show terrain from every starting
    // azimuth.
    EXPECT_GT(CoveredShare(picture), 0.02) << azimuth;
  }
}

// A gentle hill of `cells` x `cells` squares of 2 m in two triangles each,
// its corner `north` and `east` metres from the coordinate origin.
Scene3d HillScene(int cells, double north = 0, double east = 0) {
  Scene3d scene;
  // The bump adds 40 m at the centre and about 5.4 m at distance c, as 40·e^-2. The ripple adds up
  // to ±3 m, so heights run from about 97 to 143 m.
  const auto height = [cells](double x, double y) {
    const double c = cells;  // the centre, in metres from the corner
    return 100 + 40 * std::exp(-((x - c) * (x - c) + (y - c) * (y - c)) / (c * c / 2)) +
           3 * std::sin(x / 9) * std::cos(y / 13);
  };
  // Heights are taken from the unshifted coordinates and the shift is added afterwards, so a
  // shifted hill has exactly the same heights.
  const auto face = [&](std::array<double, 3> x, std::array<double, 3> y) {
    UxyzRecord t{.number = 1, .x = x, .y = y};
    for (std::size_t k = 0; k < 3; ++k) {
      t.z[k] = height(x[k], y[k]);
      t.x[k] += north;
      t.y[k] += east;
    }
    scene.triangles.faces.push_back(t);
    scene.triangles.normals.push_back(TriangleNormal(t));
  };
  // Each 2 m square is split along its diagonal from (x, y) to (x + 2, y + 2), giving two faces
  // per square, so cells = 260 gives 2 × 260² = 135200 faces.
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      const double x = 2.0 * i, y = 2.0 * j;
      face({x, x + 2, x + 2}, {y, y, y + 2});
      face({x, x + 2, x}, {y, y + 2, y + 2});
    }
  }
  scene.triangles.available = true;
  // The extent reaches one metre beyond the grid on each side.
  scene.extent = {.minX = north - 1,
                  .minY = east - 1,
                  .maxX = north + 2.0 * cells + 1,
                  .maxY = east + 2.0 * cells + 1};
  scene.z = {100, 145};
  scene.settings.showGround = false;
  scene.camera = Camera3d::Initial(scene.extent, scene.z, 30, 200);
  // Sets the view distance to 3 × cells, which is 1.5 times the grid width of 2 × cells, so every
  // hill is seen from the same relative distance.
  scene.camera.viewDistance = 3.0 * cells;
  return scene;
}

// The share of pixels whose colours differ by more than a few steps.
double DifferingShare(const QImage& a, const QImage& b) {
  // b is read at a's coordinates, so both pictures here are rendered at the same 400 by 300 size.
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
      // Differences up to 12 in the largest channel are treated as equal, so small shading
      // differences between two drawings do not count.
      differing += d > 12 ? 1 : 0;
    }
  }
  return static_cast<double>(differing) / (a.width() * a.height());
}

TEST(Scene3dPicture, MovingFramesOfALargeSurfaceLookLikeTheFullOne) {
  const Project project;
  // The 135200 faces exceed kCoarseSurfaceBudget, so a lighter surface is used while moving.
  Scene3d scene = HillScene(260);  // 135 200 triangles
  ASSERT_GT(scene.triangles.faces.size(), kCoarseSurfaceBudget);
  OffscreenScene offscreen;
  ASSERT_TRUE(offscreen.Open(scene, project, 400, 300));
  EXPECT_TRUE(offscreen.LighterWhileMoving());
  offscreen.Render(scene, project, true, Detail::Full);
  const QImage full = offscreen.Picture();
  offscreen.Render(scene, project, true, Detail::Moving);
  const QImage moving = offscreen.Picture();
  EXPECT_GT(CoveredShare(full), 0.2);
  // The moving frame must cover within one percentage point of the full frame, and fewer than 5%
  // of its pixels may differ.
  EXPECT_NEAR(CoveredShare(moving), CoveredShare(full), 0.01);
  EXPECT_LT(DifferingShare(full, moving), 0.05);
}

// Single precision steps by half a metre at a northing of 4 400 000 m: the
// scene is drawn relative to its own centre, so a site in national grid
// coordinates looks as it would at the origin.
TEST(Scene3dPicture, ASiteInNationalCoordinatesLooksAsAtTheOrigin) {
  const Project project;
  Scene3d atOrigin = HillScene(10);
  // The same hill moved to 4400000.3 north and 500000.2 east. Its extent, and so the initial
  // camera, move with it.
  Scene3d inGrid = HillScene(10, 4400000.3, 500000.2);
  const QImage near = RenderScenePicture(atOrigin, project, 400, 300);
  const QImage far = RenderScenePicture(inGrid, project, 400, 300);
  ASSERT_FALSE(near.isNull());
  EXPECT_GT(CoveredShare(near), 0.2);
  // Fewer than 1% of pixels may differ between the origin and the grid position.
  EXPECT_LT(DifferingShare(near, far), 0.01);
}

// Seen from below, every face turns its back to the eye and is drawn as
// lines: the terrain shows as a net, neither missing nor filled.
TEST(Scene3dPicture, FacesSeenFromBehindAreLines) {
  const Project project;
  Scene3d above = HillScene(20);
  const QImage filled = RenderScenePicture(above, project, 400, 300);
  Scene3d below = HillScene(20);
  // At an elevation of -25° the eye sits below the surface.
  below.camera.elevation = static_cast<float>(Radians(-25));
  const QImage net = RenderScenePicture(below, project, 400, 300);
  ASSERT_FALSE(net.isNull());
  // With the faces and normals cleared, the same view gives the bare background for comparison.
  below.triangles.faces.clear();
  below.triangles.normals.clear();
  const QImage empty = RenderScenePicture(below, project, 400, 300);
  EXPECT_GT(DifferingShare(net, empty), 0.02) << "the backs are drawn";
  // A net covers less than 80% of what the filled surface covers from above.
  EXPECT_LT(CoveredShare(net), 0.8 * CoveredShare(filled)) << "as lines, not filled";
}

TEST(Scene3dPicture, TheSampleMovesInFullDetail) {
  SampleSession s;
  ASSERT_TRUE(s.opened);
  Scene3d scene = Scene3d::Create(s.session.projectPath, s.session.project,
                                  TrianglesOfTin(s.session.tin), IniFile::Parse(""));
  OffscreenScene offscreen;
  ASSERT_TRUE(offscreen.Open(scene, s.session.project, 400, 300));
  // The sample is not treated as large, so a moving frame must equal the full frame pixel for
  // pixel.
  EXPECT_FALSE(offscreen.LighterWhileMoving());
  offscreen.Render(scene, s.session.project, true, Detail::Full);
  const QImage full = offscreen.Picture();
  offscreen.Render(scene, s.session.project, true, Detail::Moving);
  EXPECT_EQ(offscreen.Picture(), full);
}

TEST(Scene3dPicture, TheSampleReadsAsALitSurface) {
  SampleSession s;
  ASSERT_TRUE(s.opened);
  Scene3d scene = Scene3d::Create(s.session.projectPath, s.session.project,
                                  TrianglesOfTin(s.session.tin), IniFile::Parse(""));
  scene.settings.showContours = true;
  const QImage picture = RenderScenePicture(scene, s.session.project, 400, 300);
  ASSERT_FALSE(picture.isNull());
  const QRgb clear = picture.pixel(0, 0);
  // shades also holds the clear colour, so more than 30 entries means at least 30 surface shades.
  std::set<QRgb> shades;
  int covered = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb c = picture.pixel(x, y);
      if (c != clear) ++covered;
      shades.insert(c);
    }
  }
  EXPECT_GT(covered, picture.width() * picture.height() / 10) << "the surface fills the view";
  EXPECT_GT(shades.size(), 30U) << "slopes facing the light differ from those facing away";
  EXPECT_FALSE(std::filesystem::exists(s.folder / "ornek_arazi.unor"))
      << "a picture alone writes nothing beside the project";
}

TEST(Tdlg3dfrm, OpensOnTheSampleWritesNormalsAndMovesTheCamera) {
  SampleSession s;
  ASSERT_TRUE(s.opened);
  // The normals are written first, so the window opens on a TIN with its file of normals beside
  // the project.
  s.session.tin.WriteUxyz(s.session.projectPath);
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  std::vector<QString> prompts;
  // After addSubWindow the MDI area owns the window. The callback collects each status prompt it
  // shows.
  auto* window = new Tdlg3dfrm(s.session, s.folder / "ornek_arazi.INI",
                               [&](const QString& t) { prompts.push_back(t); });
  QMdiSubWindow* frame = area.addSubWindow(window);
  frame->setGeometry(window->SavedPlace());
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  const Scene3d& scene = window->scene();
  ASSERT_TRUE(scene.triangles.available);
  // The normals file holds one fixed-size record per face, so its byte length is the face count ×
  // kNormalRecordSize.
  EXPECT_EQ(ReadWholeFile(s.folder / "ornek_arazi.unor").size(),
            scene.triangles.faces.size() * kNormalRecordSize);

  const double azimuth = Degrees(scene.camera.azimuth);
  QTest::keyClick(&window->canvas(), Qt::Key_Right);
  // One Right arrow turns the camera by 6° of azimuth.
  EXPECT_NEAR(Degrees(scene.camera.azimuth), azimuth + 6, 1e-3);
  ASSERT_FALSE(prompts.empty());
  // The last prompt must equal the camera's status text after the turn.
  EXPECT_EQ(prompts.back().toStdString(), scene.camera.StatusText());

  window->StartRecording();
  for (int i = 0; i < 5; ++i) QTest::keyClick(&window->canvas(), Qt::Key_Up);
  // Five Up presses while recording give at least five frames in the path.
  EXPECT_GE(window->scene().path.Count(), 5);
  window->Replay();
  EXPECT_TRUE(window->scene().path.Recording()) << "the replay ran to its end";

  // Between frames only "Animasyon Dur", Esc and the right button are taken;
  // a stopped replay leaves the camera on its first frame, other input waits
  // and the replay runs to its last.
  QWidget* stop = nullptr;
  // The stop button is found through its toolbar action's text and then its widget.
  for (QAction* item : window->findChild<QToolBar*>()->actions()) {
    if (item->text() == "Animasyon Dur") stop = window->findChild<QToolBar*>()->widgetForAction(item);
  }
  ASSERT_NE(stop, nullptr);
  const auto eye = [](const Camera3d& camera) {
    return std::array<double, 3>{camera.eyeX, camera.eyeY, camera.eyeZ};
  };
  // Applies a frame to a copy of the camera, so the scene's own camera is left as it was.
  const auto cameraAt = [&](int frame) {
    Camera3d camera = scene.camera;
    scene.path.Apply(frame, camera);
    return eye(camera);
  };
  // Events are posted, not sent, so they wait in the queue and reach the window only when the
  // replay processes events between frames.
  const auto post = [](QWidget& to, QEvent::Type type, int key) {
    QCoreApplication::postEvent(&to, new QKeyEvent(type, key, Qt::NoModifier));
  };
  const auto click = [](QWidget& to, Qt::MouseButton button) {
    const QPointF at(to.width() / 2.0, to.height() / 2.0);
    QCoreApplication::postEvent(&to, new QMouseEvent(QEvent::MouseButtonPress, at, to.mapToGlobal(at),
                                                     button, button, Qt::NoModifier));
    QCoreApplication::postEvent(&to, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                     to.mapToGlobal(at), button, Qt::NoButton,
                                                     Qt::NoModifier));
  };
  // The first and last frames must differ, or a stopped replay could not be told from one that ran
  // to its end.
  ASSERT_NE(cameraAt(1), cameraAt(scene.path.LastFrame()));
  QWidget& canvas = window->canvas();
  const struct {
    const char* what;
    std::function<void()> press;
    bool stops;
  } presses[] = {
      {"Esc", [&] { post(canvas, QEvent::KeyPress, Qt::Key_Escape); }, true},
      {"the right button", [&] { click(canvas, Qt::RightButton); }, true},
      {"Animasyon Dur", [&] { click(*stop, Qt::LeftButton); }, true},
      {"an arrow key", [&] { post(canvas, QEvent::KeyPress, Qt::Key_Left); }, false},
  };
  for (const auto& p : presses) {
    // Each case rewinds, queues its input, then replays. Stopping input leaves the eye at frame 1,
    // and other input leaves it at the last frame.
    window->RewindReplay();
    p.press();
    window->Replay();
    EXPECT_EQ(eye(scene.camera), cameraAt(p.stops ? 1 : scene.path.LastFrame())) << p.what;
    // What the replay held back reaches the window now.
    QApplication::processEvents();
  }

  window->BirdsEye();
  // The bird's-eye view looks down at 90.01°, the value later found in the INI file.
  EXPECT_NEAR(Degrees(scene.camera.elevation), 90.01, 1e-3);
  int width = 0, height = 0;
  const QByteArray pixels = window->canvas().ReadPixels(width, height);
  EXPECT_GT(width, 0);
  // Rows of 3 bytes per pixel are padded to a multiple of 4: a width of 401 gives 1203 bytes,
  // rounded up to 1204 per row.
  EXPECT_EQ(static_cast<std::size_t>(pixels.size()),
            ((3 * static_cast<std::size_t>(width) + 3) & ~std::size_t{3}) * height);

  // Closing the frame and processing events writes the window's settings to the INI file read
  // below.
  frame->close();
  QApplication::processEvents();
  const IniFile ini = IniFile::Load(s.folder / "ornek_arazi.INI");
  // The view's vertical angle is stored as the text 90.01, and the window state as 0.
  EXPECT_EQ(ini.ReadString("3D", "BakDusAci", ""), "90.01");
  EXPECT_EQ(ini.ReadInteger("Windowlar", "W3dWinState", -1), 0);
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  // The platform is not set here, so the test runs on whatever display the environment provides.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
