/*
 * Keeps the log of points added to the TIN beside the project file. LogAddedPoint appends each
 * encoded record durably, and ReadAddedPointLog decodes the whole records back. PointsToTakeBack
 * then keeps only those the project lacks and some triangle still names, and TakeBackPoints
 * appends them to the point table. Data passes in that order; TakeBackQuestion only builds the
 * text naming how many points there are.
 */
#include "terrain/AddedPointLog.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "base/Paths.h"
#include "model/Project.h"
#include "terrain/NamedPointMap.h"

namespace varn {

std::filesystem::path AddedPointLogOf(const std::filesystem::path& projectPath) {
  return WithExtension(projectPath, ".~nkt");
}

void LogAddedPoint(const std::filesystem::path& log, const PointRecord& point) {
  // A failed append becomes a runtime_error carrying the log's path and the user's text.
  if (!AppendRecordDurably(log, EncodeRecord(point))) {
    throw std::runtime_error(log.string() +
                             " yazılamadı; üçgen modeline nokta eklenmedi (disk dolu olabilir) !");
  }
}

std::vector<PointRecord> ReadAddedPointLog(const std::filesystem::path& log) {
  Bytes bytes;
  try {
    bytes = ReadWholeFile(log);
  } catch (const std::runtime_error&) {
    return {};  // no log: nothing was added since the last save
  }
  // Integer division drops a trailing partial record; e.g. bytes worth 2.5 records give 2 points,
  // so an append cut short is not read.
  const std::size_t count = bytes.size() / PointRecord::kSize;
  RecordReader reader(bytes);
  std::vector<PointRecord> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) points.push_back(ReadRecord<PointRecord>(reader));
  return points;
}

std::vector<PointRecord> PointsToTakeBack(const Project& project,
                                          std::span<const PointRecord> logged,
                                          std::span<const TriangleRecord> triangles) {
  const int own = project.PointTable.Count();
  // The point table is 1-based, so Load(own) is the last stored point; an empty table gives 0, and
  // every positive logged number counts as new.
  const std::int32_t last = own > 0 ? project.PointTable.Load(own).number : 0;
  std::unordered_map<std::int32_t, PointRecord> latest;
  for (const PointRecord& point : logged) {
    // Numbers above NamedPointMap::kLastPlainNumber are never taken back; insert_or_assign lets a
    // later record of the same number replace an earlier one.
    if (point.number > last && point.number <= NamedPointMap::kLastPlainNumber) {
      latest.insert_or_assign(point.number, point);
    }
  }
  std::vector<PointRecord> points;
  for (const TriangleRecord& triangle : triangles) {
    for (const std::int32_t number : triangle.vertex) {
      const auto it = latest.find(number);
      if (it == latest.end()) continue;
      points.push_back(it->second);
      // Erasing on the first match makes a point shared by several triangles come out once.
      latest.erase(it);
    }
  }
  // Neither the map nor the triangle order gives a useful order, so the result is sorted ascending
  // by number.
  std::sort(points.begin(), points.end(),
            [](const PointRecord& a, const PointRecord& b) { return a.number < b.number; });
  return points;
}

void TakeBackPoints(Project& project, std::span<const PointRecord> points) {
  for (const PointRecord& point : points) {
    project.PointTable.Append(point);
    // Keeps the project's maximum point number and entity counter at or above every taken-back
    // number and id.
    project.SetMaxPointNumber(std::max(project.MaxPointNumber(), point.number));
    project.SetEntityCounter(std::max(project.EntityCounter(), point.id));
  }
  // An empty list leaves the change flag as it was.
  if (!points.empty()) project.ProjectChanged = true;
}

std::string TakeBackQuestion(std::size_t count) {
  return "Üçgen düzenlemelerinin eklediği " + std::to_string(count) +
         " nokta projeye kaydedilmemiş (program kapanmadan kesilmiş olabilir). "
         "Üçgen modeli bu noktaları kullanıyor; geri alınsın mı ?";
}

}  // namespace varn
