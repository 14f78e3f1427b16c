#pragma once
// "Tüm Görünüm Parametreleri": which objects the overview shows, whether it
// stays on top, and the magnifier ("Paralel Ekran") with its factor.

#include <QDialog>
#include <array>

#include "graphics/OverviewDrawing.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace varn {

struct TumParValues {
  OverviewObjects objects;
  int winType = 1;  // 0 "&Daima üstte", 1 "N&ormal"
  bool magnifier = false;
  int factor = 2;  // "Büyütme &Faktörü :", 2 to 5
  bool operator==(const TumParValues&) const = default;
};

class TDlgTumPar : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMinFactor = 2;
  static constexpr int kMaxFactor = 5;

  explicit TDlgTumPar(QWidget* parent = nullptr);

  void SetValues(const TumParValues& values);
  TumParValues Values() const;

 private:
  QCheckBox* points_;
  QCheckBox* survey_;
  QCheckBox* lines_;
  QCheckBox* elements_;
  std::array<QRadioButton*, 2> winType_{};
  QCheckBox* magnifier_;
  QSpinBox* factor_;
};

}  // namespace varn
