/*
 * Both boxes run modally, with the application's display name as their title and Turkish captions
 * added as buttons with their roles, so Qt's own standard buttons are never used.
 */
#include "dialogs/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace varn {

bool AskYesNoBox(const QString& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                  QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton("Evet", QMessageBox::YesRole);
  QPushButton* no = box.addButton("Hayır", QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  // Esc presses "Hayır", and any button other than "Evet", or none, gives false.
  return box.clickedButton() == yes;
}

void ShowMessageBox(const QString& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text,
                  QMessageBox::NoButton, parent);
  box.addButton("Tamam", QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace varn
