#pragma once
// The terrain parameters dialog ("PARAMETRELER"): how triangles and the
// boundary are shown and coloured, the contour entries on the "Münhani" page
// and the triangle count. "&OK" closes with Accepted, "Ok&&Çiz" with
// kDrawResult; either only once all six contour entries are valid, and
// then the switches and colours go into the session's TIN display settings.
// The contour values themselves are applied by whoever opened the dialog.

#include <QDialog>
#include <array>
#include <functional>

#include "contours/ContourEntries.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace varn {

struct Session;

class TVarnParDlgfrm : public QDialog {
  Q_OBJECT

 public:
  // The modal result of "Ok&&Çiz", which asks for a redraw.
  static constexpr int kDrawResult = 4;
  enum class Page { First, Contours };

  // `message` shows a terrain message text when an entry is not valid.
  TVarnParDlgfrm(Session& session, std::function<void(const QString&)> message,
                 QWidget* parent = nullptr);

  // Fills every page from the session; the contour page shows `entries`.
  void Load(const ContourEntryTexts& entries);
  void ShowPage(Page page);
  ContourEntryTexts Entries() const;

  // "&OK" and "Ok&&Çiz" as the buttons do it: validates, keeps the dialog
  // open on the first invalid entry, else stores and closes with `result`.
  void Confirm(int result);

 private:
  QWidget* MakeSwitchPage();
  QWidget* MakeColourPage();
  QWidget* MakeContourPage();
  QWidget* MakeInfoPage();
  void PickColour(QLineEdit& swatch, std::int32_t& colour);
  void StoreDisplaySettings();

  Session& session_;
  std::function<void(const QString&)> message_;
  QTabWidget* pages_;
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
