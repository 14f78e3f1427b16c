#pragma once
// What the side bar and the button bar hold: named groups of picture
// indices, in position order, each shown or hidden. The designed groups are
// also the store the customisation dialogs offer items from and the layout
// "Orijinal Durum" rebuilds. Layouts travel through the per-user settings as
// one text per group, so a damaged value can be told from a good one.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace varn {

// A picture index that stands for a dividing line between items.
inline constexpr int kSeparatorPicture = -1;
// The button bar's one group.
inline constexpr const char* kKeyBarCaption = "Tuş Menü";

struct PictureGroup {
  QString caption;
  std::vector<int> pictures;
  bool visible = true;

  bool operator==(const PictureGroup&) const = default;
};
using PictureLayout = std::vector<PictureGroup>;

// The side bar's groups in their designed order, all shown.
PictureLayout DesignedSideBarLayout();
// The caption of a picture's item in the store; empty for an unknown picture.
QString StoredCaption(int picture);

// Hiding moves the group to the last position; showing moves it to the
// first, where it is opened.
void HideGroup(PictureLayout& layout, std::size_t group);
void ShowGroup(PictureLayout& layout, std::size_t group);
// "Hepsini Göster": every hidden group, visited first to last by position,
// is shown and moved to the front, so the groups that were hidden end up
// first in reverse order.
void ShowAllGroups(PictureLayout& layout);

// One text per group, "caption|14,15,-1,16"; visibility is kept apart.
QStringList EncodeLayout(const PictureLayout& layout);
// nullopt when a text is not a group; pictures that have no item in the
// store are left out.
std::optional<PictureLayout> DecodeLayout(const QStringList& texts);

}  // namespace varn
