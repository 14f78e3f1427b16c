/*
 * Asks for one line of text in a modal dialog whose position and size are read from an INI file
 * when it is built and written back from its destructor. Ask builds the dialog on the stack,
 * Prepare sets the caption, prompt and prefilled text, exec runs it, and Text is read while the
 * dialog still exists. Enter accepts through the edit's returnPressed signal, and a right-button
 * release on the dialog or on the edit rejects it.
 */
#include "dialogs/TDlgGetString.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "base/IniFile.h"

namespace varn {
namespace {

// The section used by all four placement keys, both when reading and when writing.
constexpr char kSection[] = "Window";
// The smallest width in pixels, used both when placing from the INI and when Prepare sizes the
// dialog to its prompt.
constexpr int kMinimumWidth = 300;
// Added to the prompt's measured text width so the prompt fits inside the dialog.
constexpr int kLabelMargin = 20;
// The edit is kept this much narrower than the dialog.
constexpr int kEditMargin = 30;

}  // namespace

TDlgGetString::TDlgGetString(std::filesystem::path iniPath, QWidget* parent)
    : QDialog(parent),
      iniPath_(std::move(iniPath)),
      label_(new QLabel(this)),
      edit_(new QLineEdit(this)) {
  setObjectName("TDlgGetString");
  label_->setObjectName("Label1");
  edit_->setObjectName("Edit1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_, 0, Qt::AlignLeft);
  layout->addWidget(edit_, 0, Qt::AlignHCenter);
  // Without this filter, right clicks and context-menu events on the edit would never reach
  // eventFilter.
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::returnPressed, this, &QDialog::accept);
  // Placement comes before Prepare, which then widens the dialog to its prompt and keeps the INI
  // height unless the size hint is taller.
  PlaceFromIni();
}

TDlgGetString::~TDlgGetString() {
  SavePlacement();
}

void TDlgGetString::PlaceFromIni() {
  const IniFile ini = IniFile::Load(iniPath_);
  int left = ini.ReadInteger(kSection, "INPWinLeft", 228);
  int top = ini.ReadInteger(kSection, "INPWinTop", 400);
  const int width = ini.ReadInteger(kSection, "INPWinWidth", 500);
  const int height = ini.ReadInteger(kSection, "INPWinHeight", 53);
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                        : QSize(1024, 768);
  // A saved corner off the primary screen is replaced by the screen's centre. For example, on a
  // 1920x1080 screen a saved left of 2500 gives a corner of 960, 540; with no screen the size
  // 1024x768 is used instead.
  if (left < 0 || top < 0 || left > screen.width() || top > screen.height()) {
    left = screen.width() / 2;
    top = screen.height() / 2;
  }
  move(left, top);
  // Saved sizes below the floors are raised, so a saved width of 200 becomes 300.
  resize(std::max(width, kMinimumWidth), std::max(height, 53));
}

void TDlgGetString::SavePlacement() const {
  // This runs from the destructor, so no exception may escape it.
  try {
    IniFile ini = IniFile::Load(iniPath_);
    ini.WriteInteger(kSection, "INPWinLeft", x());
    ini.WriteInteger(kSection, "INPWinTop", y());
    ini.WriteInteger(kSection, "INPWinWidth", width());
    ini.WriteInteger(kSection, "INPWinHeight", height());
    ini.Save(iniPath_);
  } catch (const std::exception&) {
    // An unreadable settings file is left as it is rather than replaced.
  }
}

void TDlgGetString::Prepare(const QString& label, const QString& prefill, const QString& title) {
  setWindowTitle(title.isEmpty() ? label : title);
  label_->setText(label);
  // For example, a prompt 350 px wide gives a dialog 370 px wide with a 340 px edit, while a 100
  // px prompt gives 300 and 270.
  const int width =
      std::max(QFontMetrics(font()).horizontalAdvance(label) + kLabelMargin, kMinimumWidth);
  resize(width, std::max(height(), sizeHint().height()));
  edit_->setFixedWidth(width - kEditMargin);
  edit_->setText(prefill);
  // With no selection and the caret at the end, typing adds to the prefill rather than replacing
  // it.
  edit_->deselect();
  edit_->setCursorPosition(static_cast<int>(prefill.size()));
  edit_->setFocus();
}

QString TDlgGetString::Text() const {
  return edit_->text();
}

std::optional<QString> TDlgGetString::Ask(const std::filesystem::path& iniPath,
                                          const QString& label, const QString& prefill,
                                          const QString& title) {
  TDlgGetString dialog(iniPath);
  dialog.Prepare(label, prefill, title);
  // The text is read after exec returns but before the dialog is destroyed and its placement
  // saved.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Text();
}

void TDlgGetString::mouseReleaseEvent(QMouseEvent* event) {
  // A right-button release on the dialog's own area cancels it; every other button goes on to
  // QDialog.
  if (event->button() == Qt::RightButton) {
    reject();
    return;
  }
  QDialog::mouseReleaseEvent(event);
}

bool TDlgGetString::eventFilter(QObject* watched, QEvent* event) {
  // The edit's own context menu would swallow the right click that cancels.
  if (watched == edit_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    reject();
    return true;
  }
  // The context-menu event is consumed so the edit's menu never opens, and the release above is
  // what cancels.
  if (watched == edit_ && event->type() == QEvent::ContextMenu) return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace varn
