#pragma once
// Texts of the plan and the labels the program writes along its figures go
// through the vector fonts, so they scale and turn with the view the same way
// on every machine.

#include <string_view>

#include "canvas/PixelPoint.h"
#include "graphics/DrawRequest.h"
#include "model/Project.h"

namespace varn {

// A label of `height` and `width` world units in vector font `font` with its
// reference pixel at `at`, turned `angle` degrees, in the canvas's current
// pen, styled by the text defaults (italic, centred). "Hızlı Yazı" draws it in
// font 1. Below one pixel high a small bar as long as the text stands in.
void DrawVectorText(DrawRequest& request, int font, PixelPoint at, std::string_view text,
                    double angle, double width, double height);

// The texts of `entities` whose layers are on and whose insertion points lie
// near the clip window, each in its layer's pen, font, angle, style and
// justification.
void DrawTexts(DrawRequest& request, const Project& entities);

}  // namespace varn
