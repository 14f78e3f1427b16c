#pragma once
// The terrain parameters dialog: the parameters dialog with the terrain's own
// controls added: how triangles and the boundary are shown and coloured (on
// "Aç/Kapa" and "Renkler"), the contour entries on the page "Münhani" and the
// triangle count (on "Bilgi Ve Polyaz"). "&OK" and "Ok&&Çiz" close only once
// all six contour entries are valid. Every control travels by name like the
// base ones (see commands/TinDisplayValues.h); whoever opened the dialog
// stores them.

#include <array>
#include <functional>

#include "contours/ContourEntries.h"
#include "dialogs/TGlParDlgfrm.h"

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

  // The contour page shows `entries`, the page "Bilgi Ve Polyaz" the
  // session's triangle count.
  void Load(const ContourEntryTexts& entries);
  void ShowPage(Page page);
  ContourEntryTexts Entries() const;

  // "&OK" and "Ok&&Çiz" as the buttons do it: validates, keeps the dialog
  // open on the first invalid entry, else closes with `result`.
  void Confirm(int result) override;

 private:
  void AddSwitches();
  void AddColours();
  void AddContourPage();
  void AddTriangleCount();

  Session& session_;
  std::function<void(const QString&)> message_;
  std::array<QLineEdit*, 6> entries_{};
  QLabel* lucgen_ = nullptr;
  QWidget* contourPage_ = nullptr;
};

}  // namespace varn
