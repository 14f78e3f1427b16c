#pragma once
// "Kenar Menü Özelleştir" and "Tuş Menü Özelleştir": the items of the store,
// by category and with their pictures, beside the items of one of the bar's
// groups. Items are added, removed, moved up and down, divided by
// separators; the side bar's groups can be renamed; "Orijinal Durum" gives
// back the designed layout. Nothing changes on the bar until OK.

#include <QDialog>

#include "app/SideBarLayout.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTreeWidget;

namespace varn {

class CustomiseDialog : public QDialog {
  Q_OBJECT

 public:
  // `named`: the groups can be chosen and renamed (the side bar); without it
  // the dialog works on the first group alone (the button bar).
  CustomiseDialog(const QString& title, PictureLayout current, PictureLayout designed, bool named,
                  QWidget* parent = nullptr);

  const PictureLayout& Result() const { return layout_; }

  // The buttons' work, also for tests.
  void ChooseGroup(int group);
  void AddItem(int picture);
  void RemoveItem();
  void MoveItem(int step);
  void AddSeparator();
  void Original();

 private:
  QWidget* MakeStore();
  void ShowGroup(int row);
  std::vector<int>& Items() { return layout_[static_cast<std::size_t>(group_)].pictures; }

  PictureLayout layout_;
  const PictureLayout designed_;
  int group_ = 0;
  QTreeWidget* store_;
  QListWidget* items_;
  QComboBox* groups_ = nullptr;
  QLineEdit* caption_ = nullptr;
};

}  // namespace varn
