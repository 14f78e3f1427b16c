#include "app/Cursors.h"

#include <QPainter>
#include <QPixmap>

namespace varn {
namespace {

constexpr int kSize = 32;
constexpr int kCentre = kSize / 2;

// A transparent square with a black drawing outlined in white, so the cursor
// shows on dark and light backgrounds alike.
template <typename Draw>
QCursor Drawn(Draw draw, int hotX = kCentre, int hotY = kCentre) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  for (const auto& [colour, width] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}}) {
    painter.setPen(QPen(colour, width));
    draw(painter);
  }
  return QCursor(pixmap, hotX, hotY);
}

void CrossLines(QPainter& p) {
  p.drawLine(kCentre, 2, kCentre, kSize - 3);
  p.drawLine(2, kCentre, kSize - 3, kCentre);
}

QCursor PickBox(int pixels) {
  return Drawn([pixels](QPainter& p) {
    CrossLines(p);
    const int half = (pixels + 1) / 2;
    p.drawRect(kCentre - half, kCentre - half, 2 * half, 2 * half);
  });
}

// A magnifier whose lens holds a sign: '+', '-' or an up-down arrow.
QCursor Magnifier(char sign) {
  return Drawn(
      [sign](QPainter& p) {
        p.drawEllipse(3, 3, 16, 16);
        p.drawLine(17, 17, 27, 27);
        if (sign != '|') p.drawLine(7, 11, 15, 11);
        if (sign == '+') p.drawLine(11, 7, 11, 15);
        if (sign == '|') {
          p.drawLine(11, 6, 11, 16);
          p.drawLine(8, 9, 11, 6);
          p.drawLine(14, 9, 11, 6);
          p.drawLine(8, 13, 11, 16);
          p.drawLine(14, 13, 11, 16);
        }
      },
      11, 11);
}

// Four arrows; the continuous pan has a ring around its centre as well.
QCursor Arrows(bool ring) {
  return Drawn([ring](QPainter& p) {
    CrossLines(p);
    const int e = kSize - 3;
    p.drawLine(2, kCentre, 6, kCentre - 4);
    p.drawLine(2, kCentre, 6, kCentre + 4);
    p.drawLine(e, kCentre, e - 4, kCentre - 4);
    p.drawLine(e, kCentre, e - 4, kCentre + 4);
    p.drawLine(kCentre, 2, kCentre - 4, 6);
    p.drawLine(kCentre, 2, kCentre + 4, 6);
    p.drawLine(kCentre, e, kCentre - 4, e - 4);
    p.drawLine(kCentre, e, kCentre + 4, e - 4);
    if (ring) p.drawEllipse(kCentre - 5, kCentre - 5, 10, 10);
  });
}

}  // namespace

QCursor CursorShape(int number) {
  if (number >= 1 && number <= 16) return PickBox(number);
  switch (number) {
    case 17:
      return Magnifier('+');
    case 18:
      return Magnifier('-');
    case 19:
      return Arrows(false);
    case 22:
      return Magnifier('|');
    case 23:
      return Arrows(true);
    default:
      return QCursor(Qt::ArrowCursor);
  }
}

}  // namespace varn
