#pragma once
// A project with points and a triangle file beside it in a scratch folder,
// built by the tests themselves, and the store that loads them.

#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "model/Project.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleRecord.h"
#include "tests/base/ScratchFolder.h"

namespace varn {

inline TriangleRecord Triangle(std::int32_t number, std::array<std::int32_t, 3> vertices,
                               std::array<std::int32_t, 3> neighbours) {
  return TriangleRecord{.number = number, .vertex = vertices, .neighbour = neighbours};
}

struct TinScene {
  ScratchFolder folder;
  Project project;
  TinStore tin{project};
  std::vector<std::string> questions;  // every question LoadTin asked

  std::filesystem::path ProjectPath() const { return folder / "arazi.kpd5"; }
  std::filesystem::path Beside(const std::string& extension) const {
    return folder / ("arazi" + extension);
  }

  // Points must be added in ascending order of number, as the table keeps them.
  void AddPoint(std::int32_t number, double x, double y, double z) {
    project.PointTable.Append(PointRecord{.id = number, .number = number, .x = x, .y = y, .z = z});
  }

  // The unit of most tests: a 10 m square of points 10 (south-west), 20
  // (north-west), 30 (north-east) and 40 (south-east), cut along 10-30 into
  // two clockwise triangles; the file holds point numbers.
  std::vector<TriangleRecord> Square(std::int32_t southWest = 10) {
    AddPoint(southWest, 0, 0, 100);
    AddPoint(20, 10, 0, 101);
    AddPoint(30, 10, 10, 102);
    AddPoint(40, 0, 10, 103);
    return {Triangle(1, {southWest, 20, 30}, {-1, -1, 2}),
            Triangle(2, {southWest, 30, 40}, {1, -1, -1})};
  }

  void WriteTriangles(const std::vector<TriangleRecord>& triangles, const Bytes& tail = {},
                      const std::string& extension = ".ucg") {
    Bytes bytes;
    for (const TriangleRecord& t : triangles) AppendRecord(t, bytes);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    WriteFile(extension, bytes);
  }

  void WriteText(const std::string& extension, std::string_view text) {
    WriteFile(extension, Bytes(text.begin(), text.end()));
  }

  void WriteFile(const std::string& extension, const Bytes& bytes) {
    std::ofstream(Beside(extension), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  Bytes ReadFile(const std::string& extension) const { return ReadWholeFile(Beside(extension)); }

  TinLoadResult Load(bool answer = false) {
    return tin.LoadTin(ProjectPath(), [this, answer](std::string_view question) {
      questions.emplace_back(question);
      return answer;
    });
  }
};

}  // namespace varn
