/*
 * Builds the side bar dock from a picture layout: each shown group becomes a page of a tool box,
 * each picture an auto-raised button with a wrapped caption and a drawn icon, and a separator
 * index a sunken line. Every change to the layout (hiding, showing, removing an item or a whole
 * new layout) rebuilds the tool box through Rebuild, which reapplies the look and reopens a group
 * by its caption. Buttons carry their group position and slot as properties. The context menu
 * reads them to find the item it was opened on and to remove that item from layout_.
 */
#include "app/SideBar.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QScrollArea>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/SideBarIcons.h"
#include "graphics/QPainterCanvas.h"

namespace varn {
namespace {

// The bar's least width; captions wrap at 16 pixels less, 94.
constexpr int kWidth = 110;

// Long captions go onto as many lines as the bar's width needs, so that no
// group widens the bar when it opens.
QString Wrapped(const QString& caption, const QFontMetrics& metrics, int width) {
  QString out;
  QString line;
  for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    // Words are joined greedily: a word that would push the current line past `width` starts a new
    // line, but a line's first word is kept even when it alone is wider. With width 94, if "Proje"
    // fits and "Proje Limitleri" measures 100, the result begins "Proje\n" and "Limitleri" opens
    // the next line.
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      out += line + '\n';
      line = word;
    } else {
      line = longer;
    }
  }
  // The last line has no trailing newline; an empty or all-space caption gives an empty string.
  return out + line;
}

QString CssColour(int rgb) {
  // name() gives the #rrggbb form used in the style sheet.
  return ToQColor(rgb).name();
}

}  // namespace

