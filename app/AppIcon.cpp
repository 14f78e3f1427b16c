/*
 * Draws the application icon in code rather than loading it. Picture paints one square pixmap on a
 * 64-unit design grid, and the painter scales that grid to the requested pixel size. AppIcon
 * collects pixmaps at seven fixed sizes into one QIcon, so the platform can choose the nearest
 * size.
 */
#include "app/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace varn {
namespace {

// The picture on a 64-unit square, scaled to each size.
QPixmap Picture(int size) {
  QPixmap pixmap(size, size);
  // A new QPixmap's contents are undefined, so filling it transparent keeps the corners outside
  // the rounded square see-through.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Scaling by size/64 keeps every coordinate below in the 64-unit space; at size 16 the factor is
  // 0.25, so the square from 2 to 62 lands at 0.5 to 15.5.
  painter.scale(size / 64.0, size / 64.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(32, 90, 108));
  painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  // The network: a hull of six points around a summit.
  const std::array<QPointF, 7> points = {QPointF(10, 44), QPointF(22, 14), QPointF(44, 10),
                                         QPointF(56, 30), QPointF(48, 54), QPointF(20, 56),
                                         QPointF(32, 32)};
  // Each triple indexes points, and every triangle joins two neighbouring hull points to the
  // summit at index 6; the last one wraps from 5 back to 0 to close the fan.
  const int triangles[][3] = {{0, 1, 6}, {1, 2, 6}, {2, 3, 6}, {3, 4, 6}, {4, 5, 6}, {5, 0, 6}};
  const QColor fills[] = {QColor(120, 170, 90), QColor(150, 190, 100), QColor(110, 160, 85),
                          QColor(140, 180, 95), QColor(105, 150, 80), QColor(130, 175, 92)};
  painter.setPen(QPen(QColor(235, 240, 225), 1.2));
  for (int t = 0; t < 6; ++t) {
    painter.setBrush(fills[t]);
    const QPointF corners[] = {points[static_cast<std::size_t>(triangles[t][0])],
                               points[static_cast<std::size_t>(triangles[t][1])],
                               points[static_cast<std::size_t>(triangles[t][2])]};
    painter.drawPolygon(corners, 3);
  }
  // Contour rings about the summit, the middle one an index contour.
  painter.setBrush(Qt::NoBrush);
  const double radii[] = {7, 14, 21};
  for (int ring = 0; ring < 3; ++ring) {
    // The thicker pen on ring 1 marks it as the index contour.
    painter.setPen(QPen(QColor(120, 60, 20), ring == 1 ? 2.4 : 1.3));
    const double r = radii[ring];
    // Radii are widened horizontally and squashed vertically, so the ring with radius 21 spans
    // 23.1 by 17.85 units about the summit.
    painter.drawEllipse(QPointF(32, 32), r * 1.1, r * 0.85);
  }
  return pixmap;
}

}  // namespace

QIcon AppIcon() {
  QIcon icon;
  // Each size is painted on its own instead of one pixmap being rescaled, so small sizes get their
  // own antialiasing.
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(Picture(size));
  return icon;
}

}  // namespace varn
