#pragma once
// "Sembol": the point-symbol library as a palette. A click on a symbol picks
// it and closes the dialog with OK; the buttons keep the library (load,
// save, start a new one, add a slot, rename, append another). The main
// window makes it once at start-up; the menu, the side bar and other
// dialogs show it modally. "->" widens it to show the picked symbol as a
// hatch, "<-" narrows it again.

#include <QDialog>
#include <QImage>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "symbols/SymbolLibraryEditor.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace varn {

class SymbolPaletteView;

class TfrmSembol : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWideWidth = 455;
  static constexpr int kNarrowWidth = 223;
  static constexpr int kStartWidth = 228;

  TfrmSembol(SymbolLibrary& library, Project& project, std::filesystem::path dataDirectory,
             InteractionPort& port, QWidget* parent = nullptr);
  ~TfrmSembol() override;

  // Shown modally over `parent` with `current` (1-based; 0 = none) as the
  // picked symbol; the symbol picked when it closes with OK, none when it
  // is cancelled. What was done to the library stays either way.
  std::optional<int> PickSymbol(QWidget* parent, int current);

  const SymbolLibraryEditor& editor() const { return editor_; }
  // The steps of the buttons, for the menu-less callers and the tests.
  void LoadLibrary();
  void SaveLibrary();
  void NewLibrary();
  void AddSymbolSlot();
  void RenameSymbol();
  void AppendLibrary();
  void ToggleWidth();
  // The palette is rebuilt when the library name differs from the one it was
  // drawn for, or when forced.
  void DrawPalette(bool force = false);
  // The mouse over the palette (palette pixels) and a click there.
  void HoverAt(QPoint palettePixel);
  void ClickAt(QPoint palettePixel);
  int HoverSymbol() const { return hover_; }
  // Counts the library's changes made while shown, for the caller to redraw.
  int Changes() const { return changes_; }

  const QImage& PaletteImage() const { return palette_; }
  const QImage& HatchImage() const { return hatch_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refresh();
  void Changed(bool changed, bool redrawPalette);
  void DrawHatch(int position);

  SymbolLibraryEditor editor_;
  QImage palette_;
  QImage hatch_;
  std::string shownLibrary_;
  int hover_ = 0;
  int changes_ = 0;
  SymbolPaletteView* view_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* hoverLabel_ = nullptr;
  QLabel* pnlTarama_ = nullptr;
  QPushButton* butSemTabYuk_ = nullptr;
  QPushButton* butTabKay_ = nullptr;
  QPushButton* button3_ = nullptr;
};

}  // namespace varn
