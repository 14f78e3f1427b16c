/*
 * Builds a modeless tool dialog from a FormView. ShowView clears the form and makes one row per
 * field, choosing each widget from the field's type, and Values reads every row back as a name and
 * text pair in the same order. Button presses and closing go to hooks_.pressed with those values,
 * unless a button has its own local action. The dialog filters events on its edit fields and
 * boxes: Enter checks the typed value, and a double click on a layer field asks
 * hooks_.chooseLayer. rows_ is the shared state that Control, RowOf and LimitRows look up by name
 * or position.
 */
#include "dialogs/ModelessForm.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/Numbers.h"
#include "dialogs/ToolWindow.h"

namespace varn {
namespace {

// Appended to the refused text, so "12,5" is reported as "12,5  Girilen değer hatalı !".
constexpr std::string_view kBadValue = "  Girilen değer hatalı !";

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

ModelessForm::ModelessForm(std::vector<Button> buttons, Hooks hooks, QWidget* parent)
    : QDialog(parent, kToolWindowFlags), hooks_(std::move(hooks)) {
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  body_ = new QWidget(this);
  form_ = new QFormLayout(body_);
  layout->addWidget(body_);
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (const Button& b : buttons) {
    auto* button = new QPushButton(b.caption, this);
    // No button becomes the default, so Enter in a field is handled by eventFilter rather than
    // pressing a button.
    button->setAutoDefault(false);
    const DialogButton reports = b.reports;
    connect(button, &QPushButton::clicked, this, [this, reports, local = b.local] {
      if (local) {
        local(*this);
      } else if (hooks_.pressed) {
        // Without a pressed hook, a button with no local action does nothing.
        hooks_.pressed(reports, Values());
      }
    });
    row->addWidget(button);
  }
  layout->addLayout(row);
}

// A layer's number from 1 to the number of layers; a number already outside
// that range stays what it is until the user changes it.
QWidget* ModelessForm::MakeLayerField(const FormField& field) {
  auto* spin = new QSpinBox(body_);
  // An empty or non-integer value starts the field at 1.
  const int layer = ParseInteger(field.value).value_or(1);
  const int count = hooks_.layerCount ? hooks_.layerCount() : layer;
  // Value 7 with 5 layers gives the range 1 to 7; value 0 gives 0 to 5.
  spin->setRange(std::min(1, layer), std::max(count, layer));
  spin->setValue(layer);
  // Its edit line takes the double click; the keys reach the spin box when
  // the focus came by Tab and its edit line when a click put it there.
  spin->installEventFilter(this);
  if (auto* line = spin->findChild<QLineEdit*>()) line->installEventFilter(this);
  connect(spin, &QSpinBox::valueChanged, this, [this](int value) { LayerChanged(value); });
  return spin;
}

QWidget* ModelessForm::MakeChoice(const FormField& field) {
  auto* box = new QComboBox(body_);
  for (const std::string& choice : field.choices) box->addItem(Q(choice));
  // On a box that cannot be edited, a value that is not among the choices leaves the first item
  // selected.
  box->setCurrentText(Q(field.value));
  if (field.follower.empty()) return box;
  // The follower is looked up by name on each change, and an index beyond followerTexts leaves its
  // label as it is.
  connect(box, &QComboBox::currentIndexChanged, this,
          [this, follower = field.follower, texts = field.followerTexts](int index) {
            auto* label = qobject_cast<QLabel*>(Control(follower));
            if (label && index >= 0 && index < static_cast<int>(texts.size())) {
              label->setText(Q(texts[static_cast<std::size_t>(index)]));
            }
          });
  return box;
}

QWidget* ModelessForm::MakeWidget(const FormField& field) {
  using Type = FormField::Type;
  switch (field.type) {
    case Type::ReadOnly: {
      auto* label = new QLabel(Q(field.value), body_);
      label->setTextInteractionFlags(Qt::TextSelectableByMouse);
      return label;
    }
    case Type::Choice:
      return MakeChoice(field);
    case Type::Check: {
      auto* box = new QCheckBox(body_);
      // Only "1" checks the box; Values writes it back as "1" or "0".
      box->setChecked(field.value == "1");
      return box;
    }
    case Type::Button: {
      // The button shows the symbol's number; the palette chooses another.
      auto* button = new QPushButton(Q(field.value), body_);
      // A disabled button never emits clicked, so the handler below calls chooseSymbol only when
      // the hook exists.
      button->setEnabled(static_cast<bool>(hooks_.chooseSymbol));
      button->setToolTip("Değiştirmek için tıkla");
      connect(button, &QPushButton::clicked, this, [this, button] {
        // Text that is not a number passes 0 as the current symbol.
        if (const std::optional<int> chosen = hooks_.chooseSymbol(button->text().toInt())) {
          button->setText(QString::number(*chosen));
        }
      });
      return button;
    }
    case Type::Text:
      // Text fields go on to a layer field, an editable box or a plain edit line, checked in that
      // order.
      break;
  }
  if (field.layer) return MakeLayerField(field);
  if (!field.choices.empty()) {
    auto* box = new QComboBox(body_);
    box->setEditable(true);
    for (const std::string& choice : field.choices) box->addItem(Q(choice));
    box->setCurrentText(Q(field.value));
    // The keys reach the box when the focus came by Tab, and its edit line
    // when a click put it there.
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
    return box;
  }
  auto* edit = new QLineEdit(Q(field.value), body_);
  edit->installEventFilter(this);
  return edit;
}

void ModelessForm::ShowView(const FormView& view) {
  while (form_->rowCount() > 0) form_->removeRow(0);
  rows_.clear();
  for (const FormField& field : view.fields) {
    Row row{field, nullptr, MakeWidget(field)};
    row.widget->setObjectName(Q(field.name));
    if (field.type == FormField::Type::Check) {
      // MakeWidget makes a QCheckBox for every Check field; the caption sits inside the box, so it
      // gets no label.
      static_cast<QCheckBox*>(row.widget)->setText(Q(field.caption));
      form_->addRow(row.widget);
    } else {
      row.label = new QLabel(Q(field.caption), body_);
      // The caption's "&" letter takes the focus to its field with Alt.
      row.label->setBuddy(row.widget);
      form_->addRow(row.label, row.widget);
    }
    rows_.push_back(row);
  }
  // The new rows keep the limit that was set before.
  LimitRows(limitRows_);
  setWindowTitle(Q(view.caption));
  adjustSize();
  // The first time over the middle of the main window. Left to Qt, under a
  // window manager the form came up in the screen's corner with its title
  // bar above the screen; later it opens where the user left it.
  if (!testAttribute(Qt::WA_Moved) && parentWidget()) {
    const QRect over = parentWidget()->window()->frameGeometry();
    move(over.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
  // Without takesFocus_ the form is shown and raised but not activated, so the focus stays where
  // it was.
  if (!takesFocus_) return;
  activateWindow();
  // Only the first Text row gets the focus: an editable box's edit line, or the widget itself.
  for (const Row& row : rows_) {
    if (row.field.type != FormField::Type::Text) continue;
    auto* box = qobject_cast<QComboBox*>(row.widget);
    QWidget* target = box ? static_cast<QWidget*>(box->lineEdit()) : row.widget;
    target->setFocus();
    break;
  }
}

DialogValues ModelessForm::Values() const {
  DialogValues values;
  for (const Row& row : rows_) {
    QString text;
    // At most one cast matches each widget; a widget none of them matches reports an empty text.
    if (auto* edit = qobject_cast<QLineEdit*>(row.widget)) text = edit->text();
    if (auto* box = qobject_cast<QComboBox*>(row.widget)) text = box->currentText();
    if (auto* spin = qobject_cast<QSpinBox*>(row.widget)) text = QString::number(spin->value());
    if (auto* check = qobject_cast<QCheckBox*>(row.widget)) text = check->isChecked() ? "1" : "0";
    if (auto* label = qobject_cast<QLabel*>(row.widget)) text = label->text();
    if (auto* button = qobject_cast<QPushButton*>(row.widget)) text = button->text();
    // Hidden rows are reported as well, in row order.
    values.emplace_back(row.field.name, text.toStdString());
  }
  return values;
}

// The first row with that name, or nullptr.
QWidget* ModelessForm::Control(const std::string& name) const {
  for (const Row& row : rows_) {
    if (row.field.name == name) return row.widget;
  }
  return nullptr;
}

void ModelessForm::LimitRows(int rows) {
  limitRows_ = rows;
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    // rows_ and the form's rows match one for one, so with 2 only the first two rows stay visible.
    const bool shown = rows == 0 || i < rows;
    form_->setRowVisible(i, shown);
  }
  adjustSize();
}

void ModelessForm::reject() {
  // Cancel is reported before the dialog hides.
  if (hooks_.pressed) hooks_.pressed(DialogButton::Cancel, Values());
  QDialog::reject();
}

const ModelessForm::Row* ModelessForm::RowOf(const QObject* widget) const {
  for (const Row& row : rows_) {
    if (row.widget == widget) return &row;
  }
  return nullptr;
}

void ModelessForm::LayerChanged(int layer) {
  if (!hooks_.layerName) return;
  const QString name = hooks_.layerName(layer);
  // A null name, for a number outside the table, leaves the label unchanged.
  if (name.isNull()) return;
  if (auto* label = qobject_cast<QLabel*>(Control("lblTabakaIsmi"))) label->setText(name);
}

bool ModelessForm::AcceptEnter(const Row& row) {
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(row.widget)) text = edit->text();
  if (auto* box = qobject_cast<QComboBox*>(row.widget)) text = box->currentText();
  // The spin box's text without its prefix and suffix.
  if (auto* spin = qobject_cast<QSpinBox*>(row.widget)) text = spin->cleanText();
  const std::string typed = text.toStdString();
  bool good = true;
  // A field with neither check accepts any text.
  if (row.field.check == FormField::Check::Number) good = ParseReal(typed).has_value();
  if (row.field.check == FormField::Check::Integer) good = ParseInteger(typed).has_value();
  if (!good) {
    if (hooks_.message) hooks_.message(Q(typed + std::string(kBadValue)));
    row.widget->setFocus();
    return false;
  }
  return true;
}

bool ModelessForm::eventFilter(QObject* watched, QEvent* event) {
  // The edit line of an editable box or a spin box stands for its box.
  const QObject* parent = watched->parent();
  // Events on the edit line inside a box are matched to that box's row.
  const bool boxLine =
      qobject_cast<QLineEdit*>(watched) && parent &&
      (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QSpinBox*>(parent));
  const Row* row = RowOf(boxLine ? parent : watched);
  if (!row) return QDialog::eventFilter(watched, event);
  // The double click is consumed even when no layer is chosen.
  if (event->type() == QEvent::MouseButtonDblClick && row->field.layer && hooks_.chooseLayer) {
    if (const std::optional<int> layer = hooks_.chooseLayer()) {
      auto* spin = static_cast<QSpinBox*>(row->widget);
      // Raising the maximum lets a chosen layer beyond the range fit.
      spin->setMaximum(std::max(spin->maximum(), *layer));
      spin->setValue(*layer);
    }
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
  // Enter is always consumed. A refused value keeps the focus, an enterStarts field reports Draw,
  // and any other field passes the focus on.
  if (AcceptEnter(*row)) {
    if (row->field.enterStarts && hooks_.pressed) {
      hooks_.pressed(DialogButton::Draw, Values());
    } else {
      focusNextChild();
    }
  }
  return true;
}

}  // namespace varn
