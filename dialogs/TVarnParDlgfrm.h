#pragma once
// The terrain parameters dialog: the parameters dialog with the terrain's own
// controls added: how triangles and the boundary are shown and coloured (on
// "Aç/Kapa" and "Renkler"), the contour entries on the page "Münhani" and the
// triangle count (on "Bilgi Ve Polyaz"). "&OK" and "Ok&&Çiz" close only once
// all six contour entries are valid, and then the switches and colours go
// into the session's TIN display settings. The contour values and the base
// controls are stored by whoever opened the dialog.

#include <array>
#include <functional>

#include "contours/ContourEntries.h"
#include "dialogs/TGlParDlgfrm.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace varn {

struct Session;

class TVarnParDlgfrm : public TGlParDlgfrm {
  Q_OBJECT

 public:
  enum class Page { First, Contours };

  // `message` shows a terrain message text when an entry is not valid.
  TVarnParDlgfrm(Session& session, std::function<void(const QString&)> message,
                 QWidget* parent = nullptr, Services services = {});

  // Fills the terrain controls from the session; the contour page shows
  // `entries`.
  void Load(const ContourEntryTexts& entries);
  void ShowPage(Page page);
  ContourEntryTexts Entries() const;

  // "&OK" and "Ok&&Çiz" as the buttons do it: validates, keeps the dialog
  // open on the first invalid entry, else stores and closes with `result`.
  void Confirm(int result) override;

 private:
  void AddSwitches();
  void AddColours();
  void AddContourPage();
  void AddTriangleCount();
  void PickColour(QLineEdit& swatch, std::int32_t& colour);
  void StoreDisplaySettings();

  Session& session_;
  std::function<void(const QString&)> message_;
  QCheckBox* chkucgen_ = nullptr;
  QCheckBox* chkiptucgen_ = nullptr;
  QCheckBox* chksinir_ = nullptr;
  QLineEdit* EdNorUcg_ = nullptr;
  QLineEdit* EdSilUcg_ = nullptr;
  QLineEdit* edSinirRnk_ = nullptr;
  std::array<std::int32_t, 3> colours_{};  // normal, cancelled, boundary
  std::array<QLineEdit*, 6> entries_{};
  QLabel* lucgen_ = nullptr;
  QWidget* contourPage_ = nullptr;
};

}  // namespace varn
