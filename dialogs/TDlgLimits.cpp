/*
 * Edits the project limits in six fields, minimums on one row and maximums on the next, with Y, X
 * and Z in columns; the fields are filled from the project's limits when the dialog is built.
 * Buttons refill the fields from the data extents or the active view, delete everything outside
 * the typed box, or apply the box and close. Every read goes through Read, which shows a message
 * on a parse error and returns nullopt.
 */
#include "dialogs/TDlgLimits.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <optional>
#include <string>
#include <variant>

#include "base/Numbers.h"
#include "commands/ProjectLimits.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

// The order matches Fill's values and Read's fields: the minimums, then the maximums, each in Y,
// X, Z order.
constexpr char kNames[6][6] = {"EdYmi", "EdXmi", "EdZMi", "EdYma", "EdXma", "EdZma"};

// The hourglass while the dialog works on the whole project.
class Hourglass {
 public:
  // The cursor is restored in the destructor, so it also comes back when the guarded work throws.
  Hourglass() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

QPushButton* Button(QWidget* parent, const char* caption, const char* hint) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setToolTip(QString::fromUtf8(hint));
  // No button becomes default just by taking focus, so Enter does not press whichever button was
  // focused last.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TDlgLimits::TDlgLimits(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("TDlgLimits");
  setWindowTitle("Proje Limitleri");
  auto* grid = new QGridLayout(this);
  // As large as its fields need: national grid coordinates have seven
  // whole digits, and a field must show them all with their decimals.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  const char* columns[] = {"Sağa (Y)", "Yukarı(X)", "Kot(Z)"};
  for (int c = 0; c < 3; ++c)
    grid->addWidget(new QLabel(QString::fromUtf8(columns[c]), this), 0, c + 1);
  grid->addWidget(new QLabel("Minumum :", this), 1, 0);
  grid->addWidget(new QLabel("Maksimum :", this), 2, 0);
  for (int i = 0; i < 6; ++i) {
    QLineEdit* edit = new QLineEdit(this);
    edit->setObjectName(kNames[i]);
    edit->installEventFilter(this);
    const QString widest = "-99999999.99";
    // The width comes from a sample with a sign, eight whole digits and two decimals, plus two
    // average characters and 12 px.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(widest) +
                          edit->fontMetrics().averageCharWidth() * 2 + 12);
    edits_[static_cast<std::size_t>(i)] = edit;
    // Field i goes to grid row 1 + i/3 and column 1 + i%3, so i = 4 (EdXma) lands at row 2, column
    // 2.
    grid->addWidget(edit, 1 + i / 3, 1 + i % 3);
  }
  QPushButton* compute = Button(this, "&H", "Projedeki bilgilerden Hesapla");
  QPushButton* visible = Button(this, "&G", "Ekranda Görünen Kısmı Proje limitleri olarak al.");
  QPushButton* remove = Button(this, "&S", "Proje limitleri dışındaki herşeyi sil");
  QPushButton* ok = Button(this, "OK", "");
  QPushButton* cancel = Button(this, "İptal", "");
  compute->setObjectName("Button1");
  visible->setObjectName("Button2");
  remove->setObjectName("Button3");
  ok->setObjectName("OKBtn");
  cancel->setObjectName("CancelBtn");
  grid->addWidget(compute, 1, 4);
  grid->addWidget(visible, 2, 4);
  grid->addWidget(remove, 3, 4);
  grid->addWidget(ok, 3, 2);
  grid->addWidget(cancel, 3, 3);
  connect(compute, &QPushButton::clicked, this, &TDlgLimits::Compute);
  connect(visible, &QPushButton::clicked, this, &TDlgLimits::TakeVisible);
  connect(remove, &QPushButton::clicked, this, &TDlgLimits::DeleteOutside);
  connect(ok, &QPushButton::clicked, this, &TDlgLimits::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  Fill(ProjectLimitsBox(session_.project.Limits));
  // The fixed-size layout is settled before rect() is used below to centre the dialog.
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

void TDlgLimits::Fill(const LimitsBox& box) {
  const double values[] = {box.yMin, box.xMin, box.zMin, box.yMax, box.xMax, box.zMax};
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    // Values get two decimals, and the cursor goes to 0 so a long value shows its leading digits.
    edits_[i]->setText(QString::fromStdString(FormatFixed(values[i], 2)));
    edits_[i]->setCursorPosition(0);
  }
}

void TDlgLimits::Compute() {
  Fill(ComputeDataExtents(session_.project));
}

void TDlgLimits::TakeVisible() {
  const Hourglass busy;
  Fill(VisibleExtents(session_.project, session_.port.ActiveView()));
  // The limits rectangle passed through the fence; no fence is left afterwards.
  session_.fence.Clear();
}

void TDlgLimits::DeleteOutside() {
  // On a parse error the message has already been shown, and nothing is deleted.
  const std::optional<LimitsBox> box = Read();
  if (!box) return;
  const Hourglass busy;
  DeleteOutsideLimits(session_, *box);
  // The dialog stays open, so the beep is the only sign that the deletion has finished.
  QApplication::beep();
}

void TDlgLimits::Confirm() {
  // If the fields are unsound, a message is shown and the limits stay as they were, yet the dialog
  // still closes.
  if (const std::optional<LimitsBox> box = Read()) ApplyProjectLimits(session_, *box);
  accept();
}

std::optional<LimitsBox> TDlgLimits::Read() {
  std::array<std::string, 6> fields;
  for (std::size_t i = 0; i < edits_.size(); ++i) fields[i] = edits_[i]->text().toStdString();
  // The variant holds either the box or a Cad error code.
  const std::variant<LimitsBox, Cad> read = ReadLimitFields(fields);
  if (const Cad* error = std::get_if<Cad>(&read)) {
    session_.port.Message(CadMessage(*error));
    return std::nullopt;
  }
  return std::get<LimitsBox>(read);
}

bool TDlgLimits::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
  // If the field does not parse, a message is shown and focus stays put; otherwise focus moves on.
  // Enter is consumed either way, so it never reaches the dialog.
  if (!ParseReal(edit->text().toStdString())) {
    session_.port.Message(CadMessage(Cad::kBadValue));
  } else {
    focusNextChild();
  }
  return true;
}

}  // namespace varn
