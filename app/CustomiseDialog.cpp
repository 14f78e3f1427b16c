/*
 * Edits a private copy of a PictureLayout. The left tree lists every side-bar item by category,
 * the middle buttons edit, and the right list shows the pictures of the chosen group. Every edit
 * changes layout_ through Items(), which always refers to the group at group_, and then rebuilds
 * the list with ShowGroup, so the widget and the vector stay in step. ChooseGroup must run before
 * any edit because it fixes group_ and fills the list; the constructor calls it last. Result hands
 * the edited layout back to the caller.
 */
#include "app/CustomiseDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/MenuTable.h"
#include "app/SideBarIcons.h"

namespace varn {
namespace {

// Store leaves carry their picture number under this role and category rows carry none; that
// difference is how adding tells a leaf from a heading.
constexpr int kPictureRole = Qt::UserRole;
const QString kSeparatorText = "──────────";

}  // namespace

CustomiseDialog::CustomiseDialog(const QString& title, PictureLayout current,
                                 PictureLayout designed, bool named, QWidget* parent)
    : QDialog(parent), layout_(std::move(current)), designed_(std::move(designed)) {
  setObjectName("CustomiseDialog");
  setWindowTitle(title);
  resize(620, 480);
  // If the current layout is empty the designed one is used, and if that is empty too a single
  // group named after the title is made, so group_ 0 always indexes a real group.
  if (layout_.empty()) layout_ = designed_;
  if (layout_.empty()) layout_.push_back({title, {}, true});

  auto* columns = new QHBoxLayout;
  columns->addWidget(MakeStore(), 1);

  auto* middle = new QVBoxLayout;
  // autoDefault is off so that focusing an edit button does not make it the default; Enter stays
  // with OK.
  const auto button = [this, middle](const char* name, const QString& text, auto work) {
    auto* made = new QPushButton(text, this);
    made->setObjectName(name);
    made->setAutoDefault(false);
    connect(made, &QPushButton::clicked, this, work);
    middle->addWidget(made);
  };
  button("ekle", "&Ekle >", [this] {
    const QTreeWidgetItem* chosen = store_->currentItem();
    // A heading holds no picture data, so adding with a category row chosen does nothing.
    if (chosen && chosen->data(0, kPictureRole).isValid()) {
      AddItem(chosen->data(0, kPictureRole).toInt());
    }
  });
  button("cikar", "< Çı&kar", [this] { RemoveItem(); });
  button("yukari", "Y&ukarı", [this] { MoveItem(-1); });
  button("asagi", "&Aşağı", [this] { MoveItem(1); });
  button("ayirici", "A&yırıcı", [this] { AddSeparator(); });
  middle->addStretch();
  button("orijinal", "&Orijinal Durum", [this] { Original(); });
  columns->addLayout(middle);

  auto* right = new QVBoxLayout;
  if (named) {
    auto* form = new QFormLayout;
    groups_ = new QComboBox(this);
    groups_->setObjectName("gruplar");
    caption_ = new QLineEdit(this);
    caption_->setObjectName("grupAdi");
    form->addRow("Grup :", groups_);
    form->addRow("Başlık :", caption_);
    right->addLayout(form);
    connect(groups_, &QComboBox::activated, this, &CustomiseDialog::ChooseGroup);
    connect(caption_, &QLineEdit::textEdited, this, [this](const QString& text) {
      // A group keeps a caption: the settings and the popup need one.
      if (text.trimmed().isEmpty()) return;
      // The caption is written straight into layout_ and the combo entry, so a rename survives
      // switching groups.
      layout_[static_cast<std::size_t>(group_)].caption = text;
      groups_->setItemText(group_, text);
    });
  }
  items_ = new QListWidget(this);
  items_->setObjectName("ogeler");
  items_->setIconSize(QSize(24, 24));
  right->addWidget(items_);
  columns->addLayout(right, 1);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(columns);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("İptal", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  outer->addWidget(buttons);
  ChooseGroup(0);
}

QWidget* CustomiseDialog::MakeStore() {
  store_ = new QTreeWidget(this);
  store_->setObjectName("komutlar");
  store_->setHeaderHidden(true);
  store_->setIconSize(QSize(24, 24));
  for (const SideBarGroup& group : SideBarGroups()) {
    auto* category = new QTreeWidgetItem(store_, QStringList(group.caption));
    // Headings are enabled but not selectable.
    category->setFlags(Qt::ItemIsEnabled);
    for (const SideBarItem& item : group.items) {
      auto* leaf = new QTreeWidgetItem(category, QStringList(item.caption));
      leaf->setIcon(0, SideBarIcon(item.picture));
      leaf->setData(0, kPictureRole, item.picture);
    }
  }
  store_->expandAll();
  connect(store_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (item->data(0, kPictureRole).isValid()) AddItem(item->data(0, kPictureRole).toInt());
  });
  return store_;
}

void CustomiseDialog::ShowGroup(int row) {
  items_->clear();
  for (const int picture : Items()) {
    // Separators are stored as kSeparatorPicture and shown as a line of box characters with no
    // icon.
    auto* item = new QListWidgetItem(
        picture == kSeparatorPicture ? kSeparatorText : StoredCaption(picture), items_);
    if (picture != kSeparatorPicture) item->setIcon(SideBarIcon(picture));
  }
  // The requested row is clamped to the last one; on an empty list count()-1 is -1, which leaves
  // no current row. Example: removing the last of three items asks for row 2 with two left, so row
  // 1 becomes current.
  items_->setCurrentRow(std::min(row, items_->count() - 1));
}

void CustomiseDialog::ChooseGroup(int group) {
  // Indices outside the layout are ignored.
  if (group < 0 || group >= static_cast<int>(layout_.size())) return;
  group_ = group;
  if (groups_) {
    // The combo is refilled each time so renamed captions show, and setCurrentIndex then restores
    // the choice.
    groups_->clear();
    for (const PictureGroup& each : layout_) groups_->addItem(each.caption);
    groups_->setCurrentIndex(group_);
    caption_->setText(layout_[static_cast<std::size_t>(group_)].caption);
  }
  ShowGroup(0);
}

void CustomiseDialog::AddItem(int picture) {
  // After the chosen item, or at the end when none is chosen.
  const int row = items_->currentRow();
  // Example: with row 2 current the picture goes to index 3; with no current row it is appended.
  // Either way the new item becomes current.
  const int at = row >= 0 ? row + 1 : static_cast<int>(Items().size());
  Items().insert(Items().begin() + at, picture);
  ShowGroup(at);
}

void CustomiseDialog::AddSeparator() {
  AddItem(kSeparatorPicture);
}

void CustomiseDialog::RemoveItem() {
  const int row = items_->currentRow();
  if (row < 0) return;
  Items().erase(Items().begin() + row);
  // The item after the removed one slides into its row and becomes current.
  ShowGroup(row);
}

void CustomiseDialog::MoveItem(int step) {
  const int row = items_->currentRow();
  const int to = row + step;
  // A move past either end is ignored, so Up on row 0 or Down on the last row changes nothing.
  if (row < 0 || to < 0 || to >= static_cast<int>(Items().size())) return;
  std::swap(Items()[static_cast<std::size_t>(row)], Items()[static_cast<std::size_t>(to)]);
  ShowGroup(to);
}

void CustomiseDialog::Original() {
  // Every group is replaced, not only the shown one, and an empty designed layout falls back to
  // one group named after the title, as in the constructor.
  layout_ = designed_;
  if (layout_.empty()) layout_.push_back({windowTitle(), {}, true});
  ChooseGroup(0);
}

}  // namespace varn
