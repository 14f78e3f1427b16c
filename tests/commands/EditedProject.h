/*
 * Helpers that fill a Project through its Current* records and Add* calls, each returning what the
 * Add* call returns. Hex turns spaced hexadecimal text into Bytes so that file contents can be
 * written out in tests.
 */
#pragma once
// A small project to edit: points numbered 101, 102, … on layer 2, and
// helpers to add the entities that hang on them.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Binary.h"
#include "model/Project.h"

namespace varn::testing {

inline void AddNumberedPoints(Project& project, int count) {
  project.SetActiveLayer(2);
  // Point i gets number 100 + i and x = i, y = 2i, z = 0.5i; for example, point 103 is at 3, 6,
  // 1.5.
  for (int i = 1; i <= count; ++i) {
    // CurrentPoint is reset on each pass so that no field of the previous point carries over.
    project.CurrentPoint = PointRecord{};
    project.CurrentPoint.number = 100 + i;
    project.CurrentPoint.x = i;
    project.CurrentPoint.y = 2 * i;
    project.CurrentPoint.z = 0.5 * i;
    project.AddPoint();
  }
}

inline int AddLine(Project& project, int start, int end) {
  // Only the start and end are filled in; the other two fields stay 0.
  project.CurrentLine = LineRecord{0, start, end, 0};
  return project.AddLine();
}

inline int AddSymbol(Project& project, int point) {
  project.CurrentSymbol = SymbolRecord{};
  project.CurrentSymbol.point = point;
  project.CurrentSymbol.symbol = 7;
  return project.AddSymbol();
}

inline int AddRegion(Project& project, std::vector<std::int32_t> vertices) {
  project.CurrentRegion = RegionRecord{};
  project.CurrentRegion.kind = RegionRecord::kParcel;
  project.CurrentRegion.vertices = std::move(vertices);
  return project.AddRegion();
}

// "02 00 ff" → bytes.
inline Bytes Hex(const std::string& text) {
  Bytes out;
  // The loop needs two characters left, so a trailing single digit is dropped. Spaces are skipped
  // one at a time, and a pair std::stoi cannot parse at all throws std::invalid_argument.
  for (std::size_t i = 0; i + 1 < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

}  // namespace varn::testing
