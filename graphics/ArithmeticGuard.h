#pragma once
// A redraw never fails on arithmetic: a pixel beyond the integer range, a
// division by zero or a damaged reference ends the drawing quietly and what
// was drawn so far stays. Other errors pass on.

#include <stdexcept>

#include "base/ArithmeticError.h"

namespace varn {

template <class Draw>
void DrawSwallowingArithmetic(Draw&& draw) {
  try {
    draw();
  } catch (const ArithmeticError&) {
  } catch (const std::out_of_range&) {
  }
}

}  // namespace varn
