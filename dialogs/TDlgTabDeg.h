#pragma once
// "Tabaka Değiştirme": which kinds of entities to move, from which layer to
// which. The command reads the result from the controls' texts.

#include <QDialog>
#include <functional>
#include <optional>

#include "port/InteractionPort.h"

class QLineEdit;

namespace varn {

class TDlgTabDeg : public QDialog {
  Q_OBJECT

 public:
  struct Services {
    std::function<void(const QString&)> message{};
    // The layer dialog, modal; the grid's current row when it was confirmed.
    std::function<std::optional<int>()> chooseLayer{};
    int layerCount = 0;
  };

  // Controls as named in `values` (check boxes "0"/"1", the two fields).
  TDlgTabDeg(const DialogValues& values, Services services, QWidget* parent = nullptr);

  // The controls' texts, in the order they came.
  DialogValues Values() const;
  // A double click on a layer field.
  void ChooseLayerFor(QLineEdit* field);
  // Enter in a layer field: a sound number moves the focus on.
  void CheckField(QLineEdit* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DialogValues values_;
  Services services_;
};

}  // namespace varn
