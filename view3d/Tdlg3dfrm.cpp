/*
 * Provides the 3D window, a toolbar over a canvas that renders the scene offscreen and paints the
 * captured image. The canvas opens its renderer on the first size it gets, re-renders on every
 * move and, when the renderer asks for lighter drawing while moving, follows up with a full-detail
 * picture once moves pause. The window owns the scene built from the session and the ini file, and
 * turns toolbar actions, keys, mouse drags and wheel turns into camera changes. Every move ends in
 * Moved, which re-renders and updates the prompt. The parameters dialog, animation replay, bitmap
 * and DXF export, and saving the settings on close also go through the shared scene.
 */
#include "view3d/Tdlg3dfrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

#include "base/FileIo.h"
#include "base/Numbers.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/LoopInputFilter.h"
#include "dialogs/MessageBoxes.h"
#include "messages/Catalogues.h"
#include "scene3d/BmpPicture.h"
#include "scene3d/DxfFaces.h"
#include "scene3d/UxyzFile.h"
#include "view3d/TDlg3dPar.h"

namespace varn {
namespace {

// A missing or unreadable ini file raises runtime_error here, and the window then works from an
// IniFile parsed from no text instead of failing.
IniFile LoadIni(const std::filesystem::path& path) {
  try {
    return IniFile::Load(path);
  } catch (const std::runtime_error&) {
    return IniFile::Parse("");
  }
}

// The busy cursor while a file is written.
class WaitCursor {
 public:
  // The override cursor is restored on every way out of the scope, including an exception from the
  // file writer.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // Copying is deleted so that the cursor is restored exactly once.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

std::filesystem::path WithForcedExtension(const QString& chosen, const char* extension) {
  std::filesystem::path path(chosen.toStdString());
  // Replaces any extension the user typed: "plan.png" becomes "plan.bmp", and "plan" becomes
  // "plan.bmp".
  path.replace_extension(extension);
  return path;
}

std::optional<Key3d> KeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_1:
      return Key3d::One;
    case Qt::Key_2:
      return Key3d::Two;
    case Qt::Key_PageUp:
      return Key3d::PageUp;
    case Qt::Key_PageDown:
      return Key3d::PageDown;
    case Qt::Key_Left:
      return Key3d::Left;
    case Qt::Key_Right:
      return Key3d::Right;
    case Qt::Key_Up:
      return Key3d::Up;
    case Qt::Key_Down:
      return Key3d::Down;
    case Qt::Key_Asterisk:
      return Key3d::Multiply;
    case Qt::Key_Plus:
      return Key3d::Plus;
    case Qt::Key_Minus:
      return Key3d::Minus;
    case Qt::Key_Slash:
      return Key3d::Divide;
    default:
      // Keys not listed here give no Key3d, and Key then ignores the event so it can go to the
      // parent.
      return std::nullopt;
  }
}

}  // namespace

Scene3dCanvas::Scene3dCanvas(Scene3d& scene, const Project& project, QWidget* parent)
    : QWidget(parent), scene_(scene), project_(project) {
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(160, 120);
  // paintEvent covers the whole rect, either with the picture or with black, so Qt need not clear
  // the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Long enough to span the gap between two steps of a held key or a drag.
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  // The settle draw keeps the camera as it is and only adds full detail to the current view.
  connect(&settle_, &QTimer::timeout, this, [this] { Draw(false, Detail::Full); });
  resized_.setSingleShot(true);
  connect(&resized_, &QTimer::timeout, this, &Scene3dCanvas::TakeSize);
}

void Scene3dCanvas::resizeEvent(QResizeEvent* /*event*/) {
  // Interval 0 with a single-shot timer folds several resizes in one event-loop turn into one
  // TakeSize.
  resized_.start(0);
}

void Scene3dCanvas::TakeSize() {
  const qreal ratio = devicePixelRatioF();
  // The renderer works in device pixels, and a zero-sized widget is still given at least 1 x 1.
  const int w = std::max(1, static_cast<int>(width() * ratio));
  const int h = std::max(1, static_cast<int>(height() * ratio));
  // After one failed Open the canvas never tries again and stays black.
  if (failed_) return;
  if (!offscreen_.IsOpen()) {
    failed_ = !offscreen_.Open(scene_, project_, w, h);
  } else {
    offscreen_.Resize(w, h);
  }
  RenderNow(true);
}

