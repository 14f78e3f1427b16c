#pragma once
// The 3D window ("3D"): the terrain as a lit surface with the contours and
// the survey, the "Menü3D" tool bar, and the camera moved by the keys, the
// mouse and the wheel. At most one exists; the main window keeps it.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "commands/Session.h"
#include "scene3d/Scene3d.h"
#include "view3d/OffscreenScene.h"

class QToolBar;

namespace varn {

class TDlg3dPar;

// The drawing area: the scene drawn through OpenGL into an offscreen frame
// buffer and shown as a picture, so the window needs no OpenGL surface of
// its own. The window drives it.
class Scene3dCanvas : public QWidget {
  Q_OBJECT

 public:
  Scene3dCanvas(Scene3d& scene, const Project& project, QWidget* parent);
  // Context state and every list again (a new light or background, a reset).
  void Rebuild();
  void RebuildGround();
  // Draws one frame now; `updateCamera` false for a replay frame. A large
  // surface is drawn lighter at once, and in full once the camera has
  // rested for a moment.
  void RenderNow(bool updateCamera);
  // The picture as OpenGL holds it, rows bottom first padded to 4 bytes,
  // always in full detail.
  QByteArray ReadPixels(int& width, int& height);
  // Whether the picture shown waits for its full-detail frame.
  bool Settling() const { return settle_.isActive(); }
  // False when no OpenGL context could be made.
  bool Ready() const { return offscreen_.IsOpen(); }

  std::function<void(QKeyEvent*)> onKey;
  std::function<void(QMouseEvent*)> onMouse;
  std::function<void(QWheelEvent*)> onWheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Draw(bool updateCamera, Detail detail);
  void Settle();
  // The context at the canvas's size and a frame; the frame reads the
  // project's contours, so it waits for the end of a long loop.
  void TakeSize();

  Scene3d& scene_;
  const Project& project_;
  OffscreenScene offscreen_;
  QImage picture_;
  QTimer settle_;
  QTimer resized_;
  bool failed_ = false;
};

class Tdlg3dfrm : public QWidget {
  Q_OBJECT

 public:
  // `iniPath` is the project's own settings file; `prompt` shows the
  // status text on the main window.
  Tdlg3dfrm(Session& session, std::filesystem::path iniPath,
            std::function<void(const QString&)> prompt, QWidget* parent = nullptr);
  ~Tdlg3dfrm() override;

  Scene3d& scene() { return scene_; }
  const Settings3d& settings() const { return scene_.settings; }
  Scene3dCanvas& canvas() { return *canvas_; }
  // The place the window had when the settings were read.
  QRect SavedPlace() const;

  // The tool bar's actions.
  void Parameters();
  void BirdsEye();
  void Regenerate();
  void StartRecording();
  void Replay();
  void StopReplay();
  void RewindReplay();
  void SaveBmp();
  void SaveDxf();
  // Writes the settings into the project's ".INI"; `state` 0 normal, 2
  // minimized or maximized, `place` the window's frame.
  void WriteSettings(int state, const QRect& place);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildToolBar();
  void Key(QKeyEvent* event);
  void Mouse(QMouseEvent* event);
  void Wheel(QWheelEvent* event);
  void Moved();  // render and show the status text
  void NormalCursor();
  void Message(const QString& text);

  Session& session_;
  std::filesystem::path iniPath_;
  std::function<void(const QString&)> prompt_;
  Scene3d scene_;
  Scene3dCanvas* canvas_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QAction* stopItem_ = nullptr;  // "Animasyon Dur", which a replay lets through
  std::unique_ptr<TDlg3dPar> parameters_;
  MouseMode mouseMode_ = MouseMode::Rotate;
  QPoint lastMouse_;
};

}  // namespace varn
