// The graphics window's mouse and wheel.

#include <QMouseEvent>
#include <QWheelEvent>

#include "app/GraphicsWindow.h"
#include "app/WindowList.h"
#include "base/Numbers.h"
#include "commands/Session.h"
#include "commands/ViewCommands.h"
#include "dialogs/Tdlgposinfo.h"
#include "model/CoordinateReadout.h"
#include "model/ViewZoom.h"

namespace varn {
namespace {

using P = ProjectParameters;

bool ContinuousOperation(int operation) {
  return operation == kContinuousZoom || operation == kContinuousPan;
}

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
      // While drawing, the press is what stops the drawing.
      if (CommandWaiting() || list_.Drawing()) Deliver(InputEvent::Kind::RightClick, pixel);
      return;
    case Qt::MiddleButton:
      press_ = pixel;
      pressWorld_ = ScreenToWorld(view_, pixel.x(), pixel.y());
      return;
    default:
      view_.LeftDown = 0;
      view_.RightDown = 0;
      return;
  }
}

void TGlgraff::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  if (redrawPending_ && !list_.Drawing()) {
    redrawPending_ = false;
    FullRedraw();
    return;
  }
  MouseMovedTo(pixel);
  Drag(pixel, event->buttons());
}

void TGlgraff::MouseMovedTo(QPoint pixel) {
  const WorldPoint at = ScreenToWorld(view_, pixel.x(), pixel.y());
  if (list_.hooks().showCoordinates) {
    list_.hooks().showCoordinates(
        QString::fromStdString(FormatFixed(at.y, 3) + " " + FormatFixed(at.x, 3)));
  }
  UpdateCrossHair(pixel);
  view_.MouseX = pixel.x();
  view_.MouseY = pixel.y();
  if (Tdlgposinfo* coordinates = list_.CoordinateWindow()) {
    const PointRecord& current = session().project.CurrentPoint;
    coordinates->ShowPosition(ZoneOf(session().project.Parameters), at, {current.y, current.x});
  }
  if (!CommandWaiting()) return;
  if (session().command.ViewOperation == 0) setFocus();
  if (BandOperation() && bandCorner_ && drawingFinished_) {
    if (bandEnd_) DrawBand(*bandEnd_);
    DrawBand(pixel);
    bandEnd_ = pixel;
    update();
  }
  Deliver(InputEvent::Kind::Move, pixel);
}

void TGlgraff::Drag(QPoint pixel, Qt::MouseButtons buttons) {
  const bool wheelActive = session().project.Parameters.Flag(P::kMouseWheelActive);
  const int operation = session().command.ViewOperation;
  const bool left = buttons & Qt::LeftButton;
  const bool pan =
      ((buttons & Qt::MiddleButton) && wheelActive) || (left && operation == kContinuousPan);
  if (pan) {
    if (pixel != press_) ApplyView(DragPan(view_, pressWorld_, pixel.x(), pixel.y()), false, false);
    return;
  }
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
  if ((button == Qt::MiddleButton && wheelActive) ||
      (button == Qt::LeftButton && ContinuousOperation(state.ViewOperation))) {
    FullRedraw();
  }
  view_.MouseX = pixel.x();
  view_.MouseY = pixel.y();
  view_.LastButton = button == Qt::RightButton ? 1 : button == Qt::MiddleButton ? 2 : 0;
  if (button == Qt::LeftButton) view_.LeftDown = 0;
  if (button == Qt::RightButton) view_.RightDown = 0;
  const bool idle = state.RunningCommand == 0 && state.ViewOperation == 0;
  const auto& menuOn = list_.hooks().rightButtonMenu;
  if (idle && button == Qt::RightButton && (!menuOn || menuOn())) OpenPopupMenu(pixel);
  if (Tdlgposinfo* coordinates = list_.CoordinateWindow()) {
    if (button == Qt::LeftButton || button == Qt::RightButton) {
      coordinates->Click(ScreenToWorld(view_, pixel.x(), pixel.y()), button == Qt::RightButton);
    }
  }
}

void TGlgraff::wheelEvent(QWheelEvent* event) {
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
  if (step.kind == WheelStep::Kind::ZoomAbout) {
    ApplyView(
        ZoomAbout(view_, step.mode, step.x, step.y, ZoomFactor(session()), TextDisplayFactor()),
        false, true);
    return;
  }
  ApplyView(DzoomIn(view_, step.mode, step.x, step.y, TextDisplayFactor()), true, true);
}

}  // namespace varn
