#pragma once
// The labels written beside surveyed points: the point number cut to the
// digits the surveyor asked for, and the elevation whose decimal point is a
// blank standing on the point, coloured by its height in the project.

#include <cstdint>
#include <string>

#include "canvas/Canvas.h"
#include "model/ProjectParameters.h"
#include "model/ViewRecord.h"

namespace varn {

// Points at or above this elevation have none.
inline constexpr double kNoElevation = 8900;

// The number modulo 10^digits for 1..5 digits, the whole number above 5;
// empty below 1.
std::string PointNumberText(std::int32_t number, int digits);

// The elevation with 2 decimals and a blank for the decimal point.
std::string ElevationText(double z);

// Characters of the label left of the point: the label starts this many
// character widths left of it, so the blank falls on the point.
int ElevationLeadCharacters(double z);

// The colour of the elevation label: a palette entry chosen by the height
// between the project's lowest and highest elevations, avoiding black and
// the darkest blue.
Colour ElevationColour(double z, double zMin, double zMax);

// The label fonts of the parameters: point numbers and elevations.
FontSpec PointNumberFont(const ProjectParameters& parameters);
FontSpec ElevationFont(const ProjectParameters& parameters);

// The elevation label of a point at pixel `at`, in `font`, coloured by the
// view's elevation range, its blank on the point and its foot on the
// point's row.
void DrawElevationLabel(Canvas& canvas, const FontSpec& font, double z, const ViewRecord& view,
                        ScreenPoint at);

}  // namespace varn
