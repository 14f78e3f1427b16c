#pragma once
// "Referans Projeler": the grid of the reference projects with a check box
// per row ("Açık" shown, "Kapalı" not) and the buttons "&Ekle", "&Kaldır",
// "&Tabaka", "&Parametre", OK and "İptal". The buttons besides OK and
// "İptal" close the dialog with the action in "Islem"; the command does it
// and shows the dialog again, so the files are touched by the command, never
// by the widgets.

#include <QDialog>
#include <string>

#include "port/InteractionPort.h"

class QTableWidget;

namespace varn {

class TDlgReferans : public QDialog {
  Q_OBJECT

 public:
  // The rows and the current row as commands/ReferenceDialog.h names them.
  explicit TDlgReferans(const DialogValues& values, QWidget* parent = nullptr);

  // The ticks, the current row and the action chosen, under the same names.
  DialogValues Values() const;
  // Closes with an action ("Ekle", "Kaldir", "Tabaka", "Parametre").
  void Press(const std::string& action);

 private:
  DialogValues values_;
  QTableWidget* grid_;
  std::string action_;
};

}  // namespace varn
