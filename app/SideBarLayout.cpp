/*
 * Builds, reorders and serialises side bar layouts. The designed layout and item captions both
 * come from the menu table's side bar groups, and a decoded picture is kept only when that table
 * gives it a caption or it is a separator. Hiding and showing move a group to an end of the list,
 * and a damaged stored text yields nullopt.
 */
#include "app/SideBarLayout.h"

#include <algorithm>

#include "app/MenuTable.h"

namespace varn {
namespace {

// `to` indexes the layout after the erase: with four groups, hiding index 1 passes to = 3, which
// after the erase is the end.
void MoveGroup(PictureLayout& layout, std::size_t from, std::size_t to) {
  PictureGroup group = std::move(layout[from]);
  layout.erase(layout.begin() + static_cast<std::ptrdiff_t>(from));
  layout.insert(layout.begin() + static_cast<std::ptrdiff_t>(to), std::move(group));
}

}  // namespace

PictureLayout DesignedSideBarLayout() {
  PictureLayout layout;
  for (const SideBarGroup& group : SideBarGroups()) {
    PictureGroup made{group.caption, {}, true};
    for (const SideBarItem& item : group.items) made.pictures.push_back(item.picture);
    layout.push_back(std::move(made));
  }
  return layout;
}

QString StoredCaption(int picture) {
  for (const SideBarGroup& group : SideBarGroups()) {
    for (const SideBarItem& item : group.items) {
      // The first match in designed order wins.
      if (item.picture == picture) return item.caption;
    }
  }
  return {};
}

void HideGroup(PictureLayout& layout, std::size_t group) {
  if (group >= layout.size()) return;
  layout[group].visible = false;
  MoveGroup(layout, group, layout.size() - 1);
}

void ShowGroup(PictureLayout& layout, std::size_t group) {
  if (group >= layout.size()) return;
  layout[group].visible = true;
  MoveGroup(layout, group, 0);
}

void ShowAllGroups(PictureLayout& layout) {
  // Moving a group to the front leaves the positions after it as they were,
  // so each group is visited once.
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (!layout[i].visible) ShowGroup(layout, i);
  }
}

QStringList EncodeLayout(const PictureLayout& layout) {
  QStringList texts;
  for (const PictureGroup& group : layout) {
    QStringList numbers;
    for (const int picture : group.pictures) numbers << QString::number(picture);
    texts << group.caption + '|' + numbers.join(',');
  }
  return texts;
}

std::optional<PictureLayout> DecodeLayout(const QStringList& texts) {
  if (texts.isEmpty()) return std::nullopt;
  PictureLayout layout;
  for (const QString& text : texts) {
    // The caption is the user's and may hold a bar itself; the numbers never do.
    const qsizetype bar = text.lastIndexOf('|');
    // Rejects a text with no bar (-1) and one with an empty caption (0).
    if (bar <= 0) return std::nullopt;
    PictureGroup group{text.left(bar), {}, true};
    // An empty number list is allowed and gives an empty group; spaces around numbers are trimmed.
    for (const QString& number : text.mid(bar + 1).split(',', Qt::SkipEmptyParts)) {
      bool ok = false;
      const int picture = number.trimmed().toInt(&ok);
      // One unreadable number discards the whole layout, not just its group.
      if (!ok) return std::nullopt;
      if (picture == kSeparatorPicture || !StoredCaption(picture).isEmpty()) {
        group.pictures.push_back(picture);
      }
    }
    layout.push_back(std::move(group));
  }
  return layout;
}

}  // namespace varn
