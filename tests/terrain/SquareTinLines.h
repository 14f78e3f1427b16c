#pragma once

namespace varn {

// The TIN text of the unit square of TinScene::Square: points at (0, 0),
// (10, 0), (10, 10) and (0, 10) with elevations 100 to 103, cut along the
// diagonal from the first to the third.
inline constexpr const char* kSquareFirstLine =
    "t      0.00       0.00  100.00     10.00       0.00  101.00     10.00      10.00  102.00\r\n";
inline constexpr const char* kSquareSecondLine =
    "t      0.00       0.00  100.00     10.00      10.00  102.00      0.00      10.00  103.00\r\n";

}  // namespace varn
