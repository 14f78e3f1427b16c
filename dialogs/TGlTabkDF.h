#pragma once
// "TABAKA": the layer dialog. It edits a working copy of the layer table (the
// caller applies it on OK): a grid of the layers with their switch, name,
// colour, line type, "Blastro" flag and thickness, lists of layers to switch
// on and off, colour and flag buttons for the selected rows, a new layer,
// saving and loading the table as a layer file, and a help page.

#include <QDialog>
#include <QFont>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace varn {

class LayerTableEdit;
class LineTypeLibrary;

class TGlTabkDF : public QDialog {
  Q_OBJECT

 public:
  // "Ok&&Çiz": confirmed, and the caller redraws.
  static constexpr int kDrawResult = 2;
  enum Column { kNumber, kSwitch, kName, kColour, kLineType, kPlot, kThickness };

  // What the dialog asks the user through the program's own boxes.
  struct Services {
    std::function<void(const QString&)> message{};
    std::function<std::optional<QString>(const QString& label, const QString& prefill,
                                         const QString& title)>
        inputText{};
    // title, filter as "description|pattern|…", folder
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)>
        openFile{};
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)>
        saveFile{};
    std::function<std::optional<int>(int colour)> chooseColour{};
    // The line-type panel for a layer (number, type, colour); the chosen type.
    std::function<std::optional<int>(int layer, int type, int colour)> chooseLineType{};
  };

  TGlTabkDF(LayerTableEdit& edit, int row, const LineTypeLibrary& lineTypes,
            std::filesystem::path folder, Services services, QWidget* parent = nullptr);

  int CurrentRow() const;
  // The folder the file dialogs start in; a chosen file's folder becomes it.
  const std::filesystem::path& Folder() const { return folder_; }
  QTableWidget* Grid() const { return grid_; }

  // The grid's actions, also for tests.
  void DoubleClickCell(int row, int column);
  void MakeActive(int row);
  // Enter in "Tabaka &Aç" / "Tabaka &Kapa": the field's list; false after its message.
  bool ApplyList(bool on);
  // The buttons beside the fields: the list, then the selected rows.
  void ApplyListAndSelection(bool on);
  void SetPlotOfSelection(bool on);
  void ColourSelection();
  void NewLayer();
  void SaveToFile();
  void LoadFromFile();
  void ToggleHelp();
  // The hint for the mouse at x pixels in the grid.
  static QString HintAt(int x);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void CellEdited(int row, int column);
  std::vector<int> SelectedLayers() const;
  // The field's list; nullopt after its message.
  std::optional<std::vector<int>> ListedLayers(QLineEdit* field);

  LayerTableEdit& edit_;
  const LineTypeLibrary& lineTypes_;
  std::filesystem::path folder_;
  Services services_;
  QTableWidget* grid_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QLineEdit* onField_ = nullptr;
  QLineEdit* offField_ = nullptr;
  QPushButton* helpButton_ = nullptr;
  bool filling_ = false;
  QFont numberFont_;  // for layer numbers of three digits
};

}  // namespace varn
