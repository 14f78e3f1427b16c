#include "app/GraphicsWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <stdexcept>
#include <vector>

#include "app/ConfigDirectory.h"
#include "app/Cursors.h"
#include "app/OverviewWindow.h"
#include "app/WindowList.h"
#include "app/WindowPlacement.h"
#include "base/ArithmeticError.h"
#include "base/IniFile.h"
#include "base/Paths.h"
#include "commands/ReferenceDialog.h"
#include "commands/Session.h"
#include "commands/ViewCommands.h"
#include "commands/SessionDrawModel.h"
#include "graphics/DrawRequest.h"
#include "graphics/QPainterCanvas.h"
#include "graphics/ReferenceFonts.h"
#include "graphics/Redraw.h"
#include "graphics/TerrainOverlay.h"
#include "graphics/XorFigures.h"
#include "model/ViewZoom.h"
#include "port/Keys.h"

namespace varn {
namespace {

constexpr char kFirstWindowStays[] = "İlk grafik penceresi proje ile birlikte kapanır.";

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
  // Timers wait while a long loop polls for Esc, so what they start runs
  // after the loop, never on tables it has only half changed.
  redrawTimer_.setSingleShot(true);
  connect(&redrawTimer_, &QTimer::timeout, this, &TGlgraff::QueuedFullRedraw);
  reportTimer_.setSingleShot(true);
  connect(&reportTimer_, &QTimer::timeout, this, [this] {
    for (const std::string& text : std::exchange(report_, {})) session().port.Message(text);
  });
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

// A reference project's file may have changed since the last redraw; its
// messages wait until the drawing is over.
void TGlgraff::ReadChangedReferences() {
  std::vector<std::string> report = UpdateReferenceProjects(session(), [this](const Project& read) {
    FindReferenceFonts(read, session().project, list_.resources().fonts, DataDirectory());
  });
  if (report.empty()) return;
  report_.insert(report_.end(), report.begin(), report.end());
  reportTimer_.start(0);
}

void TGlgraff::QuickRedraw() {
  Draw(false);
}

void TGlgraff::AreaRedraw(const ChangedArea& area) {
  // The OpenGL picture is made whole; a window still waiting for its first
  // picture, or asked while another is drawn, gets the full redraw it is due.
  if (openGl_ || firstPaintPending_ || list_.Drawing()) {
    FullRedraw();
    return;
  }
  Draw(true, &area);
}

void TGlgraff::Draw(bool full, const ChangedArea* area) {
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
  if (full && area == nullptr) {
    list_.Activated(*this);
    ReadChangedReferences();
  }
  {
    QPainterCanvas canvas(picture_);
    InteractionPort& port = session().port;
    DrawRequest request{DrawModelOf(session()),
                        view_,
                        canvas,
                        list_.resources(),
                        port,
                        [this] { repaint(); },
                        [&port](std::string_view text) { port.ShowPrompt(text); },
                        session().referenceFlags};
    request.openGl = openGl_.get();
    if (area != nullptr) {
      varn::AreaRedraw(request, *area);
    } else if (full) {
      varn::FullRedraw(request);
    } else {
      varn::QuickRedraw(request);
    }
  }
  if (full) DrawMagnifier(area);
  list_.DrawingEnded();
  drawingFinished_ = true;
  if (area == nullptr) {
    // A view operation starts its band afresh on the new view.
    bandCorner_.reset();
    bandEnd_.reset();
    if (full) {
      if (TGlTumForm* overview = list_.Overview()) overview->ShowViewRectangle(view_);
    }
  }
  const CommandState& state = session().command;
  if (full && state.RunningCommand != 0 && state.ViewOperation == 0) {
    // Commands that keep no prompt of their own get back the one they showed.
    session().port.ShowPrompt(state.SavedPrompt.empty() ? promptBefore : state.SavedPrompt);
  }
  update();
}

// The overview's magnifier takes the same picture enlarged: the first
// window draws it a second time with every coordinate and size multiplied
// by the factor. A redraw of part of the window redraws the same part of
// the enlargement, unless it holds no whole picture to draw over yet.
void TGlgraff::DrawMagnifier(const ChangedArea* area) {
  TGlTumForm* overview = slot_ == 0 ? list_.Overview() : nullptr;
  if (!overview) return;
  QImage* magnifier = area ? overview->PicturedMagnifier(size()) : nullptr;
  const bool whole = magnifier == nullptr;
  if (whole) magnifier = overview->MagnifierFor(size());
  if (!magnifier) return;
  ViewRecord view = view_;
  QPainterCanvas canvas(*magnifier);
  const double factor = overview->MagnifierFactor();
  canvas.Painter().scale(factor, factor);
  InteractionPort& port = session().port;
  DrawRequest request{DrawModelOf(session()), view, canvas, list_.resources(), port, {}, {},
                      session().referenceFlags};
  if (whole) {
    varn::FullRedraw(request);
  } else {
    varn::AreaRedraw(request, *area);
  }
}

void TGlgraff::DrawTerrainOverlay() {
  QPainterCanvas canvas(picture_);
  DrawRequest request{DrawModelOf(session()), view_, canvas, list_.resources(), session().port};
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
    QueueFullRedraw();
  }
  // The cross-hair and the rubber bands live only on the screen: drawn in XOR
  // onto the picture for the copy and taken away again, so that no redraw has
  // to know of them and none leaves a trace of them behind.
  const bool overlays = drawingFinished_;
  if (overlays) DrawOverlays();
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
  painter.end();
  if (overlays) DrawOverlays();
}

void TGlgraff::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A window being drawn keeps the picture and the view it is drawn with;
  // the new size is taken with the redraw after the drawing.
  if (!drawingFinished_) {
    sizePending_ = true;
    QueueFullRedraw();
    return;
  }
  TakeClientSize();
  if (!firstPaintPending_) QueueFullRedraw();
}

