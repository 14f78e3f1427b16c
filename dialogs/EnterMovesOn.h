#pragma once
// Enter in a number field of the parameter dialogs moves the focus on to the
// next control instead of pressing the default button.

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace varn {

class EnterMovesOn : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    QWidget* edit = static_cast<QWidget*>(watched);
    if (QWidget* next = edit->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
    return true;
  }
};

}  // namespace varn