void Scene3dCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Until the first render the widget shows black.
  if (picture_.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  // The device-pixel image is scaled into the widget's logical rect.
  painter.drawImage(rect(), picture_);
}

void Scene3dCanvas::Rebuild() { offscreen_.Rebuild(scene_, project_); }

void Scene3dCanvas::RebuildGround() { offscreen_.RebuildGround(scene_); }

void Scene3dCanvas::RenderNow(bool updateCamera) {
  if (!offscreen_.IsOpen()) return;
  if (!offscreen_.LighterWhileMoving()) {
    Draw(updateCamera, Detail::Full);
    return;
  }
  // Moving detail is drawn first. Restarting the timer on each move postpones the full-detail draw
  // until 300 ms after the last one.
  Draw(updateCamera, Detail::Moving);
  settle_.start();
}

void Scene3dCanvas::Draw(bool updateCamera, Detail detail) {
  offscreen_.Render(scene_, project_, updateCamera, detail);
  picture_ = offscreen_.Picture();
  // repaint paints before returning, so each replay frame is on screen before the loop polls
  // events.
  repaint();
}

void Scene3dCanvas::Settle() {
  // Only a pending full-detail draw needs doing here. Otherwise the current picture is already
  // full detail.
  if (!settle_.isActive()) return;
  settle_.stop();
  Draw(false, Detail::Full);
}

QByteArray Scene3dCanvas::ReadPixels(int& width, int& height) {
  // Settling first means a saved bitmap is never the lighter moving picture.
  Settle();
  return offscreen_.ReadPixels(width, height);
}

void Scene3dCanvas::keyPressEvent(QKeyEvent* event) {
  // Input is forwarded only when the window has set the callback.
  if (onKey) onKey(event);
}
void Scene3dCanvas::mousePressEvent(QMouseEvent* event) {
  if (onMouse) onMouse(event);
}
void Scene3dCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (onMouse) onMouse(event);
}
void Scene3dCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (onMouse) onMouse(event);
}
void Scene3dCanvas::wheelEvent(QWheelEvent* event) {
  if (onWheel) onWheel(event);
}

Tdlg3dfrm::Tdlg3dfrm(Session& session, std::filesystem::path iniPath,
                     std::function<void(const QString&)> prompt, QWidget* parent)
    : QWidget(parent),
      session_(session),
      iniPath_(std::move(iniPath)),
      prompt_(std::move(prompt)),
      scene_(Scene3d::Create(session.projectPath, session.project,
                             LoadSceneTriangles(session.projectPath, session.tin),
                             LoadIni(iniPath_))) {
  setObjectName("Tdlg3dfrm");
  setWindowTitle("3D");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildToolBar();
  layout->addWidget(toolBar_);
  canvas_ = new Scene3dCanvas(scene_, session_.project, this);
  layout->addWidget(canvas_, 1);
  canvas_->onKey = [this](QKeyEvent* e) { Key(e); };
  canvas_->onMouse = [this](QMouseEvent* e) { Mouse(e); };
  canvas_->onWheel = [this](QWheelEvent* e) { Wheel(e); };
  parameters_ = std::make_unique<TDlg3dPar>(this);
  // A triangle-loading error is shown in place of the camera status.
  if (!scene_.triangles.error.empty()) {
    prompt_(QString::fromStdString(scene_.triangles.error));
  } else {
    prompt_(QString::fromStdString(scene_.camera.StatusText()));
  }
}

Tdlg3dfrm::~Tdlg3dfrm() = default;

QRect Tdlg3dfrm::SavedPlace() const {
  const Settings3d& s = scene_.settings;
  return QRect(s.left, s.top, s.width, s.height);
}

