#include "terrain/AddedPointLog.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "base/Paths.h"
#include "model/Project.h"

namespace varn {

std::filesystem::path AddedPointLogOf(const std::filesystem::path& projectPath) {
  return WithExtension(projectPath, ".~nkt");
}

void LogAddedPoint(const std::filesystem::path& log, const PointRecord& point) {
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
  const std::size_t count = bytes.size() / PointRecord::kSize;
  RecordReader reader(bytes);
  std::vector<PointRecord> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) points.push_back(ReadRecord<PointRecord>(reader));
  return points;
}

std::vector<PointRecord> PointsToTakeBack(const Project& project,
                                          std::span<const PointRecord> logged) {
  const int own = project.PointTable.Count();
  const std::int32_t last = own > 0 ? project.PointTable.Load(own).number : 0;
  std::vector<PointRecord> points;
  for (const PointRecord& point : logged) {
    if (point.number > last) points.push_back(point);
  }
  const auto byNumber = [](const PointRecord& a, const PointRecord& b) {
    return a.number < b.number;
  };
  const auto sameNumber = [](const PointRecord& a, const PointRecord& b) {
    return a.number == b.number;
  };
  // Not the ranges forms: clang's fuzz build cannot take their subrange with this library.
  std::stable_sort(points.begin(), points.end(), byNumber);
  points.erase(std::unique(points.begin(), points.end(), sameNumber), points.end());
  return points;
}

void TakeBackPoints(Project& project, std::span<const PointRecord> points) {
  for (const PointRecord& point : points) {
    project.PointTable.Append(point);
    project.SetMaxPointNumber(std::max(project.MaxPointNumber(), point.number));
    project.SetEntityCounter(std::max(project.EntityCounter(), point.id));
  }
  if (!points.empty()) project.ProjectChanged = true;
}

std::string TakeBackQuestion(std::size_t count) {
  return "Üçgen düzenlemelerinin eklediği " + std::to_string(count) +
         " nokta projeye kaydedilmemiş (program kapanmadan kesilmiş olabilir). "
         "Üçgen modeli bu noktaları kullanıyor; geri alınsın mı ?";
}

}  // namespace varn
