// What the graphics window shows over its picture without drawing it into
// the picture for good.

#include "app/GraphicsWindow.h"
#include "app/WindowList.h"
#include "base/ArithmeticError.h"
#include "commands/Session.h"
#include "commands/ViewCommands.h"
#include "graphics/QPainterCanvas.h"
#include "graphics/XorFigures.h"

namespace varn {

using P = ProjectParameters;

void TGlgraff::DrawOverlays() {
  QPainterCanvas canvas(picture_);
  DrawCrossHair(canvas);
  DrawOperationBand(canvas);
  DrawSelectionBand(canvas);
  DrawCommandBand(canvas);
}

void TGlgraff::DrawCrossHair(Canvas& canvas) const {
  const ProjectParameters& p = session().project.Parameters;
  if (!crossHair_ || !p.Flag(P::kBigCrossHair)) return;
  canvas.SetPen(p.raw.Get(P::kSelectionColour), 1, PenStyle::Solid, MixMode::Xor);
  canvas.Line({crossHair_->x(), 0}, {crossHair_->x(), height()});
  canvas.Line({0, crossHair_->y()}, {width(), crossHair_->y()});
}

// "&Büyüt    F3" shows a rectangle from its first corner to the cursor,
// "&Kaydır   F4" a line.
void TGlgraff::DrawOperationBand(Canvas& canvas) const {
  if (!bandCorner_ || !bandEnd_ || !BandOperation()) return;
  const ProjectParameters& p = session().project.Parameters;
  SetXorPen(canvas, p, BandPen::Selection);
  canvas.SetBrush(p.raw.Get(P::kSelectionColour), BrushStyle::Clear);
  const PixelPoint a{bandCorner_->x(), bandCorner_->y()};
  const PixelPoint b{bandEnd_->x(), bandEnd_->y()};
  if (session().command.ViewOperation == kPanTwoPoints) {
    canvas.Line(a, b);
    return;
  }
  const PixelPoint corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
  canvas.Polygon(corners);
}

// The selection colour at width 1: solid from left to right, dashed from
// right to left.
void TGlgraff::DrawSelectionBand(Canvas& canvas) const {
  if (!selectionBandEnd_) return;
  const ProjectParameters& p = session().project.Parameters;
  const bool dark = p.raw.Get(P::kBackgroundColour) == 0;
  const QPoint to = *selectionBandEnd_;
  canvas.SetPen(p.raw.Get(P::kSelectionColour), 1,
                to.x() >= press_.x() ? PenStyle::Solid : PenStyle::Dash,
                dark ? MixMode::Xor : MixMode::NotXor);
  const PixelPoint a{press_.x(), press_.y()};
  const PixelPoint b{to.x(), to.y()};
  const PixelPoint corners[] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
  canvas.Polyline(corners);
}

void TGlgraff::DrawCommandBand(Canvas& canvas) const {
  const WindowList::RubberBand& band = list_.CommandBand();
  if (band.points.empty()) return;
  SetXorPen(canvas, session().project.Parameters, band.pen);
  try {
    DrawWorldPolyline(canvas, view_, band.points, false);
  } catch (const ArithmeticError&) {
    // Nothing was drawn: the band reaches beyond the drawable coordinates.
  }
}

}  // namespace varn
