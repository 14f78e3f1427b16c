/*
 * Creates the status bar's four panels and updates them: the prompt label, the switch tool bar,
 * the free label and a progress gauge that stays hidden until ShowProgress.
 */
#include "app/StatusPanels.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

namespace varn {
namespace {

constexpr int kPromptWidth = 475;
constexpr int kGaugeWidth = 150;

}  // namespace

StatusPanels::StatusPanels(QStatusBar& bar)
    : prompt_(new QLabel(&bar)),
      switches_(new QToolBar(&bar)),
      free_(new QLabel(&bar)),
      gauge_(new QProgressBar(&bar)) {
  prompt_->setObjectName("StatusPrompt");
  prompt_->setMinimumWidth(kPromptWidth);
  prompt_->setFrameShape(QFrame::StyledPanel);
  switches_->setObjectName("StatusSwitches");
  switches_->setIconSize(QSize(16, 16));
  switches_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  free_->setObjectName("StatusFree");
  free_->setMinimumWidth(220);
  free_->setFrameShape(QFrame::StyledPanel);
  gauge_->setObjectName("StatusGauge");
  gauge_->setMinimumWidth(kGaugeWidth);
  gauge_->setRange(0, 100);
  gauge_->setTextVisible(true);
  // Hidden until the first ShowProgress.
  gauge_->setVisible(false);
  // Added in this order, left to right; the gauge's stretch of 1 gives it whatever width the
  // others leave.
  bar.addWidget(prompt_);
  bar.addWidget(switches_);
  bar.addWidget(free_);
  bar.addWidget(gauge_, 1);
}

void StatusPanels::SetPrompt(const QString& text) {
  // A long prompt widens its panel rather than lose its end; the panel
  // never shrinks below its designed width.
  const int needed = prompt_->fontMetrics().horizontalAdvance(text) + 2 * prompt_->frameWidth() +
                     prompt_->fontMetrics().averageCharWidth();
  prompt_->setMinimumWidth(std::max(kPromptWidth, needed));
  prompt_->setToolTip(text);
  prompt_->setText(text);
  prompt_->repaint();
}

QString StatusPanels::Prompt() const {
  return prompt_->text();
}

void StatusPanels::SetFreeText(const QString& text) {
  free_->setText(text);
}

void StatusPanels::ShowProgress(const QString& caption, int percent) {
  // %p% becomes the percentage, so caption "Okunuyor" at 40 reads "Okunuyor 40%".
  gauge_->setFormat(caption + " %p%");
  gauge_->setValue(percent);
  gauge_->setVisible(true);
  gauge_->repaint();
}

void StatusPanels::HideProgress() {
  // Format and value stay until the next ShowProgress replaces them.
  gauge_->setVisible(false);
}

}  // namespace varn
