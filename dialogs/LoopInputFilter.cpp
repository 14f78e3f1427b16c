#include "dialogs/LoopInputFilter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace varn {
namespace {

bool IsCancelPress(const QEvent& event) {
  if (event.type() == QEvent::KeyPress) {
    return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
  }
  return event.type() == QEvent::MouseButtonPress &&
         static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
}

// Where the mouse went meanwhile means nothing once the loop is over; the
// next move tells it afresh.
bool IsMove(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::Enter:
    case QEvent::TabletMove:
    case QEvent::TouchUpdate:
      return true;
    default:
      return false;
  }
}

bool BlockedByModal(const QObject& receiver) {
  const QWidget* modal = QApplication::activeModalWidget();
  const auto* widget = qobject_cast<const QWidget*>(&receiver);
  return modal && widget && widget->window() != modal && !modal->isAncestorOf(widget);
}

}  // namespace

LoopInputFilter::LoopInputFilter(QWidget* passThrough) : passThrough_(passThrough) {
  QCoreApplication::instance()->installEventFilter(this);
}

LoopInputFilter::~LoopInputFilter() {
  QCoreApplication::instance()->removeEventFilter(this);
  for (Held& held : held_) {
    // Handed on from the event loop in the order it came; a window that a
    // modal box (a message the loop ended with) now blocks does not get it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [receiver = held.receiver, event = std::shared_ptr<QEvent>(std::move(held.event))] {
          if (!receiver || BlockedByModal(*receiver)) return;
          QCoreApplication::sendEvent(receiver, event.get());
        },
        Qt::QueuedConnection);
  }
}

bool LoopInputFilter::PassesThrough(QObject* watched) const {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget && passThrough_ && (widget == passThrough_ || passThrough_->isAncestorOf(widget));
}

bool LoopInputFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Timer:
    case QEvent::Shortcut:
      return true;
    case QEvent::ShortcutOverride:
      // Claimed by nobody, the key would be tried as a menu's shortcut before
      // it is delivered as a key press.
      event->accept();
      return true;
    case QEvent::Close:
      if (!event->spontaneous()) return false;
      event->ignore();
      return true;
    default:
      break;
  }
  if (!event->isInputEvent()) return false;
  // A window hands its input on to the widget under the mouse or with the
  // focus, where it is looked at.
  if (!watched->isWidgetType()) return false;
  if (PassesThrough(watched)) return false;
  if (IsCancelPress(*event)) {
    cancelPressed_ = true;
  } else if (!IsMove(*event)) {
    held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
  }
  return true;
}

bool PollLoopEvents(QWidget* passThrough) {
  const LoopInputFilter filter(passThrough);
  QCoreApplication::processEvents();
  return filter.CancelPressed();
}

}  // namespace varn