void Tdlg3dfrm::BuildToolBar() {
  toolBar_ = new QToolBar("Menü3D", this);
  toolBar_->setObjectName("Menü3D");
  toolBar_->setIconSize(QSize(20, 20));
  QStyle* st = style();
  const auto add = [&](const char* caption, QStyle::StandardPixmap icon,
                       std::function<void()> action) {
    QAction* a = toolBar_->addAction(st->standardIcon(icon), QString::fromUtf8(caption));
    a->setToolTip(QString::fromUtf8(caption));
    // Every toolbar action first returns the mouse to rotate mode and the default cursor, and then
    // runs its own action.
    connect(a, &QAction::triggered, this, [this, action = std::move(action)] {
      NormalCursor();
      action();
    });
    return a;
  };
  // Builds one action per fixed camera step, each followed by the usual redraw and status.
  const auto turn = [this](ToolMove m) {
    return [this, m] {
      MoveByTool(scene_.camera, m);
      Moved();
    };
  };
  add("Çıkış", QStyle::SP_DialogCloseButton, [this] {
    // When the window sits inside a frame, the frame is closed, and its close reaches this
    // widget's closeEvent.
    if (parentWidget() != nullptr) {
      parentWidget()->close();
    } else {
      close();
    }
  });
  add("Parametreler", QStyle::SP_FileDialogDetailedView, [this] { Parameters(); });
  add("Sağdan Sola", QStyle::SP_ArrowLeft, turn(ToolMove::RightToLeft));
  add("Soldan Sağa", QStyle::SP_ArrowRight, turn(ToolMove::LeftToRight));
  add("Yukarı Kaydır", QStyle::SP_ArrowUp, turn(ToolMove::Up));
  add("Aşağı Kaydır", QStyle::SP_ArrowDown, turn(ToolMove::Down));
  add("Görüntüyü Yaklaştır", QStyle::SP_TitleBarMaxButton, turn(ToolMove::Nearer));
  add("Görüntüyü Uzaklaştır", QStyle::SP_TitleBarMinButton, turn(ToolMove::Farther));
  add("Sürekli Büyüt/Küçült", QStyle::SP_TitleBarNormalButton, [this] {
    mouseMode_ = MouseMode::Zoom;
    canvas_->setCursor(Qt::SizeVerCursor);
  });
  add("Sürekli Kaydır", QStyle::SP_TitleBarShadeButton, [this] {
    mouseMode_ = MouseMode::Pan;
    canvas_->setCursor(Qt::SizeAllCursor);
  });
  add("Kuş Bakışı (Plan Görünüm)", QStyle::SP_ComputerIcon, [this] { BirdsEye(); });
  add("Animasyon Başa Al", QStyle::SP_MediaSkipBackward, [this] { RewindReplay(); });
  add("Animasyon Başla", QStyle::SP_MediaPlay, [this] { Replay(); });
  // Kept so that the replay loop can still take clicks on this one button between frames.
  stopItem_ = add("Animasyon Dur", QStyle::SP_MediaStop, [this] { StopReplay(); });
  add("Animasyon Kayıt", QStyle::SP_DialogYesButton, [this] { StartRecording(); });
  add("Yeniden Üret", QStyle::SP_BrowserReload, [this] { Regenerate(); });
  add("BMP Olarak Kaydet", QStyle::SP_DialogSaveButton, [this] { SaveBmp(); });
  add("AutoCAD DXF Kayıt", QStyle::SP_DriveFDIcon, [this] { SaveDxf(); });
}

void Tdlg3dfrm::NormalCursor() {
  mouseMode_ = MouseMode::Rotate;
  canvas_->unsetCursor();
}

void Tdlg3dfrm::Message(const QString& text) { ShowMessageBox(text, this); }

void Tdlg3dfrm::Moved() {
  canvas_->RenderNow(true);
  prompt_(QString::fromStdString(scene_.camera.StatusText()));
}

void Tdlg3dfrm::keyPressEvent(QKeyEvent* event) { Key(event); }

void Tdlg3dfrm::Key(QKeyEvent* event) {
  // Esc is left unhandled here, and it is not ignored either, so it does not go to the parent.
  if (event->key() == Qt::Key_Escape) return;
  const std::optional<Key3d> key = KeyOf(*event);
  if (!key) {
    event->ignore();
    return;
  }
  const Modifiers modifiers{.shift = (event->modifiers() & Qt::ShiftModifier) != 0,
                            .ctrl = (event->modifiers() & Qt::ControlModifier) != 0};
  // PressKey decides both whether the view needs drawing and what status to show. A key may do
  // either, both or neither.
  const KeyOutcome outcome = PressKey(scene_.camera, *key, modifiers, scene_.extent, scene_.z);
  if (outcome.redraw) Moved();
  if (!outcome.status.empty()) prompt_(QString::fromStdString(outcome.status));
}

