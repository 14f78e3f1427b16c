#include "triangulation/TriangulatePointsFile.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string_view>
#include <system_error>

#include "base/FileIo.h"
#include "base/Paths.h"
#include "model/Project.h"
#include "projectfile/ProjectWriter.h"
#include "terrain/AddedPointLog.h"
#include "terrain/TriangleFileJournal.h"
#include "triangulation/DelaunayNetwork.h"
#include "triangulation/PointsFile.h"
#include "triangulation/SurveyProject.h"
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

// Both files are written whole beside their targets first and take their
// names only when both are complete, the triangle file before the project
// file: a failure leaves an existing project of that name as it was. The log
// of added points and the edit journal that project left do not belong to the
// new one.
void WriteFiles(const fs::path& kpd5, Project& project, const Bytes& triangles,
                InteractionPort& port) {
  const fs::path ucg = WithExtension(kpd5, ".ucg");
  fs::path stagedUcg = ucg;
  stagedUcg += ".yeni";
  fs::path stagedKpd5 = kpd5;
  stagedKpd5 += ".yeni";
  std::error_code ec;
  const auto discard = [&] {
    fs::remove(stagedUcg, ec);
    fs::remove(stagedKpd5, ec);
  };
  if (!WriteFileAtomically(stagedUcg, triangles)) {
    discard();
    throw TriangulationError(ucg.string() + " dosyası yazılamadı.");
  }
  if (!WriteFileAtomically(stagedKpd5, EncodeProjectFile(project, {}, port))) {
    discard();
    throw TriangulationError(kpd5.string() + " dosyası yazılamadı.");
  }
  fs::rename(stagedUcg, ucg, ec);
  if (ec) {
    discard();
    throw TriangulationError(ucg.string() + " dosyası yazılamadı.");
  }
  fs::rename(stagedKpd5, kpd5, ec);
  if (ec) {
    discard();
    throw TriangulationError(kpd5.string() + " dosyası yazılamadı.");
  }
  fs::remove(AddedPointLogOf(kpd5), ec);
  fs::remove(TriangleJournalOf(ucg), ec);
}

TriangulationResult Triangulate(const fs::path& points, const fs::path& outKpd5,
                                const TriangulateOptions& options, InteractionPort& port) {
  if (UpperExtension(outKpd5) != ".KPD5") {
    throw TriangulationError("Proje dosyasının uzantısı .kpd5 olmalı: " + outKpd5.string());
  }
  Feedback* progress = ProgressFor(points, port);
  PointsFileContents read = ReadPointsFile(points, options.order, options.firstNumber, progress);

  ShowStage(progress, kTriangulating);
  const DelaunayNetwork network = BuildDelaunayNetwork(read.points, options.maxEdge);
  TriangulationResult result;
  for (const std::size_t d : network.dropped) {
    result.droppedNumbers.push_back(read.points[d].number);
  }
  std::ranges::sort(result.droppedNumbers);
  result.triangles = network.triangles;
  result.cancelled = network.cancelled;

  ShowStage(progress, kWriting);
  Project project;
  std::vector<PointRecord> kept = KeptPoints(std::move(read.points), network.dropped);
  result.points = static_cast<int>(kept.size());
  FillSurveyProject(std::move(kept), project);
  WriteFiles(outKpd5, project, network.triangleFile, port);
  result.ok = true;
  return result;
}

}  // namespace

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
