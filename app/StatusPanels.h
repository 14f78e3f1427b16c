#pragma once
// The main window's status bar: the prompt panel (475 pixels), the switch
// tool bar, a free panel (the cursor's coordinates) and the progress gauge,
// which takes the remaining width.

#include <QString>

class QLabel;
class QProgressBar;
class QStatusBar;
class QToolBar;

namespace varn {

class StatusPanels {
 public:
  explicit StatusPanels(QStatusBar& bar);

  // Shows the text at once, without waiting for the event loop, so a long
  // step says what it does while it does it.
  void SetPrompt(const QString& text);
  QString Prompt() const;
  void SetFreeText(const QString& text);
  void ShowProgress(const QString& caption, int percent);
  void HideProgress();
  QToolBar& Switches() const { return *switches_; }
  QProgressBar& Gauge() const { return *gauge_; }

 private:
  QLabel* prompt_;
  QToolBar* switches_;
  QLabel* free_;
  QProgressBar* gauge_;
};

}  // namespace varn
