// The 3D window on the sample project, under a virtual display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "base/FileIo.h"
#include "base/IniFile.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "tests/base/ScratchFolder.h"
#include "view3d/OffscreenScene.h"
#include "view3d/Tdlg3dfrm.h"

namespace varn {
namespace {

struct SampleSession {
  SampleSession() {
    for (const char* ext : {".kpd5", ".ucg", ".upn", ".MUN5"}) {
      std::filesystem::copy_file(std::filesystem::path(VARN_SAMPLE_DIR) / ("ornek_arazi" + std::string(ext)),
                                 folder / ("ornek_arazi" + std::string(ext)));
    }
    opened = OpenProject(session, folder / "ornek_arazi.kpd5");
  }
  ScratchFolder folder;
  std::ostringstream transcript;
  ScriptPort port{{}, transcript};
  Session session{port};
  bool opened = false;
};

TEST(Scene3dPicture, TheSampleReadsAsALitSurface) {
  SampleSession s;
  ASSERT_TRUE(s.opened);
  Scene3d scene = Scene3d::Create(s.session.projectPath, s.session.project,
                                  TrianglesOfTin(s.session.tin), IniFile::Parse(""));
  scene.settings.showContours = true;
  const QImage picture = RenderScenePicture(scene, s.session.project, 400, 300);
  ASSERT_FALSE(picture.isNull());
  const QRgb clear = picture.pixel(0, 0);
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
  s.session.tin.WriteUxyz(s.session.projectPath);
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  std::vector<QString> prompts;
  auto* window = new Tdlg3dfrm(s.session, s.folder / "ornek_arazi.INI",
                               [&](const QString& t) { prompts.push_back(t); });
  QMdiSubWindow* frame = area.addSubWindow(window);
  frame->setGeometry(window->SavedPlace());
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  const Scene3d& scene = window->scene();
  ASSERT_TRUE(scene.triangles.available);
  EXPECT_EQ(ReadWholeFile(s.folder / "ornek_arazi.unor").size(),
            scene.triangles.faces.size() * kNormalRecordSize);

  const double azimuth = Degrees(scene.camera.azimuth);
  QTest::keyClick(&window->canvas(), Qt::Key_Right);
  EXPECT_NEAR(Degrees(scene.camera.azimuth), azimuth + 6, 1e-3);
  ASSERT_FALSE(prompts.empty());
  EXPECT_EQ(prompts.back().toStdString(), scene.camera.StatusText());

  window->StartRecording();
  for (int i = 0; i < 5; ++i) QTest::keyClick(&window->canvas(), Qt::Key_Up);
  EXPECT_GE(window->scene().path.Count(), 5);
  window->Replay();
  EXPECT_TRUE(window->scene().path.Recording()) << "the replay ran to its end";

  window->BirdsEye();
  EXPECT_NEAR(Degrees(scene.camera.elevation), 90.01, 1e-3);
  int width = 0, height = 0;
  const QByteArray pixels = window->canvas().ReadPixels(width, height);
  EXPECT_GT(width, 0);
  EXPECT_EQ(static_cast<std::size_t>(pixels.size()),
            ((3 * static_cast<std::size_t>(width) + 3) & ~std::size_t{3}) * height);

  frame->close();
  QApplication::processEvents();
  const IniFile ini = IniFile::Load(s.folder / "ornek_arazi.INI");
  EXPECT_EQ(ini.ReadString("3D", "BakDusAci", ""), "90.01");
  EXPECT_EQ(ini.ReadInteger("Windowlar", "W3dWinState", -1), 0);
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
