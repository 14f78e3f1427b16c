#pragma once
// The parameters dialog ("PARAMETRELER") over the project's parameter block:
// the pages "Aç/Kapa", "Fontlar", "Ayarlar", "Ayarlar 2", "Renkler", "Bilgi
// Ve Polyaz" and "Logo", one widget per control of the block's table and a
// few beside it (the default text font, the style of new texts, "Otomatik
// Seçim", the entity counts). The widgets show and give back texts by the
// controls' names; storing the texts into the block is the caller's, so that
// scripts and the editor store the same way. "&OK" closes with Accepted,
// "Ok&&Çiz" with kDrawResult.

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "model/ParameterControls.h"
#include "port/InteractionPort.h"

class QCheckBox;
class QComboBox;
class QFont;
class QFormLayout;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;

namespace varn {

class EnterMovesOn;

class TGlParDlgfrm : public QDialog {
  Q_OBJECT

 public:
  // The modal result of "Ok&&Çiz", which asks for a redraw.
  static constexpr int kDrawResult = 4;

  // The label kinds of the page "Fontlar", in the order of their buttons.
  enum class LabelFont { Point, Elevation, Traverse, Triangulation, Grid };

  struct Services {
    // "Font Yükle": adds a vector font file to the program and gives the
    // name it is listed under; nullopt when nothing was added.
    std::function<std::optional<QString>()> loadFont;
    // The logo picture's file, starting from the one in the field.
    std::function<std::optional<QString>(const QString&)> chooseLogo;
  };

  // `reference`: the block of a reference project, where the settings of
  // the open project's own drawing stay disabled and no font list is shown.
  TGlParDlgfrm(bool reference, QStringList fonts, Services services, QWidget* parent = nullptr);

  // Every named control found in `values` shows its text; "Sayfa" picks the
  // page by its caption.
  void LoadValues(const DialogValues& values);
  // Writes every control's text under its name, and the page shown.
  void SaveValues(DialogValues& values) const;

  // "Hepsini Aç" and "Hepsini Kapa".
  void SetAllSwitches(bool on);
  // What the font dialog of a label kind gives back.
  void ApplyFont(LabelFont kind, const QFont& font);
  // "<>": the text display factor from the scale, 1000 / scale.
  void FitTextFactor();

  // "&OK" and "Ok&&Çiz": closes with `result`.
  virtual void Confirm(int result);

 protected:
  // A derived dialog's own controls, below the base ones of a page.
  void AddToPage(ParameterPage page, QWidget* widget);
  QTabWidget& Pages() const { return *pages_; }
  // A control of a derived dialog that travels by name like the base ones.
  void AddControl(const std::string& name, QWidget* widget);
  // A colour control: a read-only field holding the Windows RGB number and
  // painted in that colour; PickColour changes it through the colour dialog.
  QLineEdit* MakeColourSwatch(QWidget* page);
  void PickColour(QLineEdit& swatch);
  EnterMovesOn& EnterFilter() const { return *enterFilter_; }

 private:
  QWidget* MakeControl(const ParameterControl& control, QWidget* page);
  void LayOutPages(const std::array<QWidget*, 7>& pages);
  void LayOutFonts(QWidget* page);
  void AddColourButton(const char* caption, QLineEdit* swatch, QWidget* page, QFormLayout& form);
  void PickFont(LabelFont kind);
  void PickLogo();
  void LoadFontFile();
  QWidget* Control(const std::string& name) const;

  bool reference_;
  Services services_;
  QTabWidget* pages_;
  EnterMovesOn* enterFilter_;
  std::array<QVBoxLayout*, 7> pageLayouts_{};
  std::map<std::string, QWidget*> controls_;
  QComboBox* cbxFont_ = nullptr;
};

}  // namespace varn
