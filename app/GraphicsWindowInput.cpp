// The graphics window's mouse and wheel.

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include "app/GraphicsWindow.h"
#include "app/OverviewWindow.h"
#include "app/WindowList.h"
#include "base/Numbers.h"
#include "commands/Selection.h"
#include "commands/SelectionListing.h"
#include "commands/Session.h"
#include "commands/ViewCommands.h"
#include "dialogs/Tdlgposinfo.h"
#include "graphics/QPainterCanvas.h"
#include "model/CoordinateReadout.h"
#include "model/ViewZoom.h"
#include "port/Keys.h"

namespace varn {
namespace {

using P = ProjectParameters;

bool ContinuousOperation(int operation) {
  return operation == kContinuousZoom || operation == kContinuousPan;
}

bool Idle(const CommandState& state) {
  return state.RunningCommand == 0 && state.ViewOperation == 0;
}

// A drag counts as a band once it leaves the press point by this many pixels.
constexpr int kBandThreshold = 2;

}  // namespace

bool TGlgraff::CommandWaiting() const {
  const WindowList::Hooks& hooks = list_.hooks();
  return session().command.RunningCommand != 0 && hooks.waiting && hooks.waiting();
}

void TGlgraff::Deliver(InputEvent::Kind kind, QPoint pixel, int key) {
  if (!list_.hooks().deliver) return;
  const WorldPoint at = ScreenToWorld(view_, pixel.x(), pixel.y());
  list_.hooks().deliver(
      InputEvent{.kind = kind, .y = at.y, .x = at.x, .px = pixel.x(), .py = pixel.y(), .key = key});
}

// A left press records the press pixel, its world point and lastDragY_ as the anchors that Drag,
// DragSelectionBand and SelectOnRelease read later. During continuous zoom or pan, or when no
// command waits, it stops there. Otherwise the first press of a band operation fixes bandCorner_,
// later presses keep it, and the press goes to the command as a pick.
void TGlgraff::mousePressEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  const int operation = session().command.ViewOperation;
  switch (event->button()) {
    case Qt::LeftButton:
      view_.LeftDown = 1;
      press_ = pixel;
      pressWorld_ = ScreenToWorld(view_, pixel.x(), pixel.y());
      lastDragY_ = pixel.y();
      if (ContinuousOperation(operation) || !CommandWaiting()) return;
      if (BandOperation() && !bandCorner_) bandCorner_ = pixel;
      Deliver(InputEvent::Kind::Pick, pixel);
      return;
    case Qt::RightButton:
      view_.RightDown = 1;
      // Kept until release: the popup menu opens only when both the right press and the right
      // release happen while idle.
      rightPressIdle_ = Idle(session().command);
      if (CommandWaiting()) Deliver(InputEvent::Kind::RightClick, pixel);
      return;
    case Qt::MiddleButton:
      // Anchor for the middle-button pan that Drag performs when the wheel option is on.
      press_ = pixel;
      pressWorld_ = ScreenToWorld(view_, pixel.x(), pixel.y());
      return;
    default:
      view_.LeftDown = 0;
      view_.RightDown = 0;
      return;
  }
}

// When a redraw is pending and the list is not drawing, this move only triggers the full redraw.
// The coordinates, drag and band are not updated until the next move.
void TGlgraff::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  if (redrawPending_ && !list_.Drawing()) {
    redrawPending_ = false;
    FullRedraw();
    return;
  }
  MouseMovedTo(pixel);
  Drag(pixel, event->buttons());
  if ((event->buttons() & Qt::LeftButton) && Idle(session().command)) DragSelectionBand(pixel);
}

