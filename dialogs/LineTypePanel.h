#pragma once
// The line-type panel of the layer dialog: the line types 0 to 90 drawn as
// samples, one per row. A click on a row picks its type; "Kapa" takes the
// typed number instead. Either closes the panel.

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;

namespace varn {

class LineTypeLibrary;

class LineTypePanel : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxLineType = 90;
  static constexpr int kRowHeight = 24;

  LineTypePanel(const LineTypeLibrary& lineTypes, int layer, int lineType, int colour,
                std::function<void(const QString&)> message, QWidget* parent = nullptr);

  // The chosen type once the panel closed with one.
  std::optional<int> Chosen() const { return chosen_; }
  void PickRow(int row);
  // "Kapa": the typed number; above 90 it is refused and the panel stays.
  void Close();
  QLineEdit* TypeField() const { return typeField_; }

 private:
  std::function<void(const QString&)> message_;
  QLineEdit* typeField_ = nullptr;
  QListWidget* list_ = nullptr;
  std::optional<int> chosen_;
};

}  // namespace varn
