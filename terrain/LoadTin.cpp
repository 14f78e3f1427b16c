// Loading the triangle file: read it whole, make the named points it uses
// reachable, turn its point numbers into point-table indices, and derive the
// per-triangle bounds and the elevation range from the vertices. A large TIN
// is loaded on every core: the file may be read while the project is, and
// stretches of triangles are resolved side by side.

#include <algorithm>
#include <array>
#include <future>
#include <iterator>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "base/FindFile.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "messages/Catalogues.h"
#include "terrain/NamedPointMap.h"
#include "terrain/PointNumberIndex.h"
#include "terrain/TinStore.h"

namespace varn {
namespace {

// Without a branch per vertex: the scan runs over every vertex of a TIN
// that, as most do, uses no named point.
std::int32_t LargestVertex(std::span<const TriangleRecord> triangles, std::int32_t largest) {
  for (const TriangleRecord& t : triangles) {
    largest = std::max({largest, t.vertex[0], t.vertex[1], t.vertex[2]});
  }
  return largest;
}

// Fewer points or triangles than this are worked on by one core: starting a
// thread would cost more than it saves.
constexpr int kOnOneCore = 1 << 16;

// How many stretches `count` triangles are resolved in.
int StretchCount(int count) {
  const int cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
  return std::clamp(count / kOnOneCore, 1, cores);
}

// Another core where the work is worth one, else this one when asked.
std::launch CoresFor(std::size_t count) {
  return count < static_cast<std::size_t>(kOnOneCore) ? std::launch::deferred
                                                      : std::launch::async | std::launch::deferred;
}

// Control lines change colour every this many metres, a fifteenth of the
// relief; a range of NaN or infinite elevations still gives a usable width.
std::int32_t BandWidthOf(const ElevationExtent& range) {
  const double width = RoundHalfEven((range.largest - range.smallest) / 15.0);
  if (!(width >= 1.0)) return 1;
  return static_cast<std::int32_t>(
      std::min<double>(width, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// What resolving a vertex needs of its point, worked out once per point so
// that a large TIN does not round the same elevation for each of its corners.
// The index is filed on another core meanwhile.
struct TinStore::PointTables {
  struct Corner {
    ElevationBounds::Corner bounds;
    ElevationSpan span;
  };

  explicit PointTables(std::span<const PointRecord> slots) {
    std::future<std::optional<PointNumberIndex>> ordered = std::async(
        CoresFor(slots.size()), [slots] { return PointNumberIndex::OfAscending(slots); });
    corners.reserve(slots.size());
    for (const PointRecord& point : slots) {
      corners.push_back(
          {ElevationBounds::Corner::Of(point.z), ElevationSpan::Enclosing(point.z, point.z)});
    }
    index = ordered.get();
  }

  // Where the numbers ascend, as the project keeps them; nothing elsewhere.
  std::optional<PointNumberIndex> index;
  std::vector<Corner> corners;
};

TinStore::TriangleFileRead TinStore::ReadTriangleFile(const std::filesystem::path& projectPath) {
  TriangleFileRead read;
  const std::filesystem::path ucgPath = WithExtension(projectPath, ".ucg");
  const std::optional<std::filesystem::path> ucg = FindExistingFile(ucgPath);
  if (!ucg) {
    read.refusal = ucgPath.string() + std::string(CadMessage(Cad::kFileNotFound));
    return read;
  }
  read.path = *ucg;
  read.largestVertex = std::numeric_limits<std::int32_t>::min();
  try {
    read.records = TriangleFile(read.path).ReadAll([&read](std::span<const TriangleRecord> chunk) {
      read.largestVertex = LargestVertex(chunk, read.largestVertex);
    });
  } catch (const std::runtime_error& error) {
    read.refusal = error.what();
  } catch (const std::bad_alloc&) {
    read.refusal = read.path.string() + std::string(CadMessage(Cad::kNotRead));
  }
  return read;
}

TinLoadResult TinStore::LoadTin(const std::filesystem::path& projectPath,
                                const AskYesNoFunction& askYesNo) {
  return LoadTin(projectPath, askYesNo, [&projectPath] { return ReadTriangleFile(projectPath); });
}

TinLoadResult TinStore::LoadTin(const std::filesystem::path& projectPath,
                                const AskYesNoFunction& askYesNo,
                                const std::function<TriangleFileRead()>& readTriangles) {
  Close();
  TinPointCount = project_.PointTable.Count();
  const auto tinPoints = [this] {
    return project_.PointTable.Slots().first(static_cast<std::size_t>(TinPointCount));
  };
  // Nothing when there is no room for them; the load is refused then.
  std::optional<PointTables> points;
  const auto filePoints = [&] {
    try {
      points.emplace(tinPoints());
    } catch (const std::bad_alloc&) {
      points.reset();
    }
  };
  filePoints();
  TriangleFileRead read = readTriangles();
  if (read.refusal) return Refuse(std::move(*read.refusal));
  const std::string unreadable = read.path.string() + std::string(CadMessage(Cad::kNotRead));
  // Opened again here for the edits to come, so that the reading, wherever
  // it ran, shares nothing with the store.
  try {
    file_.emplace(read.path);
  } catch (const std::runtime_error& error) {
    return Refuse(error.what());
  }
  triangles_.Assign(std::move(read.records));

  NamedPointsUsed = read.largestVertex > NamedPointMap::kLastPlainNumber;
  if (NamedPointsUsed) {
    if (auto refusal = ReadNamedPoints(projectPath, askYesNo)) return Refuse(std::move(*refusal));
    // The named points appended after the project's own need theirs too.
    if (points && points->corners.size() != static_cast<std::size_t>(TinPointCount)) filePoints();
  }
  if (!points) return Refuse(unreadable);

  const auto count = static_cast<std::size_t>(triangles_.Count());
  std::vector<ElevationSpan> spans;
  std::vector<std::string> problems;
  if (auto refusal = ResolveVertices(*points, spans, problems)) {
    return Refuse(std::move(*refusal));
  }
  // A damaged or cut file whose numbers or neighbours are out of place would
  // send point location, tracing and the edits astray later; it is refused
  // now, while nothing has used it.
  if (!problems.empty()) return Refuse(unreadable);
  spans_.Assign(std::move(spans));

  TinLoadResult result;
  result.ok = true;
  if (count > 0) {
    BandWidth = BandWidthOf(ElevationRange);
    result.startLevel = Trunc(ElevationRange.smallest);
    result.endLevel = RoundHalfEven(ElevationRange.largest + 0.5);
  }
  return result;
}

TinLoadResult TinStore::Refuse(std::string message) {
  Close();
  TinLoadResult result;
  result.message = std::move(message);
  return result;
}

std::optional<std::string> TinStore::ReadNamedPoints(const std::filesystem::path& projectPath,
                                                     const AskYesNoFunction& askYesNo) {
  const std::optional<std::filesystem::path> upn =
      FindExistingFile(WithExtension(projectPath, ".upn"));
  if (!upn) {
    const std::string question = std::string(TerrainMessage(Terrain::kNoUpnFile)) +
                                 std::string(TerrainMessage(Terrain::kGoOnQuestion));
    if (!askYesNo(question)) return std::string();
    NamedPointsUsed = false;
    return std::nullopt;
  }
  if (!NamedPoints.Read(*upn)) return upn->string() + std::string(CadMessage(Cad::kNotRead));
  AppendNamedPoints();
  return std::nullopt;
}

// Named points go after the project's own points, where the vertex search
// reaches them but the project writer does not. The search needs them in
// ascending order, which the order of the tables does not promise.
void TinStore::AppendNamedPoints() {
  std::vector<PointRecord> named;
  for (const auto* table : {&project_.TraverseTable, &project_.TriangulationTable}) {
    for (const SurveyPointRecord& point : table->Records()) {
      if (const auto number = NamedPoints.NumberOf(point.name)) {
        named.push_back(PointRecord{.number = *number, .x = point.x, .y = point.y, .z = point.z});
      }
    }
  }
  std::ranges::stable_sort(named, {}, &PointRecord::number);
  for (const PointRecord& point : named) project_.PointTable.Store(++TinPointCount, point);
}

namespace {

// What one stretch of triangles gives besides their vertices, bounds and
// spans.
struct Stretch {
  ElevationExtent range;
  // The point index of the last vertex resolved.
  int lastIndex = 0;
  // The first vertex number that no point has, which ends the stretch.
  std::optional<std::int32_t> missing;
  std::vector<std::string> problems;
};

}  // namespace

// A vertex that no point has cannot be drawn or contoured, and commands
// would index past the point table; the load is refused rather than
// continued with a hole in the network.
// Where the numbers ascend, as the project keeps them, an index answers as
// the binary search would, and stretches of triangles are resolved on all
// cores; elsewhere the search runs, in order on one core, since it leaves
// the record it looked at current, and the last numbers resolved are kept,
// as neighbouring triangles share most of their vertices. The bounds, the
// spans, the elevation range and the structure check come in the same pass,
// while the triangle is at hand.
std::optional<std::string> TinStore::ResolveVertices(const PointTables& points,
                                                     std::vector<ElevationSpan>& spans,
                                                     std::vector<std::string>& problems) {
  const int count = triangles_.Count();
  bounds_.assign(static_cast<std::size_t>(count), ElevationBounds{});
  spans.assign(static_cast<std::size_t>(count), ElevationSpan{});
  const std::span<TriangleRecord> triangles = triangles_.EditRecords();
  // Triangles first..last. Every triangle is written by one stretch only, and
  // reads of its neighbours touch only what no stretch writes. What a stretch
  // gives is kept on its own thread's stack until it ends: stretches side by
  // side in one array would share cache lines that every vertex writes to.
  const auto resolve = [&](int first, int last, auto slotOf) {
    Stretch stretch;
    for (int i = first; i <= last; ++i) {
      ElevationBounds bounds;
      ElevationSpan span = ElevationSpan::Empty();
      TriangleRecord& triangle = triangles[Slot(i)];
      for (std::int32_t& vertex : triangle.vertex) {
        const int index = slotOf(vertex);
        if (index < 1) {
          stretch.missing = vertex;
          return stretch;
        }
        stretch.lastIndex = index;
        vertex = index;
        const PointTables::Corner& corner = points.corners[static_cast<std::size_t>(index - 1)];
        bounds.Fold(corner.bounds);
        span.Take(corner.span);
        const double z = corner.bounds.z;
        if (z > stretch.range.largest) stretch.range.largest = z;
        if (z < stretch.range.smallest) stretch.range.smallest = z;
      }
      bounds_[Slot(i)] = bounds;
      spans[Slot(i)] = triangle.Cancelled() ? ElevationSpan::Empty() : span;
      CheckStructure(i, stretch.problems);
    }
    return stretch;
  };

  std::vector<Stretch> stretches;
  if (points.index) {
    const PointNumberIndex& index = *points.index;
    const auto slotOf = [&index](std::int32_t vertex) { return index.SlotOf(vertex); };
    const int parts = StretchCount(count);
    stretches.resize(static_cast<std::size_t>(parts));
    const auto run = [&](int k) {
      const int first = static_cast<int>(std::int64_t{count} * k / parts) + 1;
      const int last = static_cast<int>(std::int64_t{count} * (k + 1) / parts);
      stretches[static_cast<std::size_t>(k)] = resolve(first, last, slotOf);
    };
    std::vector<std::future<void>> others;
    for (int k = 1; k < parts; ++k) {
      others.push_back(std::async(std::launch::async | std::launch::deferred, run, k));
    }
    run(0);
    for (std::future<void>& other : others) other.get();
  } else {
    constexpr std::size_t kRemembered = 64;
    struct Resolved {
      std::int32_t number = 0;
      int index = 0;
    };
    std::array<Resolved, kRemembered> remembered{};
    stretches.push_back(resolve(1, count, [&](std::int32_t vertex) {
      Resolved& memo = remembered[static_cast<std::uint32_t>(vertex) % kRemembered];
      if (memo.index == 0 || memo.number != vertex) memo = {vertex, FindPointIndex(vertex)};
      return memo.index;
    }));
  }

  for (Stretch& stretch : stretches) {
    if (stretch.missing) {
      // The search leaves the record it looked at last current, as it
      // always has when a number is missing.
      FindPointIndex(*stretch.missing);
      return std::to_string(*stretch.missing) + std::string(TerrainMessage(Terrain::kNotInXyz));
    }
    ElevationRange.largest = std::max(ElevationRange.largest, stretch.range.largest);
    ElevationRange.smallest = std::min(ElevationRange.smallest, stretch.range.smallest);
    std::ranges::move(stretch.problems, std::back_inserter(problems));
  }
  if (const int last = stretches.back().lastIndex; last > 0) {
    project_.CurrentPoint = project_.PointTable.Slot(last);
  }
  return std::nullopt;
}

}  // namespace varn