void TGlgraff::DragSelectionBand(QPoint to) {
  // The band starts only once the cursor is more than kBandThreshold pixels from the press on
  // either axis. A press at (100,100) moved to (102,101) draws nothing; moved to (103,100) it
  // starts. Once started, the band follows every move, even back near the press point.
  if (!session().fenceOptions.AutomaticSelection || press_.x() < 0) return;
  const bool away = std::abs(to.x() - press_.x()) > kBandThreshold ||
                    std::abs(to.y() - press_.y()) > kBandThreshold;
  if (!away && !selectionBandEnd_) return;
  selectionBandEnd_ = to;
  update();
}

void TGlgraff::SelectOnRelease(QPoint at) {
  // The band is cleared before anything else, and update() repaints without it. A release with a
  // band selects the rectangle from the press to the release point; a release without one picks.
  const std::optional<QPoint> band = std::exchange(selectionBandEnd_, std::nullopt);
  if (band) update();
  if (!session().fenceOptions.AutomaticSelection) return;
  if (band) {
    SelectByBand(session(), view_, {press_.x(), press_.y(), at.x(), at.y()});
  } else {
    PickSelect(session());
  }
}

// Shows y then x with three decimals, then stores the pixel in view_.MouseX/MouseY, which the
// keyboard handlers use as the cursor position. The overview's magnifier follows only the window
// in slot 0, and only while it is the active one.
void TGlgraff::MouseMovedTo(QPoint pixel) {
  const WorldPoint at = ScreenToWorld(view_, pixel.x(), pixel.y());
  if (list_.hooks().showCoordinates) {
    list_.hooks().showCoordinates(
        QString::fromStdString(FormatFixed(at.y, 3) + " " + FormatFixed(at.x, 3)));
  }
  UpdateCrossHair(pixel);
  view_.MouseX = pixel.x();
  view_.MouseY = pixel.y();
  if (TGlTumForm* overview = list_.Overview(); overview && slot_ == 0 && list_.Active() == this) {
    overview->MagnifierAt(pixel);
  }
  if (Tdlgposinfo* coordinates = list_.CoordinateWindow()) {
    const PointRecord& current = session().project.CurrentPoint;
    coordinates->ShowPosition(ZoneOf(session().project.Parameters), at, {current.y, current.x});
  }
  // Everything below is for a waiting command only: focus when no view operation runs, the band
  // corner's opposite end, and a Move event.
  if (!CommandWaiting()) return;
  if (session().command.ViewOperation == 0) setFocus();
  if (BandOperation() && bandCorner_) {
    bandEnd_ = pixel;
    update();
  }
  Deliver(InputEvent::Kind::Move, pixel);
}

void TGlgraff::Drag(QPoint pixel, Qt::MouseButtons buttons) {
  const bool wheelActive = session().project.Parameters.Flag(P::kMouseWheelActive);
  const int operation = session().command.ViewOperation;
  const bool left = buttons & Qt::LeftButton;
  // Panning happens with the middle button when the wheel option is on, or with the left button
  // during continuous pan; it pans from the press's world point to the current pixel.
  const bool pan =
      ((buttons & Qt::MiddleButton) && wheelActive) || (left && operation == kContinuousPan);
  if (pan) {
    if (pixel != press_) ApplyView(DragPan(view_, pressWorld_, pixel.x(), pixel.y()), false, false);
    return;
  }
  // Continuous zoom takes one step per move that changes y, however far it moved: from lastDragY_
  // 200, a move to 195 zooms in and stores 195, and a move to 210 then zooms out.
  if (!left || operation != kContinuousZoom || pixel.y() == lastDragY_) return;
  const ZoomMode mode = pixel.y() < lastDragY_ ? ZoomMode::In : ZoomMode::Out;
  lastDragY_ = pixel.y();
  ApplyView(
      ZoomAbout(view_, mode, pixel.x(), pixel.y(), ZoomFactor(session()), TextDisplayFactor()),
      false, false);
}

