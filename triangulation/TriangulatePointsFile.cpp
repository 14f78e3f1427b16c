#include "triangulation/TriangulatePointsFile.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string_view>
#include <system_error>

#include "model/Project.h"
#include "triangulation/DelaunayNetwork.h"
#include "triangulation/PointsFile.h"
#include "triangulation/SurveyProject.h"
#include "triangulation/TriangulatedProjectFiles.h"
#include "triangulation/TriangulationError.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTriangulating = "Üçgenler oluşturuluyor";
constexpr std::string_view kWriting = "Dosyalar yazılıyor";
// A smaller file (some 30 000 points) is done before a gauge could be read.
constexpr std::uintmax_t kBigFile = std::uintmax_t{1} << 20;

// Where progress goes: nowhere for a small file.
Feedback* ProgressFor(const fs::path& points, Feedback& feedback) {
  std::error_code unknown;
  const std::uintmax_t size = fs::file_size(points, unknown);
  return !unknown && size >= kBigFile ? &feedback : nullptr;
}

void ShowStage(Feedback* progress, std::string_view caption) {
  if (progress) progress->ShowProgress(caption, 0);
}

// The points that stay, ascending by number as the project keeps them.
std::vector<PointRecord> KeptPoints(std::vector<PointRecord> points,
                                    const std::vector<std::size_t>& dropped) {
  if (!dropped.empty()) {
    std::size_t kept = 0;
    auto next = dropped.begin();
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (next != dropped.end() && *next == i) {
        ++next;
      } else {
        points[kept++] = points[i];
      }
    }
    points.resize(kept);
  }
  if (!std::ranges::is_sorted(points, {}, &PointRecord::number)) {
    std::ranges::sort(points, {}, &PointRecord::number);
  }
  return points;
}

TriangulationResult Triangulate(const fs::path& points, const fs::path& outKpd5,
                                const TriangulateOptions& options, InteractionPort& port) {
  RequireProjectExtension(outKpd5);
  Feedback* progress = ProgressFor(points, port);
  PointsFileContents read = ReadPointsFile(points, options.order, options.firstNumber, progress);
  return TriangulateRead(std::move(read.points), outKpd5, options.maxEdge, port, progress, {});
}

}  // namespace

TriangulationResult TriangulateRead(std::vector<PointRecord> points, const fs::path& outKpd5,
                                    std::optional<double> maxEdge, InteractionPort& port,
                                    Feedback* progress, const ProjectSetup& setup) {
  RequireProjectExtension(outKpd5);
  ShowStage(progress, kTriangulating);
  const DelaunayNetwork network = BuildDelaunayNetwork(points, maxEdge);
  TriangulationResult result;
  for (const std::size_t d : network.dropped) result.droppedNumbers.push_back(points[d].number);
  std::ranges::sort(result.droppedNumbers);
  result.triangles = network.triangles;
  result.cancelled = network.cancelled;

  ShowStage(progress, kWriting);
  Project project;
  std::vector<PointRecord> kept = KeptPoints(std::move(points), network.dropped);
  result.points = static_cast<int>(kept.size());
  FillSurveyProject(std::move(kept), project);
  if (setup) setup(project);
  WriteTriangulatedProject(outKpd5, project, network.triangleFile, port);
  result.ok = true;
  return result;
}

TriangulationResult TriangulatePointsFile(const fs::path& points, const fs::path& outKpd5,
                                          const TriangulateOptions& options,
                                          InteractionPort& port) {
  TriangulationResult result;
  try {
    result = Triangulate(points, outKpd5, options, port);
  } catch (const TriangulationError& error) {
    result.message = error.what();
  } catch (const std::bad_alloc&) {
    result.message = "Bellek yetmedi: " + points.string() + " bu bilgisayar için çok büyük.";
  }
  port.HideProgress();
  return result;
}

}  // namespace varn
