#include "dialogs/TDlgPassGir.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace varn {

// Runs a modal password dialog on the stack with a masked edit and OK and "İptal" buttons, and
// returns the text only when the dialog is accepted. The edit belongs to the dialog, so its text
// is read before the dialog leaves scope. OK is the default button, so Enter in the edit accepts.
std::optional<QString> AskProjectPassword() {
  QDialog dialog;
  dialog.setObjectName("TDlgPassGir");
  dialog.setWindowTitle("Proje Password ");
  auto* edit = new QLineEdit(&dialog);
  edit->setEchoMode(QLineEdit::Password);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("İptal", QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* form = new QFormLayout(&dialog);
  form->addRow("Password:", edit);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return edit->text();
}

}  // namespace varn
