/*
 * Reads a boundary file into vertices and nudges consecutive vertices apart. ReadBoundaryFile
 * parses each non-blank line with NextWord and ParseVertex, and stops at the first bad line while
 * keeping what it already read. SeparateNeighbours then adjusts the vertices in place.
 */
#include "terrain/BoundaryFile.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>

#include "base/Numbers.h"
#include "base/TrimBlanks.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

// One millimetre, less a margin for the binary representation of
// coordinates that were written with three decimals.
constexpr double kSeparation = 0.001;
// Two coordinates written a millimetre apart may differ by slightly less than 0.001 in binary;
// comparing with 0.0009999 still counts them as apart.
constexpr double kAlreadySeparate = kSeparation - 1e-7;

// The next blank-separated word of `line`, removed from it.
std::string_view NextWord(std::string_view& line) {
  line = TrimBlanks(line);
  // With no blank left, find gives npos and substr takes the rest of the line.
  const std::size_t end = line.find_first_of(" \t");
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(word.size());
  return word;
}

std::optional<WorldPoint> ParseVertex(std::string_view line) {
  // The leading integer must parse, but its value is dropped; nothing after Y is ever read.
  if (!ParseInteger(NextWord(line))) return std::nullopt;
  const std::optional<double> x = ParseReal(NextWord(line));
  const std::optional<double> y = ParseReal(NextWord(line));
  if (!x || !y) return std::nullopt;
  return WorldPoint{.y = *y, .x = *x};
}

}  // namespace

BoundaryFileContents ReadBoundaryFile(const std::filesystem::path& path) {
  BoundaryFileContents contents;
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  // A path that is not a regular file and a stream that did not open give the same not-found
  // message.
  if (!std::filesystem::is_regular_file(path, ignored) || !file) {
    contents.error = path.string() + std::string(CadMessage(Cad::kFileNotFound));
    return contents;
  }
  std::string line;
  // Blank lines are counted too, so the error names the line as the file numbers it.
  for (int number = 1; std::getline(file, line); ++number) {
    if (TrimBlanks(line).empty()) continue;
    const std::optional<WorldPoint> vertex = ParseVertex(line);
    if (!vertex) {
      contents.error = path.string() + " satır " + std::to_string(number) +
                       std::string(CadMessage(Cad::kReadError));
      return contents;
    }
    contents.vertices.push_back(*vertex);
  }
  return contents;
}

void SeparateNeighbours(std::vector<WorldPoint>& vertices) {
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    const WorldPoint& previous = vertices[i - 1];
    WorldPoint& v = vertices[i];
    // Comparing with the vertex already moved can push a run along; e.g. northings 10.000, 10.000,
    // 10.000 become 10.000, 10.001, 10.002.
    if (std::abs(previous.x - v.x) < kAlreadySeparate) v.x = v.x + kSeparation;
    if (std::abs(previous.y - v.y) < kAlreadySeparate) v.y = v.y + kSeparation;
  }
}

}  // namespace varn
