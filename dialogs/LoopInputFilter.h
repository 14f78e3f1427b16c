#pragma once
// What a long loop on the user-interface thread lets in when it hands the
// window system's events over (to see Esc, to let its progress paint).
//
// Commands run synchronously on this thread, so anything an event starts
// while the loop is between two of its steps would act on tables the loop has
// only half changed. While the filter is installed:
// - Esc and a press of the right button are noted as a cancel request and go
//   no further;
// - every other key, click and wheel turn aimed at the program's windows is
//   held back and handed on from the event loop when the filter goes, so it
//   reaches them once the loop is over (a later poll holds it back again), in
//   the order it came, unless a modal box then blocks its window; input aimed
//   at the one widget the loop names (the replay's stop button) gets through
//   at once;
// - mouse moves, shortcuts and the window system's close requests are
//   dropped;
// - timers wait: their events are dropped and come again once the loop has
//   returned to the event loop, so everything the windows queue (a redraw
//   after a resize, a command chosen from a menu) runs after the loop;
// - paints, resizes and layout pass, so the windows show the pictures they
//   already have and the status bar its progress.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace varn {

class LoopInputFilter : public QObject {
 public:
  explicit LoopInputFilter(QWidget* passThrough = nullptr);
  ~LoopInputFilter() override;
  LoopInputFilter(const LoopInputFilter&) = delete;
  LoopInputFilter& operator=(const LoopInputFilter&) = delete;

  // Esc or the right button was pressed since the filter was installed.
  bool CancelPressed() const { return cancelPressed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool PassesThrough(QObject* watched) const;

  QPointer<QWidget> passThrough_;
  bool cancelPressed_ = false;
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };
  std::vector<Held> held_;
};

// Hands the loop's pending window-system events over through the filter;
// true when Esc or the right button was among them.
bool PollLoopEvents(QWidget* passThrough = nullptr);

}  // namespace varn
