#pragma once
// A number that does not fit where it has to go: a 6-byte real or an integer
// overflowing, a pixel beyond 32 bits, a coordinate that is not a finite
// number. A command or a redraw meeting one ends quietly, as the family's
// programs end theirs; every other exception is a fault and is shown.

#include <stdexcept>

namespace varn {

class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace varn
