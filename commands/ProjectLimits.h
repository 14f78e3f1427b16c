#pragma once
// The project limits: the plan rectangle the full view shows and the
// elevation range, computed from the data or the visible area, checked as
// typed, applied, or used to delete everything outside them.

#include <array>
#include <string>
#include <variant>

#include "messages/CadText.h"

namespace varn {

struct Session;
class Project;
struct ProjectLimits;
struct ViewRecord;

struct LimitsBox {
  double xMin = 1e20, xMax = -1e20;  // northing
  double yMin = 1e20, yMax = -1e20;  // easting
  double zMin = 9000, zMax = -1000;
};

// Images, points, texts (plan only), traverse and triangulation points and
// element points (clothoids left out), starting from an empty box.
LimitsBox ComputeDataExtents(const Project& project);
// The visible plan rectangle of `view`, with the elevation range of what lies in it.
LimitsBox VisibleExtents(const Project& project, const ViewRecord& view);

// "proje limitlerini bul": points, traverse and triangulation points and the
// straight lines, circles and arcs of the elements, from an empty box.
LimitsBox OverviewExtents(const Project& project);
// The plan of `found` widened to whole hundreds: a minimum is lowered by 100
// when negative, a maximum raised by 100, each then truncated toward zero to
// a multiple of 100 (523.4 -> 500, 1877.2 -> 1900, 1900 -> 2000, -50 -> -100).
// The elevations stay as found.
LimitsBox RoundOverviewLimits(const LimitsBox& found);

enum class LimitsChange { None, Elevation, Plan };
// Searches the limits and stores them in the project: the rounded plan with
// the elevation range when the plan differs from the stored limits, else
// only the elevation range when anything was found. Nothing is redrawn.
LimitsChange FindProjectLimits(Session& session);

// The six fields in the dialog's reading order: Y min, X min, Z min, Y max,
// X max, Z max. Gives the box, or the message to show: kBadValue for a field
// that is not a number, kBadLimits when a minimum is not below its maximum.
std::variant<LimitsBox, Cad> ReadLimitFields(const std::array<std::string, 6>& fields);

// The full-view limits and elevation range held by `limits`.
LimitsBox ProjectLimitsBox(const ProjectLimits& limits);
// Stores the box as full-view limits and elevation range: in the project,
// which new windows start from, or in a window's view record. Nothing is
// redrawn.
void ApplyProjectLimits(ProjectLimits& target, const LimitsBox& box);
void ApplyProjectLimits(Session& session, const LimitsBox& box);

// Deletes every point, traverse and triangulation point outside the box (plan
// or elevation) with what depends on them, every text outside it and every
// element with a point outside it, as one undo step; clothoids and images stay.
// Esc cuts the text and element steps short. The fence is gone afterwards.
void DeleteOutsideLimits(Session& session, const LimitsBox& box);

}  // namespace varn
