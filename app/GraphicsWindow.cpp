#include "app/GraphicsWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/ConfigDirectory.h"
#include "app/Cursors.h"
#include "app/WindowList.h"
#include "app/WindowPlacement.h"
#include "base/IniFile.h"
#include "base/Paths.h"
#include "commands/ReferenceDialog.h"
#include "commands/Session.h"
#include "commands/ViewCommands.h"
#include "graphics/DrawRequest.h"
#include "graphics/QPainterCanvas.h"
#include "graphics/ReferenceFonts.h"
#include "graphics/Redraw.h"
#include "graphics/TerrainOverlay.h"
#include "model/ViewZoom.h"
#include "port/Keys.h"

namespace varn {
namespace {

// All screens side by side: the picture never needs to grow when a window is
// resized or maximised.
QSize AllScreens() {
  int width = 0;
  int height = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    width += screen->geometry().width();
    height = std::max(height, screen->geometry().height());
  }
  return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace

TGlgraff::TGlgraff(WindowList& list, int slot, QWidget* parent)
    : QWidget(parent), list_(list), slot_(slot), picture_(AllScreens(), QImage::Format_RGB32) {
  setObjectName("TGlgraff");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  picture_.fill(Qt::black);
  view_ = list.ActiveView();
  view_.InUse = 1;
  view_.ClientWidth = width();
  view_.ClientHeight = height();
  // Extents without width or height (a project saved without a view) would
  // give no scale; the window then shows the project limits.
  if (view_.YMax == view_.YMin || view_.XMax == view_.XMin) {
    FitFullView(view_, TextDisplayFactor());
  } else {
    FitScale(view_, TextDisplayFactor());
  }
  requested_ = view_;
  list.SetDrawView(view_);
  // The first window comes with the project and brings its reference
  // flags; later windows show what the reference dialog set meanwhile.
  if (slot_ == 0) {
    try {
      session().referenceFlags =
          ReadReferenceFlags(IniFile::Load(ProjectIniPath(session().projectPath)));
    } catch (const std::exception&) {
      session().referenceFlags.set();
    }
  }
}

Session& TGlgraff::session() const {
  return list_.session();
}

double TGlgraff::TextDisplayFactor() const {
  return varn::TextDisplayFactor(session());
}

void TGlgraff::ShowView(const ViewRecord& view) {
  ApplyView(view, false, true);
}

void TGlgraff::FullRedraw() {
  Draw(true);
}

void TGlgraff::Edit1Change(const QString& text) {
  if (text.contains("DZOOMIN 3")) {
    // The pixel follows as "X<x>Y<y>", decimal and without blanks.
    static const QRegularExpression pixel(R"(X(-?\d+)Y(-?\d+))");
    const QRegularExpressionMatch match = pixel.match(text);
    if (!match.hasMatch()) return;
    ApplyView(DzoomIn(view_, ZoomMode::Recentre, match.captured(1).toInt(),
                      match.captured(2).toInt(), TextDisplayFactor()),
              true, true);
  } else if (text == "REDRAW") {
    FullRedraw();
  } else if (text == "UNKE G") {
    HandleModifiedKey(key::LetterA + ('G' - 'A'), Qt::ControlModifier);
  }
}

// A reference project's file may have changed since the last redraw; its
// messages wait until the drawing is over.
void TGlgraff::ReadChangedReferences() {
  std::vector<std::string> report = UpdateReferenceProjects(session(), [this](const Project& read) {
    FindReferenceFonts(read, session().project, list_.resources().fonts, DataDirectory());
  });
  if (report.empty()) return;
  QTimer::singleShot(0, this, [this, report = std::move(report)] {
    for (const std::string& text : report) session().port.Message(text);
  });
}

void TGlgraff::QuickRedraw() {
  Draw(false);
}

void TGlgraff::Draw(bool full) {
  // A redraw polls for Esc, which lets other events in; none of them may
  // start a second drawing on top of it.
  if (list_.Drawing()) {
    redrawPending_ = true;
    return;
  }
  list_.DrawingStarted();
  drawingFinished_ = false;
  const auto& shownPrompt = list_.hooks().shownPrompt;
  const std::string promptBefore = shownPrompt ? shownPrompt().toStdString() : std::string();
  view_.ClientWidth = width();
  view_.ClientHeight = height();
  if (full) {
    list_.Activated(*this);
    ReadChangedReferences();
  }
  {
    QPainterCanvas canvas(picture_);
    InteractionPort& port = session().port;
    DrawRequest request{session(),
                        view_,
                        canvas,
                        list_.resources(),
                        port,
                        [this] { repaint(); },
                        [&port](std::string_view text) { port.ShowPrompt(text); },
                        session().referenceFlags};
    request.openGl = openGl_.get();
    if (full) {
      varn::FullRedraw(request);
    } else {
      varn::QuickRedraw(request);
    }
  }
  list_.DrawingEnded();
  drawingFinished_ = true;
  // The new picture holds neither the cross-hair nor a rubber band.
  crossHair_.reset();
  bandCorner_.reset();
  bandEnd_.reset();
  const CommandState& state = session().command;
  if (full && state.RunningCommand != 0 && state.ViewOperation == 0) {
    // Commands that keep no prompt of their own get back the one they showed.
    session().port.ShowPrompt(state.SavedPrompt.empty() ? promptBefore : state.SavedPrompt);
  }
  update();
}

void TGlgraff::DrawTerrainOverlay() {
  QPainterCanvas canvas(picture_);
  DrawRequest request{session(), view_, canvas, list_.resources(), session().port};
  request.RefProjectFlags = session().referenceFlags;
  varn::DrawTerrainOverlay(request);
  update();
}

void TGlgraff::SetCursorNumber(int cursor) {
  setCursor(CursorShape(cursor));
}

void TGlgraff::paintEvent(QPaintEvent* event) {
  if (firstPaintPending_ && session().project.ProjectOpen) {
    firstPaintPending_ = false;
    // Drawn from the event loop: a redraw shows its progress by painting.
    QTimer::singleShot(0, this, [this] { FullRedraw(); });
  }
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void TGlgraff::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize size = event->size();
  if (size.width() > picture_.width() || size.height() > picture_.height()) {
    // A window larger than all screens together (a virtual screen added
    // later): the picture grows, keeping what it shows.
    QImage larger(picture_.size().expandedTo(size), QImage::Format_RGB32);
    larger.fill(Qt::black);
    QPainter(&larger).drawImage(0, 0, picture_);
    picture_ = std::move(larger);
  }
  view_.ClientWidth = size.width();
  view_.ClientHeight = size.height();
  if (firstPaintPending_) {
    FitScale(view_, TextDisplayFactor());
    requested_ = view_;
    return;
  }
  view_.XMin = requested_.XMin;
  view_.XMax = requested_.XMax;
  view_.YMin = requested_.YMin;
  view_.YMax = requested_.YMax;
  FitScale(view_, TextDisplayFactor());
  QueueFullRedraw();
}

// Maximising, tiling or a wider side bar sends several resizes at once; the
// whole plan is drawn once they are over, without waiting for the mouse.
void TGlgraff::QueueFullRedraw(int delayMillis) {
  if (fullRedrawQueued_) return;
  fullRedrawQueued_ = true;
  QTimer::singleShot(delayMillis, this, [this] {
    fullRedrawQueued_ = false;
    if (list_.Drawing()) {
      // Another window is drawing and polls the queue; try again after it.
      constexpr int kRetryMillis = 50;
      QueueFullRedraw(kRetryMillis);
      return;
    }
    FullRedraw();
  });
}

void TGlgraff::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  list_.Activated(*this);
}

void TGlgraff::closeEvent(QCloseEvent* event) {
  if (slot_ == 0 && !closeAllowed_) {
    event->ignore();
    return;
  }
  SavePlacement();
  event->accept();
  list_.Closed(*this);
}

void TGlgraff::SavePlacement() const {
  const std::filesystem::path& project = session().projectPath;
  std::error_code error;
  if (project.empty() || !std::filesystem::exists(project, error)) return;
  const std::filesystem::path path = ProjectIniPath(project);
  try {
    IniFile ini = IniFile::Load(path);
    const QWidget* frame = parentWidget() ? parentWidget() : this;
    const int state = frame->isMinimized() ? 1 : frame->isMaximized() ? 2 : 0;
    const QRect place = frame->geometry();
    WritePlacement(ini, state, place.left(), place.top(), place.width(), place.height());
    WriteReferenceFlags(ini, session().referenceFlags);
    ini.Save(path);
  } catch (const std::exception&) {
    // An unreadable settings file is left alone rather than overwritten.
  }
}

void TGlgraff::ApplyView(const std::optional<ViewRecord>& view, bool keep, bool full) {
  if (!view) return;
  if (keep) session().viewHistory.PushView(view_);
  view_.Scale = view->Scale;
  view_.TextScale = view->TextScale;
  view_.XMin = view->XMin;
  view_.YMin = view->YMin;
  view_.XMax = view->XMax;
  view_.YMax = view->YMax;
  requested_ = view_;
  list_.SetDrawView(view_);
  Draw(full);
}

void TGlgraff::DrawCrossHairAt(QPoint at) {
  QPainterCanvas canvas(picture_);
  canvas.SetPen(session().project.Parameters.raw.Get(ProjectParameters::kSelectionColour), 1,
                PenStyle::Solid, MixMode::Xor);
  canvas.Line({at.x(), 0}, {at.x(), height()});
  canvas.Line({0, at.y()}, {width(), at.y()});
}

void TGlgraff::UpdateCrossHair(QPoint pixel) {
  if (!session().project.Parameters.Flag(ProjectParameters::kBigCrossHair)) return;
  if (!drawingFinished_) return;
  if (crossHair_) DrawCrossHairAt(*crossHair_);
  DrawCrossHairAt(pixel);
  crossHair_ = pixel;
  update();
}

bool TGlgraff::BandOperation() const {
  const int operation = session().command.ViewOperation;
  return operation == kZoomWindow || operation == kPanTwoPoints;
}

void TGlgraff::DrawBand(QPoint to) {
  if (!bandCorner_) return;
  const ProjectParameters& p = session().project.Parameters;
  const Colour background = p.raw.Get(ProjectParameters::kBackgroundColour);
  QPainterCanvas canvas(picture_);
  canvas.SetPen(p.raw.Get(ProjectParameters::kSelectionColour),
                std::clamp<int>(p.raw.Get(ProjectParameters::kSelectionLineWidth), 1, 10),
                PenStyle::Solid, background == 0 ? MixMode::Xor : MixMode::NotXor);
  canvas.SetBrush(p.raw.Get(ProjectParameters::kSelectionColour), BrushStyle::Clear);
  const PixelPoint a{bandCorner_->x(), bandCorner_->y()};
  const PixelPoint b{to.x(), to.y()};
  if (session().command.ViewOperation == kPanTwoPoints) {
    canvas.Line(a, b);
    return;
  }
  const PixelPoint corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
  canvas.Polygon(corners);
}

void TGlgraff::ClearPendingPoint() {
  if (bandEnd_) DrawBand(*bandEnd_);
  bandCorner_.reset();
  bandEnd_.reset();
  update();
}

}  // namespace varn