SideBar::SideBar(std::function<void(int picture)> clicked,
                 std::function<bool(int picture)> handled, QWidget* parent)
    : QDockWidget("Kenar Menü", parent),
      clicked_(std::move(clicked)),
      handled_(std::move(handled)) {
  setObjectName("dxSideBar1");
  // Movable only, so the bar can be docked left or right but cannot be closed or floated.
  setFeatures(QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  // An empty widget stands in for the title bar, so no title is drawn.
  setTitleBarWidget(new QWidget(this));
  setMinimumWidth(kWidth);
  // groups_ is still null here, so the caption handed on is empty and no group is opened by name.
  SetLayout(DesignedSideBarLayout());
}

QWidget* SideBar::MakeGroupPage(const PictureGroup& group, std::size_t position) {
  auto* inner = new QWidget;
  inner->setObjectName("sideBarItems");
  auto* layout = new QVBoxLayout(inner);
  layout->setSpacing(2);
  // slot counts separators too, so it indexes group.pictures directly, as the removal in MakePopup
  // needs.
  for (std::size_t slot = 0; slot < group.pictures.size(); ++slot) {
    const int picture = group.pictures[slot];
    if (picture == kSeparatorPicture) {
      auto* line = new QFrame(inner);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      layout->addWidget(line);
      continue;
    }
    const QString caption = StoredCaption(picture);
    auto* button = new QToolButton(inner);
    button->setText(Wrapped(caption, button->fontMetrics(), kWidth - 16));
    button->setToolTip(caption);
    button->setIcon(SideBarIcon(picture));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A word longer than the bar is cut rather than widen the bar.
    button->setMinimumWidth(1);
    // These properties let contextMenuEvent recognise an item button and let "Öğeyi Kaldır" find
    // the item in layout_; separators carry none, so the popup cannot remove them.
    button->setProperty("picture", picture);
    button->setProperty("group", static_cast<int>(position));
    button->setProperty("slot", static_cast<int>(slot));
    // A picture that `handled` rejects is still shown, greyed out.
    button->setEnabled(handled_(picture));
    connect(button, &QToolButton::clicked, this, [this, picture] { clicked_(picture); });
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

void SideBar::Rebuild(const QString& openCaption) {
  // A new tool box rather than pages taken out of the old one: pages
  // removed from a tool box leave it holding parts of them.
  auto* groups = new QToolBox;
  // position counts hidden groups too, so a button's "group" property is its index in layout_, not
  // its page index in the tool box.
  for (std::size_t position = 0; position < layout_.size(); ++position) {
    const PictureGroup& group = layout_[position];
    if (group.visible) groups->addItem(MakeGroupPage(group, position), group.caption);
  }
  setWidget(groups);
  // The old tool box goes only after the new one is set; callers read OpenGroup before calling,
  // because afterwards it reads the new box.
  delete groups_;
  groups_ = groups;
  ApplyLook();
  SetOpenGroup(openCaption);
}

void SideBar::SetLayout(PictureLayout layout) {
  // Read before the swap, while groups_ still shows the old layout.
  const QString open = OpenGroup();
  layout_ = std::move(layout);
  Rebuild(open);
}

QString SideBar::OpenGroup() const {
  return groups_ ? groups_->itemText(groups_->currentIndex()) : QString();
}

void SideBar::SetOpenGroup(const QString& caption) {
  // A caption no longer shown matches nothing and leaves the new box's current page as it is; with
  // duplicate captions the last match wins.
  for (int i = 0; i < groups_->count(); ++i) {
    if (groups_->itemText(i) == caption) groups_->setCurrentIndex(i);
  }
}

void SideBar::ToggleGroup(std::size_t group) {
  if (group >= layout_.size()) return;
  if (layout_[group].visible) {
    HideGroup(layout_, group);
    Rebuild(OpenGroup());
    return;
  }
  ShowGroup(layout_, group);
  // ShowGroup moved the group to position 0, so it is the first page and is opened by index.
  Rebuild({});
  groups_->setCurrentIndex(0);
}

void SideBar::ShowAll() {
  ShowAllGroups(layout_);
  Rebuild({});
  groups_->setCurrentIndex(0);
}

void SideBar::SetLook(const SideBarLook& look) {
  look_ = look;
  ApplyLook();
}

void SideBar::ApplyLook() {
  // Fill 0 runs the gradient down the bar, 1 across it, 2 shows the begin
  // colour alone.
  const int fill = look_.fillStyle;
  // Fill 1 gives x2:1, y2:0 (left to right); fill 0 gives x2:0, y2:1 (top to bottom).
  const QString background =
      fill == 2 ? CssColour(look_.begin)
                : QString("qlineargradient(x1:0, y1:0, x2:%1, y2:%2, stop:0 %3, stop:1 %4)")
                      .arg(fill == 1 ? 1 : 0)
                      .arg(fill == 0 ? 1 : 0)
                      .arg(CssColour(look_.begin), CssColour(look_.end));
  // The standard look raises the items; flat and XP show them flat.
  const QString buttons = look_.paintStyle == 0
                              ? "QToolButton { color: black; border: 1px outset gray; }"
                              : "QToolButton { color: black; }";
  // The background reaches only the inner widgets named in MakeGroupPage; the button rule reaches
  // every tool button in the box.
  groups_->setStyleSheet("QWidget#sideBarItems { background: " + background + "; } " + buttons);
}

std::unique_ptr<QMenu> SideBar::MakePopup(QWidget* item) {
  auto popup = std::make_unique<QMenu>();
  QMenu* showHide = popup->addMenu("Gizle/Göster");
  connect(showHide->addAction("Hepsini Göster"), &QAction::triggered, this, [this] { ShowAll(); });
  showHide->addSeparator();
  // The check items follow the groups as they are now, so a renamed group
  // can still be hidden and shown.
  for (std::size_t position = 0; position < layout_.size(); ++position) {
    QString caption = layout_[position].caption;
    // Doubling '&' shows it literally instead of marking a shortcut; only the local copy of the
    // caption changes.
    QAction* check = showHide->addAction(caption.replace('&', "&&"));
    check->setCheckable(true);
    check->setChecked(layout_[position].visible);
    connect(check, &QAction::triggered, this, [this, position] { ToggleGroup(position); });
  }
  connect(popup->addAction("Ayarlar"), &QAction::triggered, this, &SideBar::settingsRequested);
  popup->addSeparator();
  connect(popup->addAction("Özelleştir"), &QAction::triggered, this,
          &SideBar::customiseRequested);
  QAction* remove = popup->addAction("Öğeyi Kaldır");
  // Without an item button, as on a caption or empty area, the action is shown but disabled.
  const QVariant group = item ? item->property("group") : QVariant();
  remove->setEnabled(group.isValid());
  if (group.isValid()) {
    const auto position = static_cast<std::size_t>(group.toInt());
    const auto slot = static_cast<std::size_t>(item->property("slot").toInt());
    connect(remove, &QAction::triggered, this, [this, position, slot] {
      // The popup has no loop of its own, so the layout may have been rebuilt before the action
      // fires; the saved position and slot are checked against the current layout before erasing.
      if (position >= layout_.size() || slot >= layout_[position].pictures.size()) return;
      std::vector<int>& pictures = layout_[position].pictures;
      pictures.erase(pictures.begin() + static_cast<std::ptrdiff_t>(slot));
      Rebuild(OpenGroup());
    });
  }
  return popup;
}

void SideBar::contextMenuEvent(QContextMenuEvent* event) {
  // childAt may hit a child inside a button; the walk climbs to the widget carrying a "group"
  // property, or ends at null.
  QWidget* item = childAt(event->pos());
  while (item && !item->property("group").isValid()) item = item->parentWidget();
  // Shown without a loop of its own: what the popup does may rebuild the
  // page whose item the event came from.
  QMenu* popup = MakePopup(item).release();
  // Ownership passes to Qt, and the menu deletes itself once closed.
  popup->setAttribute(Qt::WA_DeleteOnClose);
  popup->popup(event->globalPos());
}

}  // namespace varn
