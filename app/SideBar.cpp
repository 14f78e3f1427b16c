#include "app/SideBar.h"

#include <QFontMetrics>
#include <QScrollArea>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/MenuTable.h"
#include "app/SideBarIcons.h"

namespace varn {
namespace {

constexpr int kWidth = 110;

// Long captions go onto as many lines as the bar's width needs, so that no
// group widens the bar when it opens.
QString Wrapped(const QString& caption, const QFontMetrics& metrics, int width) {
  QString out;
  QString line;
  for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      out += line + '\n';
      line = word;
    } else {
      line = longer;
    }
  }
  return out + line;
}

QString CssColour(int rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name();
}

}  // namespace

SideBar::SideBar(std::function<void(int picture)> clicked,
                 const std::function<bool(int picture)>& handled, QWidget* parent)
    : QDockWidget("Kenar Menü", parent), clicked_(std::move(clicked)), groups_(new QToolBox) {
  setObjectName("dxSideBar1");
  setFeatures(QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setTitleBarWidget(new QWidget(this));
  for (int g = 0; g < static_cast<int>(SideBarGroups().size()); ++g) {
    pages_.push_back(MakeGroupPage(g, handled));
    groups_->addItem(pages_.back(), SideBarGroups()[static_cast<std::size_t>(g)].caption);
  }
  setWidget(groups_);
  setMinimumWidth(kWidth);
}

QWidget* SideBar::MakeGroupPage(int group, const std::function<bool(int picture)>& handled) {
  auto* inner = new QWidget;
  inner->setObjectName("sideBarItems");
  auto* layout = new QVBoxLayout(inner);
  layout->setSpacing(2);
  for (const SideBarItem& item : SideBarGroups()[static_cast<std::size_t>(group)].items) {
    auto* button = new QToolButton(inner);
    button->setText(Wrapped(item.caption, button->fontMetrics(), kWidth - 16));
    button->setToolTip(item.caption);
    button->setIcon(SideBarIcon(item.picture));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A word longer than the bar is cut rather than widen the bar.
    button->setMinimumWidth(1);
    button->setProperty("picture", item.picture);
    button->setEnabled(handled(item.picture));
    connect(button, &QToolButton::clicked, this,
            [this, picture = item.picture] { clicked_(picture); });
    layout->addWidget(button);
  }
  layout->addStretch();
  auto* scroll = new QScrollArea;
  scroll->setWidget(inner);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFrameShape(QFrame::NoFrame);
  return scroll;
}

QString SideBar::OpenGroup() const {
  return groups_->itemText(groups_->currentIndex());
}

void SideBar::SetOpenGroup(const QString& caption) {
  for (int i = 0; i < groups_->count(); ++i) {
    if (groups_->itemText(i) == caption) groups_->setCurrentIndex(i);
  }
}

bool SideBar::GroupVisible(int group) const {
  return groups_->indexOf(pages_.at(static_cast<std::size_t>(group))) >= 0;
}

void SideBar::SetGroupVisible(int group, bool visible) {
  QWidget* page = pages_.at(static_cast<std::size_t>(group));
  const int index = groups_->indexOf(page);
  if (visible && index < 0) {
    groups_->insertItem(0, page, SideBarGroups()[static_cast<std::size_t>(group)].caption);
    groups_->setCurrentIndex(0);
  } else if (!visible && index >= 0) {
    groups_->removeItem(index);
  }
}

void SideBar::SetColours(int begin, int end) {
  begin_ = begin;
  end_ = end;
  ApplyLook();
}

void SideBar::SetLook(int paintStyle, int fillStyle) {
  paintStyle_ = std::clamp(paintStyle, 0, 2);
  fillStyle_ = std::clamp(fillStyle, 0, 2);
  ApplyLook();
}

void SideBar::ApplyLook() {
  // Fill 0 runs the gradient down the bar, 1 across it, 2 shows the begin
  // colour alone.
  const QString background =
      fillStyle_ == 2 ? CssColour(begin_)
                      : QString("qlineargradient(x1:0, y1:0, x2:%1, y2:%2, stop:0 %3, stop:1 %4)")
                            .arg(fillStyle_ == 1 ? 1 : 0)
                            .arg(fillStyle_ == 0 ? 1 : 0)
                            .arg(CssColour(begin_), CssColour(end_));
  // The standard look raises the items; flat and XP show them flat.
  const QString buttons = paintStyle_ == 0 ? "QToolButton { color: black; border: 1px outset gray; }"
                                           : "QToolButton { color: black; }";
  groups_->setStyleSheet("QWidget#sideBarItems { background: " + background + "; } " + buttons);
}

}  // namespace varn
