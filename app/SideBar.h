#pragma once
// The side bar ("Kenar Menü"): groups of picture-indexed items in a dock
// beside the graphics windows. Only one group is open at a time; a group can
// be hidden, and the groups, their captions and items can be rearranged. An
// item reports its picture index, which decides the action.

#include <QDockWidget>
#include <functional>
#include <memory>

#include "app/SideBarLayout.h"

class QMenu;
class QToolBox;

namespace varn {

// The look of the bar as the registry keeps it: Windows RGB colours of the
// gradient, "Biçim" (0 standard, 1 flat, 2 XP) and "Gölgeleme" (0 vertical
// gradient, 1 horizontal, 2 none).
struct SideBarLook {
  int begin = 7101216;
  int end = 16777215;
  int paintStyle = 2;
  int fillStyle = 1;

  bool operator==(const SideBarLook&) const = default;
};

class SideBar : public QDockWidget {
  Q_OBJECT

 public:
  // `handled` tells which pictures do something; the others are disabled.
  SideBar(std::function<void(int picture)> clicked, std::function<bool(int picture)> handled,
          QWidget* parent = nullptr);

  const PictureLayout& Layout() const { return layout_; }
  // Rebuilds the groups; the open group stays open when it is still shown.
  void SetLayout(PictureLayout layout);

  // The caption of the open group ("Görüntü" by default).
  QString OpenGroup() const;
  void SetOpenGroup(const QString& caption);

  // A group item of "Gizle/Göster": a shown group is hidden and moved last;
  // a hidden one is shown, moved first and opened.
  void ToggleGroup(std::size_t group);
  // "Hepsini Göster", after which the first group is open.
  void ShowAll();

  const SideBarLook& Look() const { return look_; }
  void SetLook(const SideBarLook& look);

  // The popup of the bar; `item` is the item button it was opened on, if any.
  std::unique_ptr<QMenu> MakePopup(QWidget* item = nullptr);

 signals:
  void settingsRequested();
  void customiseRequested();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QWidget* MakeGroupPage(const PictureGroup& group, std::size_t position);
  void Rebuild(const QString& openCaption);
  void ApplyLook();

  std::function<void(int)> clicked_;
  std::function<bool(int)> handled_;
  QToolBox* groups_ = nullptr;
  PictureLayout layout_;
  SideBarLook look_;
};

}  // namespace varn
