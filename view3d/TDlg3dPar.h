#pragma once
// The 3D window's parameters dialog ("3D"): colours, what is drawn, the
// view's numbers, the light and the entity display switches.

#include <QDialog>
#include <array>

#include "model/ProjectParameters.h"
#include "scene3d/Scene3d.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QSlider;

namespace varn {

class TDlg3dPar : public QDialog {
  Q_OBJECT

 public:
  explicit TDlg3dPar(QWidget* parent = nullptr);

  // Fills the dialog from the window: the numbers with two decimals, the
  // colours, check boxes and fill mode as last confirmed, the entity
  // switches from the project; `trianglesAvailable` and
  // `contoursAvailable` enable their check boxes.
  void Load(const Scene3d& scene, const ProjectParameters& parameters);
  // After OK: the values into the scene and the project's switches. Gives
  // whether the light moved.
  bool Store(Scene3d& scene, ProjectParameters& parameters) const;

 private:
  void accept() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ColourButton(int index);
  bool CheckOnEnter(QLineEdit* edit);

  std::array<QLineEdit*, 4> colourEdits_{};
  std::array<std::int32_t, 4> colours_{};         // as shown
  std::array<std::int32_t, 4> keptColours_{};     // as last confirmed
  QButtonGroup* fillMode_ = nullptr;
  QCheckBox* triangles_ = nullptr;
  QCheckBox* contours_ = nullptr;
  QCheckBox* ground_ = nullptr;
  QCheckBox* background_ = nullptr;
  QLineEdit* backgroundFile_ = nullptr;
  std::array<QLineEdit*, 7> numbers_{};
  std::array<double, 7> values_{};
  std::array<QSlider*, 3> light_{};
  std::array<QCheckBox*, 10> switches_{};
};

}  // namespace varn