void TGlgraff::TakeClientSize() {
  const QSize client = size();
  if (client.width() > picture_.width() || client.height() > picture_.height()) {
    // A window larger than all screens together (a virtual screen added
    // later): the picture grows, keeping what it shows.
    QImage larger(picture_.size().expandedTo(client), QImage::Format_RGB32);
    larger.fill(Qt::black);
    QPainter(&larger).drawImage(0, 0, picture_);
    picture_ = std::move(larger);
  }
  view_.ClientWidth = client.width();
  view_.ClientHeight = client.height();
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
}

// Maximising, tiling or a wider side bar sends several resizes at once; the
// whole plan is drawn once they are over, without waiting for the mouse.
void TGlgraff::QueueFullRedraw() {
  redrawTimer_.start(0);
}

void TGlgraff::QueuedFullRedraw() {
  if (list_.Drawing()) {
    // Another window is drawing and shows a message, whose box runs the
    // event loop; try again after the drawing.
    constexpr int kRetryMillis = 50;
    redrawTimer_.start(kRetryMillis);
    return;
  }
  if (std::exchange(sizePending_, false)) TakeClientSize();
  FullRedraw();
}

void TGlgraff::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  list_.Activated(*this);
}

void TGlgraff::closeEvent(QCloseEvent* event) {
  if (slot_ == 0 && !closeAllowed_) {
    // Only Ctrl+F4 gets here: the first window has no close button.
    session().port.ShowPrompt(kFirstWindowStays);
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

void TGlgraff::UpdateCrossHair(QPoint pixel) {
  if (!session().project.Parameters.Flag(ProjectParameters::kBigCrossHair)) return;
  crossHair_ = pixel;
  update();
}

bool TGlgraff::BandOperation() const {
  const int operation = session().command.ViewOperation;
  return operation == kZoomWindow || operation == kPanTwoPoints;
}

// On a light background XOR becomes not-XOR, so the figure stays visible.
void TGlgraff::DrawXorPolyline(std::span<const WorldPoint> points, const XorPen& pen) {
  const ProjectParameters& p = session().project.Parameters;
  std::vector<PixelPoint> pixels;
  try {
    for (const WorldPoint& w : points) {
      const ScreenPoint s = WorldToScreen(view_, w.y, w.x);
      pixels.push_back({s.x, s.y});
    }
  } catch (const ArithmeticError&) {
    return;  // beyond the pixel range: nothing of it could be seen
  }
  QPainterCanvas canvas(picture_);
  canvas.SetPen(pen.colour.value_or(p.raw.Get(ProjectParameters::kSelectionColour)), pen.width,
                PenStyle::Solid,
                p.raw.Get(ProjectParameters::kBackgroundColour) == 0 ? MixMode::Xor
                                                                     : MixMode::NotXor);
  canvas.Polyline(pixels);
  update();
}

void TGlgraff::ClearPendingPoint() {
  bandCorner_.reset();
  bandEnd_.reset();
  update();
}

}  // namespace varn
