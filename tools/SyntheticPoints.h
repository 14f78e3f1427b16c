#pragma once
// Surveyed points of a made-up hilly site, as many as a test or a benchmark
// wants: rolling hills cut by a winding valley, measured about every two
// metres. The same count and seed give the same points on every machine.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/PointRecord.h"

namespace varn {

// Points numbered 1..count, coordinates in whole millimetres, in rows from
// south to north. No two lie within 0.4 m of each other.
std::vector<PointRecord> SyntheticPoints(std::size_t count, std::uint32_t seed);

// "number X Y Z" a line, three decimals, as a points file holds them.
std::string PointsFileText(const std::vector<PointRecord>& points);
// The same text written to a file; false when it could not be written.
bool WritePointsFile(const std::filesystem::path& path, const std::vector<PointRecord>& points);

}  // namespace varn
