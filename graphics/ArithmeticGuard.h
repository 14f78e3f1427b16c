#pragma once
// A redraw never fails on arithmetic: a pixel beyond the integer range, a
// division by zero or a damaged reference ends the drawing quietly and what
// was drawn so far stays. Other errors pass on.

#include <stdexcept>

namespace varn {

template <class Draw>
void DrawSwallowingArithmetic(Draw&& draw) {
  try {
    draw();
  } catch (const std::range_error&) {
  } catch (const std::overflow_error&) {
  } catch (const std::underflow_error&) {
  } catch (const std::domain_error&) {
  } catch (const std::out_of_range&) {
  }
}

}  // namespace varn
