#pragma once
// "Tabaka Listesi": a small window that stays on top and lists the layers,
// so that a layer is switched on or off with a left click and made active
// with a right click while the user works in the graphics windows. Its
// caption is the active layer's name; its place is kept in the project's
// ".INI" (section "Windowlar", keys "ATDWinLeft", "ATDWinTop", "ATDWinWidth",
// "ATDWinHeight"). The window is freed when it is closed.

#include <QWidget>
#include <filesystem>
#include <functional>

class QTableWidget;
class QAction;

namespace varn {

struct Session;
class LineTypeLibrary;

class TDlgAt : public QWidget {
  Q_OBJECT

 public:
  struct Services {
    std::function<void()> redrawActive{};   // "Yeniçiz"
    std::function<void()> layerDialog{};    // "Tabakalar"
    std::function<void()> layersChanged{};  // after a click: captions and pictures follow
    std::filesystem::path iniPath{};        // the open project's ".INI"; empty: nowhere
  };

  TDlgAt(Session& session, const LineTypeLibrary& lineTypes, Services services,
         QWidget* parent = nullptr);

  // Takes the layer table and the active layer as they are now.
  void Refresh();
  QTableWidget* Grid() const { return grid_; }
  // A press on row `row` (row k is layer k) with the left or the right button.
  void Press(int row, bool right);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceFromIni();
  void SavePlacement() const;

  Session& session_;
  Services services_;
  QTableWidget* grid_ = nullptr;
};

}  // namespace varn
