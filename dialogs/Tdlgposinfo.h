#pragma once
// The coordinate window ("Koors"): stays on top of the editor and follows the
// cursor over the graphics windows with its plan and geographic position,
// its distance and directions from the last clicked point, and the total of
// the clicked distances. One instance, freed when closed.

#include <QDialog>
#include <array>

#include "model/CoordinateReadout.h"

class QLabel;

namespace varn {

class Tdlgposinfo : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlgposinfo(QWidget* parent = nullptr);

  // The cursor at `cursor`; `currentPoint` is where the bearing starts.
  void ShowPosition(const ProjectionZone& zone, WorldPoint cursor, WorldPoint currentPoint);
  // A click in a graphics window: the reference point and the total.
  void Click(WorldPoint at, bool right);
  const ClickedDistances& Clicks() const { return clicks_; }
  // The texts shown, top to bottom.
  QStringList Lines() const;

 private:
  ClickedDistances clicks_;
  std::array<QLabel*, 10> labels_{};
  QLabel* total_ = nullptr;
};

}  // namespace varn
