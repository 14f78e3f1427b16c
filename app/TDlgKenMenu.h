#pragma once
// "Kenar Menü Ayarlar": the side bar's look, its side of the window, whether
// it keeps its layout from one run to the next, and "Orijinal Durum", which
// gives the groups back as they were designed.

#include <QDialog>

#include "app/SideBar.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace varn {

struct SideBarSettings {
  SideBarLook look;
  bool right = false;  // docked at the right of the window
  bool store = true;   // the layout is stored on exit
};

class TDlgKenMenu : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgKenMenu(QWidget* parent = nullptr);

  // Fills the controls; "Orijinal Durum" starts unchecked.
  void Load(const SideBarSettings& settings);
  SideBarSettings Settings() const;
  bool Original() const;
  void SetColour(bool begin, int colour);

 private:
  QButtonGroup* AddChoices(const char* name, const QString& title, const QStringList& choices);
  QPushButton* AddColour(const char* name, bool begin);

  QButtonGroup* bicim_;
  QButtonGroup* grad_;
  QButtonGroup* pos_;
  QPushButton* begin_;
  QPushButton* end_;
  QCheckBox* kayit_;
  QCheckBox* orj_;
  int beginColour_ = 0;
  int endColour_ = 0;
};

}  // namespace varn
