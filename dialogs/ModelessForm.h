#pragma once
// A modeless dialog that stays above the graphics windows and shows what a
// command describes (a FormView): a label and a widget per control, in
// screen order, and the dialog's buttons. Its buttons, and its closing,
// are reported with the controls' texts; the command decides what they do.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "port/FormView.h"
#include "port/InteractionPort.h"

class QFormLayout;
class QLabel;
class QWidget;

namespace varn {

class ModelessForm : public QDialog {
  Q_OBJECT

 public:
  struct Button {
    QString caption;
    DialogButton reports = DialogButton::Ok;
    // A button that only changes the dialog itself; it reports nothing.
    std::function<void(ModelessForm&)> local;
  };
  struct Hooks {
    // A button (or the closing, as Cancel) with the controls as they stand.
    std::function<void(DialogButton, const DialogValues&)> pressed;
    // A value Enter refused: "12,5  Girilen değer hatalı !".
    std::function<void(const QString&)> message;
    // The layer a double click on a layer field chose, or nothing.
    std::function<std::optional<int>()> chooseLayer;
    // The name shown beside a layer field for its number; empty outside the table.
    std::function<QString(int)> layerName;
    // The number of layers, the highest a layer field takes.
    std::function<int()> layerCount;
    // The symbol the palette chose for a symbol button showing `current`, or nothing.
    std::function<std::optional<int>(int current)> chooseSymbol;
  };

  ModelessForm(std::vector<Button> buttons, Hooks hooks, QWidget* parent = nullptr);
  // Whether showing the dialog puts the focus in its first edit field; the
  // information dialog leaves it in the graphics window, which the command
  // takes its keys from.
  void SetTakesFocus(bool takes) { takesFocus_ = takes; }

  // Builds the controls afresh, takes the caption and comes to the front.
  void ShowView(const FormView& view);
  DialogValues Values() const;
  // The widget of a control, for tests and for the dialogs built on this one.
  QWidget* Control(const std::string& name) const;
  // Hides the rows after the first `rows`; 0 shows them all.
  void LimitRows(int rows);
  int RowLimit() const { return limitRows_; }

 public slots:
  // Esc and the close button: reported as Cancel, then hidden.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    FormField field;
    QLabel* label = nullptr;
    QWidget* widget = nullptr;
  };
  QWidget* MakeWidget(const FormField& field);
  // Enter in an edit field: a refused value keeps the focus.
  bool AcceptEnter(const Row& row);
  void LayerChanged(int layer);
  QWidget* MakeLayerField(const FormField& field);
  QWidget* MakeChoice(const FormField& field);
  const Row* RowOf(const QObject* widget) const;

  Hooks hooks_;
  QWidget* body_ = nullptr;
  QFormLayout* form_ = nullptr;
  std::vector<Row> rows_;
  int limitRows_ = 0;
  bool takesFocus_ = true;
};

}  // namespace varn
