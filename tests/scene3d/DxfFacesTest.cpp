/*
 * Checks the DXF face writer by parsing its text back with a small reader of its own and comparing
 * the corners, the field widths and the bytes on disk. ReadFaces splits the text on CR LF, checks
 * the fixed frame at both ends and collects group code and value pairs into faces. AtPrecision
 * rounds an expected value the way a fixed-decimal field does, so parsed numbers can be compared
 * with EXPECT_EQ. Triangles with a negative number are expected to produce no face.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "scene3d/DxfFaces.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

UxyzRecord Face(std::int32_t number, std::array<double, 3> x, std::array<double, 3> y,
                std::array<double, 3> z) {
  return UxyzRecord{.number = number, .x = x, .y = y, .z = z};
}

struct Corner {
  double east = 0, north = 0, z = 0;
};
// Corners are indexed by the last digit of the group code, so codes 10, 20 and 30 fill corner 0
// and codes 13, 23 and 33 fill corner 3.
struct ParsedFace {
  std::string layer;
  std::vector<Corner> corners;
};

// A reader of our own, as a CAD program would read the file: lines end with
// CR LF, group codes and values alternate inside the ENTITIES section, and
// the file ends with EOF followed by a Ctrl-Z line.
std::vector<ParsedFace> ReadFaces(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // Four opening lines, four closing lines and the Ctrl-Z line make nine, so the slices taken
  // below stay in range.
  EXPECT_GE(lines.size(), 9U);
  EXPECT_EQ(lines.back(), "\x1a");
  // The Ctrl-Z line is dropped so that EOF becomes the last line for the frame check.
  lines.pop_back();
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"  0", "SECTION", "  2", "ENTITIES"}));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"  0", "ENDSEC", "  0", "EOF"}));
  std::vector<ParsedFace> faces;
  // Steps over code and value pairs between the four frame lines at each end; the i + 1 bound
  // keeps each value line inside the entities.
  for (std::size_t i = 4; i + 1 < lines.size() - 4; i += 2) {
    const int code = std::atoi(lines[i].c_str());
    const std::string& value = lines[i + 1];
    if (code == 0) {
      EXPECT_EQ(value, "3DFACE");
      faces.push_back({});
      continue;
    }
    EXPECT_FALSE(faces.empty());
    ParsedFace& face = faces.back();
    if (code == 8) {
      face.layer = value;
      continue;
    }
    // For code 21, 21 % 10 gives corner 1 and 21 / 10 gives 2, the northing; the resize lets
    // corners arrive in any order.
    const int corner = code % 10;
    if (static_cast<int>(face.corners.size()) <= corner) face.corners.resize(corner + 1);
    const double v = std::strtod(value.c_str(), nullptr);
    if (code / 10 == 1) face.corners[corner].east = v;
    if (code / 10 == 2) face.corners[corner].north = v;
    if (code / 10 == 3) face.corners[corner].z = v;
  }
  return faces;
}

// Writes v with fixed decimals and parses it back, so 500123.4567 at 3 decimals becomes the double
// for 500123.457, which is what strtod reads from the file.
double AtPrecision(double v, int decimals) {
  std::ostringstream s;
  s.precision(decimals);
  s << std::fixed << v;
  return std::strtod(s.str().c_str(), nullptr);
}

TEST(DxfFaces, OneFacePerTriangleInUseWithItsCornersCounterClockwise) {
  const std::vector<UxyzRecord> triangles = {
      Face(1, {4500100.25, 4500110.5, 4500110.75}, {500123.4567, 500120, 500130.125},
           {812.3, 815.55, 809.004}),
      Face(-2, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}),
      Face(3, {0, 10, 10}, {0, 0, 10}, {100, 101, 102}),
  };
  const DxfDecimals decimals{.coordinates = 3, .elevations = 2};
  const std::vector<ParsedFace> faces = ReadFaces(DxfFacesText(triangles, decimals));
  ASSERT_EQ(faces.size(), 2U);
  // The -2 triangle is dropped, so face f matches used[f].
  const UxyzRecord* used[] = {&triangles[0], &triangles[2]};
  for (std::size_t f = 0; f < faces.size(); ++f) {
    EXPECT_EQ(faces[f].layer, "DTM");
    ASSERT_EQ(faces[f].corners.size(), 4U);
    // DXF corner 0 is vertex 3, corner 1 is vertex 2, and corners 2 and 3 are both vertex 1, which
    // reverses the corner order. The file's east is the record's y and its north is the record's
    // x.
    const int vertexOfCorner[] = {2, 1, 0, 0};
    for (std::size_t k = 0; k < 4; ++k) {
      const auto v = static_cast<std::size_t>(vertexOfCorner[k]);
      EXPECT_EQ(faces[f].corners[k].east, AtPrecision(used[f]->y[v], 3)) << f << ' ' << k;
      EXPECT_EQ(faces[f].corners[k].north, AtPrecision(used[f]->x[v], 3)) << f << ' ' << k;
      EXPECT_EQ(faces[f].corners[k].z, AtPrecision(used[f]->z[v], 2)) << f << ' ' << k;
    }
  }
}

TEST(DxfFaces, FieldWidthsFollowTheDisplayDecimals) {
  const UxyzRecord t = Face(1, {4500100.25, 4500110.5, 7}, {500120, 500130.125, 500123.4567},
                            {809.004, 815.55, 812.3});
  struct Case {
    DxfDecimals decimals;
    const char* firstCorner;  // lines 10, 20 and 30 of the first corner (vertex 3)
  };
  // The coordinate field is 8 plus the decimals wide and the elevation field 5 plus the decimals,
  // so {3, 2} gives 11 and 7 characters, padded on the left.
  const Case cases[] = {
      {{3, 2}, " 10\r\n 500123.457\r\n 20\r\n      7.000\r\n 30\r\n 812.30\r\n"},
      {{0, 0}, " 10\r\n  500123\r\n 20\r\n       7\r\n 30\r\n  812\r\n"},
      {{1, 4}, " 10\r\n 500123.5\r\n 20\r\n      7.0\r\n 30\r\n 812.3000\r\n"},
  };
  for (const Case& c : cases) {
    const std::string text = DxfFacesText({t}, c.decimals);
    // Anchoring the search on the layer line ties these lines to the first corner.
    EXPECT_NE(text.find(std::string("DTM\r\n") + c.firstCorner), std::string::npos) << text;
  }
  // A value wider than its field is written in full.
  const std::string wide = DxfFacesText({Face(1, {0, 0, 0}, {0, 0, 123456789.5}, {0, 0, 0})},
                                        {.coordinates = 3, .elevations = 2});
  // 123456789.500 is 13 characters, more than the 11-character field, so it appears with no
  // padding and no cut.
  EXPECT_NE(wide.find(" 10\r\n123456789.500\r\n"), std::string::npos);
  // Corner 3 repeats vertex 1, which is at zero here.
  EXPECT_NE(wide.find(" 13\r\n      0.000\r\n 23\r\n      0.000"), std::string::npos);
}

TEST(DxfFaces, AllCancelledGivesOnlyTheSectionAndTheEnd) {
  const std::string text =
      DxfFacesText({Face(-1, {1, 2, 3}, {4, 5, 6}, {7, 8, 9})}, DxfDecimals{});
  EXPECT_EQ(text, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n\x1a\r\n");
}

TEST(DxfFaces, WrittenWholeOverAnOldFile) {
  ScratchFolder folder;
  const std::filesystem::path out = folder / "arazi.dxf";
  // The whole file is compared with the text, so any old bytes left before, after or mixed in
  // would fail the check.
  WriteFileAtomically(out, Bytes{'o', 'l', 'd'});
  const std::vector<UxyzRecord> triangles = {Face(1, {0, 10, 10}, {0, 0, 10}, {100, 101, 102})};
  WriteDxfFaces(out, triangles, DxfDecimals{});
  const Bytes bytes = ReadWholeFile(out);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), DxfFacesText(triangles, DxfDecimals{}));
}

}  // namespace
}  // namespace varn
