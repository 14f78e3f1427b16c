#pragma once
// "İsimli Görüntüler": the list of the project's named views with "&Ekle",
// "&Kaldır", "&Değiştir", "Göster", OK and "İptal". A double click or Enter
// on the list shows the view ("Göster"). Every button but "İptal" closes the
// dialog with its action in "Islem" (see commands/NamedViews.h); the
// command does it and, but for showing, opens the dialog again.

#include <QDialog>
#include <string>

#include "port/InteractionPort.h"

class QListWidget;

namespace varn {

class TDlgIsimliGoruntu : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgIsimliGoruntu(const DialogValues& values, QWidget* parent = nullptr);

  // The current row and the action chosen.
  DialogValues Values() const;
  void Press(const std::string& action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DialogValues values_;
  QListWidget* list_;
  std::string action_;
};

}  // namespace varn