void Tdlg3dfrm::Mouse(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // Only the left button starts a drag, and its press point is where the first move measures
      // from.
      if (event->button() == Qt::LeftButton) lastMouse_ = at;
      return;
    case QEvent::MouseButtonRelease:
      // Releasing the right button leaves zoom or pan mode.
      if (event->button() == Qt::RightButton) NormalCursor();
      return;
    case QEvent::MouseMove:
      if ((event->buttons() & Qt::LeftButton) == 0) return;
      // A move to the same point would give a zero step, so it is skipped.
      if (at == lastMouse_) return;
      if (DragMouse(scene_.camera, mouseMode_, lastMouse_.x(), lastMouse_.y(), at.x(), at.y())) {
        Moved();
      }
      // The start point advances even when DragMouse reports no change, so each step is measured
      // from the last event.
      lastMouse_ = at;
      return;
    default:
      return;
  }
}

void Tdlg3dfrm::Wheel(QWheelEvent* event) {
  // The wheel works only when the project's mouse-wheel flag is set.
  if (!session_.project.Parameters.Flag(ProjectParameters::kMouseWheelActive)) return;
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  const WheelHeld held{.shift = (event->modifiers() & Qt::ShiftModifier) != 0,
                       .ctrl = (event->modifiers() & Qt::ControlModifier) != 0,
                       .leftButton = (event->buttons() & Qt::LeftButton) != 0,
                       .rightButton = (event->buttons() & Qt::RightButton) != 0};
  // Only the direction is used: a negative delta passes true, whatever the size of the turn.
  TurnWheel(scene_.camera, delta < 0, held);
  Moved();
}

void Tdlg3dfrm::Parameters() {
  // The values that decide how much to rebuild are taken before the dialog can change them.
  const double spacing = scene_.settings.groundSpacing;
  const double offset = scene_.settings.groundOffset;
  const std::string background = scene_.settings.backgroundFile;
  parameters_->Load(scene_, session_.project.Parameters);
  if (parameters_->exec() != QDialog::Accepted) return;
  const bool lightMoved = parameters_->Store(scene_, session_.project.Parameters);
  // A new background or a moved light rebuilds the whole scene. Otherwise a change in ground
  // spacing or offset rebuilds only the ground. Any accepted dialog still redraws.
  if (scene_.settings.backgroundFile != background || lightMoved) {
    canvas_->Rebuild();
  } else if (scene_.settings.groundSpacing != spacing || scene_.settings.groundOffset != offset) {
    canvas_->RebuildGround();
  }
  Moved();
}

void Tdlg3dfrm::BirdsEye() {
  scene_.camera.BirdsEye(scene_.extent, scene_.z);
  scene_.settings.elevationDegrees = 90.01;
  scene_.settings.azimuthDegrees = 0.01;
  Moved();
}

void Tdlg3dfrm::Regenerate() {
  // The ini file is read again, so the scene is reset from the file as it is now.
  scene_.Reset(session_.project, LoadIni(iniPath_));
  canvas_->Rebuild();
  Moved();
}

void Tdlg3dfrm::StartRecording() { scene_.path.StartRecording(); }

void Tdlg3dfrm::Replay() {
  const std::optional<int> first = scene_.path.BeginReplay();
  if (!first) return;
  // Frames run from the first one the path gives up to and including LastFrame. Each frame sets
  // the camera itself, so RenderNow keeps the camera as Apply left it.
  for (int i = *first; i <= scene_.path.LastFrame(); ++i) {
    scene_.path.Apply(i, scene_.camera);
    canvas_->RenderNow(false);
    // Between frames only "Animasyon Dur", Esc and the right button are
    // taken: no other click or key can start anything, nor close the window.
    const bool cancel = PollLoopEvents(toolBar_->widgetForAction(stopItem_));
    if (cancel || scene_.path.StopRequested()) {
      // The frame reached is recorded so the path knows where the replay stopped. Finished is
      // reached only after the last frame is played.
      scene_.path.StoppedAt(i);
      return;
    }
  }
  scene_.path.Finished();
}

