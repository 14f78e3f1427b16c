/*
 * Draws plan texts and program labels through the vector font manager. DrawTexts walks the text
 * table and keeps texts near the clip window whose layer pen can be selected. It passes each one
 * to DrawStyledText with its own font, italic flag and justification, while DrawVectorText takes
 * its style from the text defaults instead. DrawStyledText scales world sizes to pixels, draws a
 * bar for texts under a pixel high, and applies the fast-text switch.
 */
#include "graphics/TextDrawing.h"

#include <array>

#include "fonts/FontMan.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/LayerPen.h"
#include "model/TextRecord.h"

namespace varn {
namespace {

using P = ProjectParameters;

// Texts are looked for this far outside the clip window, so that a text
// starting left of the window still shows its end.
constexpr double kTextMargin = 100;

int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "çay" is 4 bytes and 3
    // characters.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Too small to read: a bar as long as the text has characters.
void DrawPlaceholder(Canvas& canvas, PixelPoint at, std::string_view text) {
  const int right = at.x + CharacterCount(text);
  // A bar 2 pixels high and one pixel wide per character, so a five-character text gives 5 pixels.
  const std::array<PixelPoint, 4> bar = {{at, {right, at.y}, {right, at.y + 2}, {at.x, at.y + 2}}};
  canvas.Polygon(bar);
}

struct TextStyle {
  int font = kDefaultFontNumber;
  int style = 0;
  int align = 0;
};

void DrawStyledText(DrawRequest& request, const TextStyle& style, PixelPoint at,
                    std::string_view text, double angle, double width, double height) {
  const double pixelHeight = height * request.view.TextScale;
  // The test is negated so that a NaN height also falls to the placeholder. For example, height
  // 0.5 at a text scale of 1.5 gives 0.75 pixels and a bar.
  if (!(pixelHeight >= 1)) {
    DrawPlaceholder(request.canvas, at, text);
    return;
  }
  const bool fast = Shown(request, P::kFastText);
  TextPlacement placement;
  placement.angle = angle;
  placement.x = at.x;
  placement.y = at.y;
  placement.height = pixelHeight;
  placement.width = width * request.view.TextScale;
  placement.align = style.align;
  placement.style = fast ? 0 : style.style;
  // Fast text draws every text in the default font without its style, and leaves alignment as it
  // is.
  request.resources.fonts.DrawString(request.canvas, fast ? kDefaultFontNumber : style.font, text,
                                     placement);
}

bool NearClipWindow(const ViewRecord& view, double x, double y) {
  return x > view.ClipXMin - kTextMargin && x < view.ClipXMax + kTextMargin &&
         y > view.ClipYMin - kTextMargin && y < view.ClipYMax + kTextMargin;
}

}  // namespace

void DrawVectorText(DrawRequest& request, int font, PixelPoint at, std::string_view text,
                    double angle, double width, double height) {
  const TextDefaults& defaults = request.model.textDefaults;
  const TextStyle style{font, defaults.italic ? kStyleItalic : 0,
                        defaults.centred ? kAlignCentre | kAlignMiddle : 0};
  DrawStyledText(request, style, at, text, angle, width, height);
}

void DrawTexts(DrawRequest& request, const Project& entities) {
  LayerPen pen(request.canvas, entities, Shown(request, P::kShowLineThickness));
  PeriodicRefresh refresh(request);
  for (const std::optional<TextRecord>& slot : entities.TextTable.Records()) {
    // Cancel is polled for every slot, empty or far away, while refresh counts only the texts that
    // are drawn.
    if (CheckCancel(request)) return;
    if (!slot || !NearClipWindow(request.view, slot->x, slot->y)) continue;
    if (pen.Select(slot->layer) == nullptr) continue;
    const TextRecord& text = *slot;
    const ScreenPoint at = WorldToScreen(request.view, text.y, text.x);
    // Justification 5 is the centre of the text, across and along.
    const int align = text.justification == TextRecord::kCentred ? kAlignCentre | kAlignMiddle : 0;
    const TextStyle style{text.font, text.italic != 0 ? kStyleItalic : 0, align};
    DrawStyledText(request, style, {at.x, at.y}, text.text, text.angle, text.width, text.height);
    refresh.Tick();
  }
}

}  // namespace varn
