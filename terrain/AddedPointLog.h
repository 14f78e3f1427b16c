#pragma once
// The points TIN edits add reach the project file only at the next save,
// while the triangle file that uses them is written at once. So that the
// project still opens after a crash or an exit without saving, every such
// point is also appended at once to a log beside the project; the next open
// takes the logged points back and a save empties the log.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/PointRecord.h"
#include "terrain/TriangleRecord.h"

namespace varn {

class Project;

// The log of the project at `projectPath`: same name, extension ".~nkt".
std::filesystem::path AddedPointLogOf(const std::filesystem::path& projectPath);

// Appends the point as one whole record, on the disk before returning; a
// change of a logged point is appended the same way.
// Throws std::runtime_error with the user's text when it cannot.
void LogAddedPoint(const std::filesystem::path& log, const PointRecord& point);

// The whole records of the log; none when there is no log.
std::vector<PointRecord> ReadAddedPointLog(const std::filesystem::path& log);

// The logged points the project does not hold yet, ascending by number: those
// numbered above the project's points (a point logged before a save that was
// cut short is already in the project) that a triangle of the triangle file
// still names (an addition undone, or a point taken out of the TIN again,
// stays out). A number logged more than once comes once, as logged last: a
// change of an added point is logged after it, and a number freed by an undo
// may be given to a later point.
std::vector<PointRecord> PointsToTakeBack(const Project& project,
                                          std::span<const PointRecord> logged,
                                          std::span<const TriangleRecord> triangles);

// Appends the points after the project's own, as the save they missed would
// have done, and marks the project changed.
void TakeBackPoints(Project& project, std::span<const PointRecord> points);

// "... kaydedilmemiş nokta ..." for `count` points.
std::string TakeBackQuestion(std::size_t count);

}  // namespace varn
