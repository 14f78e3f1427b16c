/*
 * Builds reproducible test points, each inside its own 2 m cell of a square grid whose column
 * count is the ceiling of the square root of `count`. Each point is shifted to fixed survey
 * offsets, given a smooth made-up elevation, and rounded to millimetres. PointsFileText formats
 * the points as text lines, and WritePointsFile writes that text through WriteFileAtomically.
 */
#include "tools/SyntheticPoints.h"

#include <charconv>
#include <cmath>
#include <random>

#include "base/FileIo.h"

namespace varn {
namespace {

// Cell size in metres; the offsets put the site's south-west corner at plausible projected
// coordinates.
constexpr double kSpacing = 2.0;
constexpr double kSouth = 4'400'000.0;
constexpr double kWest = 500'000.0;

// Elevation at a place `north` and `east` metres from the site's corner:
// two scales of hills and a valley that winds northward across the site.
double Elevation(double north, double east, double width) {
  const double hills = 25.0 * std::sin(north / 180.0) * std::cos(east / 230.0) +
                       8.0 * std::sin((north + east) / 67.0);
  // The axis swings by 15% of the width around the middle; the added 1 keeps the divisor non-zero
  // when `count` is 0 and the width is 0.
  const double valleyAxis = 0.5 * width + 0.15 * width * std::sin(north / (0.4 * width + 1.0));
  const double off = (east - valleyAxis) / 60.0;
  // A 30 m deep trough with a 60 m scale, subtracted from the base surface.
  const double valley = 30.0 * std::exp(-off * off);
  return 250.0 + 0.01 * north + hills - valley;
}

double Millimetres(double metres) {
  // Rounds half away from zero to the nearest millimetre, e.g. 4400001.23456 becomes 4400001.235.
  return std::round(metres * 1000.0) / 1000.0;
}

void AppendFixed(std::string& out, double value) {
  char buffer[32];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  // When to_chars fails, `end` is replaced by `buffer`, so nothing is appended.
  out.append(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

std::vector<PointRecord> SyntheticPoints(std::size_t count, std::uint32_t seed) {
  // One point in each grid cell, kept off the cell's outer fifth, so that
  // neighbours are at least 0.4 m apart.
  const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
  const double width = kSpacing * static_cast<double>(columns);
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> jitter(0.1, 0.9);
  std::vector<PointRecord> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Row is i / columns and column is i % columns; with count 10 there are 4 columns, so i = 5
    // lands in row 1, column 1 and north falls in [2.2, 3.8).
    const double north = kSpacing * (static_cast<double>(i / columns) + jitter(random));
    const double east = kSpacing * (static_cast<double>(i % columns) + jitter(random));
    PointRecord p;
    p.number = static_cast<std::int32_t>(i + 1);
    // X holds the northing and Y the easting.
    p.x = Millimetres(kSouth + north);
    p.y = Millimetres(kWest + east);
    p.z = Millimetres(Elevation(north, east, width));
    points.push_back(p);
  }
  return points;
}

std::string PointsFileText(const std::vector<PointRecord>& points) {
  std::string text;
  // Roughly 40 characters per line, so most outputs need no regrowth.
  text.reserve(points.size() * 40);
  for (const PointRecord& p : points) {
    text += std::to_string(p.number);
    text += ' ';
    AppendFixed(text, p.x);
    text += ' ';
    AppendFixed(text, p.y);
    text += ' ';
    AppendFixed(text, p.z);
    text += '\n';
  }
  return text;
}

bool WritePointsFile(const std::filesystem::path& path, const std::vector<PointRecord>& points) {
  const std::string text = PointsFileText(points);
  return WriteFileAtomically(
      path, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace varn
