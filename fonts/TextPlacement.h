#pragma once
// Where and how a string is laid out in pixels.

namespace varn {

// Bits of `TextPlacement::align`. Without any, the reference point is the
// left end of the baseline.
enum TextAlign : int {
  kAlignCentre = 1,  // centred horizontally
  kAlignRight = 2,   // right end, when not centred
  kAlignMiddle = 4,  // reference point at mid-height
  kAlignTop = 8,     // reference point at the top, when not at mid-height
};

// Bits of `TextPlacement::style`.
enum FontStyle : int {
  kStyleItalic = 1,
  kStyleBold = 2,
  kStyleOverline = 4,
  kStyleUnderline = 8,
};

struct TextPlacement {
  double angle = 0;  // degrees, counter-clockwise on the screen
  double x = 0;      // reference pixel
  double y = 0;
  double height = 0;  // character height in pixels
  double width = 0;   // character width in pixels
  int align = 0;
  int style = 0;
};

}  // namespace varn
