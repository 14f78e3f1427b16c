#pragma once
// The decisions behind each contour drawn: whether its level is whole,
// whether it is dashed, how its elevation is written, and where and at what
// angle the elevation stands in a label stretch. Levels reached by repeated
// addition carry rounding noise (100.99999999999994), so "whole" allows a
// small tolerance rather than testing the fraction exactly.

#include <cstdint>
#include <string>

#include "model/WorldPoint.h"

namespace varn {

// Decimals of the labels of fractional levels, from the interval the
// contours were made with: none for a whole interval, one for 0.5 or 1.2,
// two for 0.25.
int LabelDecimals(double storedInterval);

// Ordinary contours drawn dashed (when the project asks for dashes): every
// fractional level and, at the scales 1:2000 and 1:5000, the odd whole ones.
bool ContourDashed(double level, std::int32_t drawingScale);

// The label of a level: right-aligned in four places, without decimals for a
// whole level, with `decimals` otherwise.
std::string ContourLabelText(double level, int decimals);

struct LabelPlacement {
  WorldPoint anchor;  // the left end of the text's baseline
  double angle = 0;   // degrees, counter-clockwise, in [0, 90) or (270, 360)
};

// The label of the stretch from `start` to `end`: it reads from the western
// end to the eastern one, so it is never upside down, and its baseline lies
// `halfHeight` below the contour so the text sits centred on it.
LabelPlacement PlaceContourLabel(WorldPoint start, WorldPoint end, double halfHeight);

}  // namespace varn