void TGlgraff::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  const Qt::MouseButton button = event->button();
  const CommandState& state = session().command;
  const bool wheelActive = session().project.Parameters.Flag(P::kMouseWheelActive);
  // Drag applied its views without a full redraw, so one follows a middle-button pan or a
  // continuous operation.
  if ((button == Qt::MiddleButton && wheelActive) ||
      (button == Qt::LeftButton && ContinuousOperation(state.ViewOperation))) {
    FullRedraw();
  }
  view_.MouseX = pixel.x();
  view_.MouseY = pixel.y();
  // Coded as 1 for right, 2 for middle, and 0 for left and any other button.
  view_.LastButton = button == Qt::RightButton ? 1 : button == Qt::MiddleButton ? 2 : 0;
  if (button == Qt::LeftButton) view_.LeftDown = 0;
  if (button == Qt::RightButton) view_.RightDown = 0;
  const bool idle = Idle(state);
  if (idle && button == Qt::LeftButton) SelectOnRelease(pixel);
  const auto& menuOn = list_.hooks().rightButtonMenu;
  // std::exchange clears rightPressIdle_ on every right release, so a menu needs a fresh idle
  // press. A rightButtonMenu hook, when set, can refuse the menu.
  if (button == Qt::RightButton && std::exchange(rightPressIdle_, false) && idle &&
      (!menuOn || menuOn())) {
    OpenPopupMenu(pixel);
  }
  if (Tdlgposinfo* coordinates = list_.CoordinateWindow()) {
    if (button == Qt::LeftButton || button == Qt::RightButton) {
      coordinates->Click(ScreenToWorld(view_, pixel.x(), pixel.y()), button == Qt::RightButton);
    }
  }
}

void TGlgraff::wheelEvent(QWheelEvent* event) {
  // The event is accepted even when it is ignored, so it does not travel to parent widgets. A
  // wheel with no vertical movement, or with the wheel option off, changes nothing.
  event->accept();
  if (!session().project.Parameters.Flag(P::kMouseWheelActive) || event->angleDelta().y() == 0) {
    return;
  }
  const QPoint pixel = event->position().toPoint();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const WheelStep step = WheelAction({.forward = event->angleDelta().y() > 0,
                                      .shift = modifiers.testFlag(Qt::ShiftModifier),
                                      .control = modifiers.testFlag(Qt::ControlModifier),
                                      .rightButton = event->buttons().testFlag(Qt::RightButton),
                                      .width = width(),
                                      .height = height(),
                                      .mouseX = pixel.x(),
                                      .mouseY = pixel.y()});
  // WheelAction turns direction, Shift, Control, a held right button, window size and cursor into
  // one step. A ZoomAbout step uses the session's zoom factor; any other step goes through
  // DzoomIn.
  if (step.kind == WheelStep::Kind::ZoomAbout) {
    ApplyView(
        ZoomAbout(view_, step.mode, step.x, step.y, ZoomFactor(session()), TextDisplayFactor()),
        false, true);
    return;
  }
  ApplyView(DzoomIn(view_, step.mode, step.x, step.y, TextDisplayFactor()), true, true);
}

bool TGlgraff::HandleSelectionKey(int key, Qt::KeyboardModifiers modifiers) {
  // Only Control exactly, with no Shift or Alt, copies; the key code is derived from letter
  // offsets, as in the keyboard file's Letter.
  if (modifiers == Qt::ControlModifier && key == key::LetterA + ('C' - 'A')) {
    CopySelection();
    return true;
  }
  // Esc is consumed only while idle with a non-empty selection; otherwise it goes on to the other
  // key handlers.
  if (key != key::Esc || !Idle(session().command) || session().selection.Empty()) return false;
  ClearSelectionWhenIdle();
  return true;
}

void TGlgraff::CopySelection() {
  Session& s = session();
  // An empty selection leaves the clipboard untouched; otherwise the listing replaces its text and
  // the selection is cleared.
  if (s.selection.Empty()) return;
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(SelectionListing(s.project, s.selection)));
  ClearSelection(s);
}

void TGlgraff::ClearSelectionWhenIdle() {
  if (Idle(session().command)) ClearSelection(session());
}

}  // namespace varn
