#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace varn {

// The hourglass while a project is read or written; back to the arrow when
// the scope ends, however it ends.
class BusyCursor {
 public:
  BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace varn