void Tdlg3dfrm::StopReplay() { scene_.path.RequestStop(); }

void Tdlg3dfrm::RewindReplay() { scene_.path.Rewind(); }

void Tdlg3dfrm::SaveBmp() {
  ProjectParameters& parameters = session_.project.Parameters;
  const QString folder =
      QString::fromStdString(parameters.Text(ProjectParameters::kProjectDirectory));
  const std::optional<QString> chosen =
      ChooseFileToSave(QString(), QtFileFilter("Bitmaps (*.bmp)|*.bmp"), folder);
  if (!chosen || chosen->isEmpty()) return;
  const std::filesystem::path path = WithForcedExtension(*chosen, ".bmp");
  // The project folder moves to the chosen one before the pixels are read, so it changes even if
  // the write then fails.
  parameters.SetProjectFolder(path.parent_path());
  int width = 0, height = 0;
  // ReadPixels fills in width and height, and BmpFromGlPixels gets them together with the raw
  // bytes.
  const QByteArray pixels = canvas_->ReadPixels(width, height);
  const std::optional<Bytes> file = BmpFromGlPixels(
      width, height,
      ByteView(reinterpret_cast<const std::uint8_t*>(pixels.constData()),
               static_cast<std::size_t>(pixels.size())));
  if (!file) {
    Message("Unable to get OpenGL bitmap from screen!");
    return;
  }
  if (!WriteFileAtomically(path, *file)) {
    Message(QString::fromStdString(path.string() + std::string(CadMessage(Cad::kWriteError))));
  }
}

void Tdlg3dfrm::SaveDxf() {
  if (!scene_.triangles.available) {
    QMessageBox::warning(this, "3D", "Arazi Modeli Mevcut Değil..");
    return;
  }
  const QString folder = QString::fromStdString(
      session_.project.Parameters.Text(ProjectParameters::kProjectDirectory));
  const std::optional<QString> chosen =
      ChooseFileToSave(QString(), QtFileFilter("AutoCAD DXF|*.dxf|Tüm|*.*"), folder);
  if (!chosen || chosen->isEmpty()) return;
  const std::filesystem::path path = WithForcedExtension(*chosen, ".dxf");
  const std::optional<std::filesystem::path> uxyz = FindUxyz(session_.projectPath);
  // Without a coordinate file next to the project, the export ends without a message.
  if (!uxyz) return;
  const WaitCursor busy;
  try {
    // Reading the coordinate file and writing the DXF both run under the busy cursor, and either
    // one's runtime_error is shown as a message.
    WriteDxfFaces(path, ReadUxyz(*uxyz), DxfDecimalsOf(session_.project));
  } catch (const std::runtime_error& e) {
    Message(QString::fromStdString(e.what()));
  }
}

void Tdlg3dfrm::WriteSettings(int state, const QRect& place) {
  // KeepAngles runs before the settings are written.
  scene_.KeepAngles();
  Settings3d& s = scene_.settings;
  s.state = state;
  // Only a normal window (state 0) records its place. A minimized or maximized window keeps the
  // place last saved in the normal state.
  if (state == 0) {
    s.left = place.x();
    s.top = place.y();
    s.width = place.width();
    s.height = place.height();
  }
  // The settings are written onto the file as it is read now, and then saved back.
  IniFile ini = LoadIni(iniPath_);
  s.Write(ini);
  if (!ini.Save(iniPath_)) {
    Message(QString::fromStdString(iniPath_.string() + std::string(CadMessage(Cad::kWriteError))));
  }
}

void Tdlg3dfrm::closeEvent(QCloseEvent* event) {
  QWidget* frame = parentWidget() != nullptr ? parentWidget() : this;
  // The frame's state, not this widget's own, decides the saved state: 0 when normal, 2 when
  // minimized or maximized.
  const bool normal = !(frame->isMinimized() || frame->isMaximized());
  WriteSettings(normal ? 0 : 2, frame->geometry());
  event->accept();
}

}  // namespace varn
