/*
 * Paints the start-up pixmap: a dark diagonal gradient, seven wavy rings on the right, and the
 * program's name and subtitle on the left.
 */
#include "app/Splash.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace varn {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 280;

void DrawContourRings(QPainter& painter) {
  painter.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
  // Ring radius is 22 pixels per ring index, swelling by up to 18% in three lobes whose phase
  // shifts 0.4 per ring; y is squashed to 0.6 around the centre (360, 150). Step 72 comes back to
  // angle 2π, closing each ring.
  for (int ring = 1; ring <= 7; ++ring) {
    QPainterPath path;
    for (int step = 0; step <= 72; ++step) {
      const double angle = step * 2 * M_PI / 72;
      const double radius = ring * 22.0 * (1 + 0.18 * std::sin(3 * angle + ring * 0.4));
      const QPointF point(360 + radius * std::cos(angle), 150 + 0.6 * radius * std::sin(angle));
      step == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    painter.drawPath(path);
  }
}

}  // namespace

QPixmap SplashPicture() {
  QPixmap pixmap(kWidth, kHeight);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, kWidth, kHeight);
  sky.setColorAt(0, QColor(32, 90, 108));
  sky.setColorAt(1, QColor(12, 36, 48));
  painter.fillRect(pixmap.rect(), sky);
  DrawContourRings(painter);
  QFont title = painter.font();
  title.setPixelSize(48);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::white);
  // The title band lies 60 to 120 pixels down; the subtitle starts below it at 125.
  painter.drawText(QRect(30, 60, kWidth, 60), Qt::AlignLeft, "Varn 2006");
  QFont subtitle = painter.font();
  subtitle.setPixelSize(16);
  subtitle.setBold(false);
  painter.setFont(subtitle);
  painter.drawText(QRect(32, 125, kWidth, 30), Qt::AlignLeft, "Sayısal Arazi Modeli");
  return pixmap;
}

}  // namespace varn
