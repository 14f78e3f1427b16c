/*
 * Builds the coordinate window as a column of ten labels that ShowPosition rewrites from a Readout
 * of the zone, the cursor, the current point and the clicked distances. Click feeds the distances
 * kept in clicks_, and the next ShowPosition shows the result. The reset button clears their
 * total.
 */
#include "dialogs/Tdlgposinfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace varn {

Tdlgposinfo::Tdlgposinfo(QWidget* parent) : QDialog(parent) {
  setObjectName("Tdlgposinfo");
  setWindowTitle("Koors");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QGridLayout(this);
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    labels_[i] = new QLabel(this);
    labels_[i]->setMinimumWidth(180);
    layout->addWidget(labels_[i], static_cast<int>(i), 0);
  }
  // The last label shows the total and shares its row with the reset button.
  total_ = labels_.back();
  auto* reset = new QToolButton(this);
  reset->setText("0");
  reset->setToolTip("Toplam Mesafeyi sıfırla ");
  layout->addWidget(reset, static_cast<int>(labels_.size()) - 1, 1);
  connect(reset, &QToolButton::clicked, this, [this] {
    clicks_.ResetTotal();
    // The label is set at once instead of waiting for the next ShowPosition.
    total_->setText("L=0.000");
  });
}

void Tdlgposinfo::ShowPosition(const ProjectionZone& zone, WorldPoint cursor,
                               WorldPoint currentPoint) {
  const ReadoutLines r = Readout(zone, cursor, currentPoint, clicks_);
  // The order here is the label order from top to bottom, which is also the order Lines returns.
  const std::array<const std::string*, 10> texts{&r.y,         &r.x,    &r.longitude, &r.latitude,
                                                 &r.dy,        &r.dx,   &r.dl,        &r.bearing,
                                                 &r.direction, &r.total};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    labels_[i]->setText(QString::fromStdString(*texts[i]));
  }
}

void Tdlgposinfo::Click(WorldPoint at, bool right) {
  clicks_.Click(at, right);
}

QStringList Tdlgposinfo::Lines() const {
  QStringList lines;
  for (const QLabel* label : labels_) lines << label->text();
  return lines;
}

}  // namespace varn
