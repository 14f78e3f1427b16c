/*
 * Draws each side bar picture as a 32-pixel rounded tile, coloured by kind, with a short white
 * mark looked up by picture index in a fixed table. Triangle and contour tiles also get a faint
 * triangle outline beneath the mark.
 */
#include "app/SideBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace varn {
namespace {

constexpr int kSize = 32;

// One table entry; the tile colour also decides whether the triangle outline is drawn.
struct Figure {
  const char* text;  // a short mark drawn on the tile
  QColor tile;
};

const QColor kProject(52, 101, 164);
const QColor kView(78, 154, 6);
const QColor kEdit(196, 160, 0);
const QColor kTriangle(204, 0, 0);
const QColor kContour(117, 80, 123);

const std::map<int, Figure>& Figures() {
  // Built once on first use; indices absent from it get a plain grey tile.
  static const std::map<int, Figure> figures = {
      {0, {"F5", kView}},      {1, {"[ ]", kView}},      {2, {"+", kView}},
      {3, {"-", kView}},       {4, {"<>", kView}},       {5, {"[+]", kView}},
      {6, {"<->", kView}},     {9, {"<<>", kView}},      {10, {"+/-", kView}},
      {11, {"Tb", kView}},     {12, {"o", kView}},       {14, {"Aç", kProject}},
      {15, {"K", kProject}},   {16, {"YK", kProject}},   {17, {"P", kProject}},
      {18, {"X", kProject}},   {19, {"R", kProject}},    {20, {"TD", kView}},
      {21, {"TL", kView}},     {22, {"3D", kView}},      {23, {"<", kView}},
      {24, {"i", kView}},      {25, {"YX", kView}},      {26, {"?", kEdit}},
      {27, {"+N", kEdit}},     {28, {"N>", kEdit}},      {29, {"Z", kEdit}},
      {30, {"Zi", kEdit}},     {31, {"Z0", kEdit}},      {32, {"ok", kTriangle}},
      {33, {"x", kTriangle}},  {34, {"xB", kTriangle}},  {35, {"xL", kTriangle}},
      {36, {"xT", kTriangle}}, {37, {"TIN", kTriangle}}, {38, {"/\\", kTriangle}},
      {39, {"≡", kTriangle}},  {40, {"xK", kTriangle}},  {42, {"/S", kTriangle}},
      {43, {"Sp", kContour}},  {44, {"DS", kContour}},   {45, {"Kt", kContour}},
      {46, {"P", kContour}},   {47, {"Pl", kContour}},   {54, {"Lm", kProject}},
      {59, {"İG", kView}},     {60, {"S", kProject}},
  };
  return figures;
}

void DrawTriangleMark(QPainter& painter) {
  QPainterPath path;
  path.moveTo(4, 27);
  path.lineTo(16, 6);
  path.lineTo(28, 27);
  path.closeSubpath();
  painter.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
  painter.drawPath(path);
}

}  // namespace

QIcon SideBarIcon(int picture) {
  const auto it = Figures().find(picture);
  // An unknown picture still gets an icon: a grey tile with no mark.
  const Figure figure = it == Figures().end() ? Figure{"", Qt::gray} : it->second;
  QPixmap pixmap(kSize, kSize);
  // Transparent, so the corners outside the rounded tile show the bar's background.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(figure.tile);
  // The border is the tile colour darkened, around a tile inset by one pixel with 6-pixel corners.
  painter.setPen(figure.tile.darker(140));
  painter.drawRoundedRect(QRectF(1, 1, kSize - 2, kSize - 2), 6, 6);
  // The kind is recognised by colour equality, so a tile colour not named here gets no outline.
  if (figure.tile == kTriangle || figure.tile == kContour) DrawTriangleMark(painter);
  QFont font = painter.font();
  font.setBold(true);
  // Marks of three or more UTF-16 units use 10 pixels, shorter ones 13: "TIN" is drawn at 10, "F5"
  // at 13.
  font.setPixelSize(QString(figure.text).size() > 2 ? 10 : 13);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, figure.text);
  return QIcon(pixmap);
}

}  // namespace varn
