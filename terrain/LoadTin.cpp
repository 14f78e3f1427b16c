// Loading the triangle file: read it whole, make the named points it uses
// reachable, turn its point numbers into point-table indices, and derive the
// per-triangle bounds and the elevation range from the vertices.

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/FindFile.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "messages/Catalogues.h"
#include "terrain/PointNumberIndex.h"
#include "terrain/TinStore.h"

namespace varn {
namespace {

// Without a branch per vertex: the scan runs over every vertex of a TIN
// that, as most do, uses no named point.
bool UsesNamedPoints(std::span<const TriangleRecord> triangles) {
  std::int32_t largest = std::numeric_limits<std::int32_t>::min();
  for (const TriangleRecord& t : triangles) {
    largest = std::max({largest, t.vertex[0], t.vertex[1], t.vertex[2]});
  }
  return largest > NamedPointMap::kLastPlainNumber;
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

TinLoadResult TinStore::LoadTin(const std::filesystem::path& projectPath,
                                const AskYesNoFunction& askYesNo) {
  Close();
  const std::filesystem::path ucgPath = WithExtension(projectPath, ".ucg");
  const std::optional<std::filesystem::path> ucg = FindExistingFile(ucgPath);
  if (!ucg) return Refuse(ucgPath.string() + std::string(CadMessage(Cad::kFileNotFound)));
  try {
    file_.emplace(*ucg);
    triangles_.Assign(file_->ReadAll());
  } catch (const std::runtime_error& error) {
    return Refuse(error.what());
  } catch (const std::bad_alloc&) {
    return Refuse(ucg->string() + std::string(CadMessage(Cad::kNotRead)));
  }

  TinPointCount = project_.PointTable.Count();
  NamedPointsUsed = UsesNamedPoints(triangles_.Records());
  if (NamedPointsUsed) {
    if (auto refusal = ReadNamedPoints(projectPath, askYesNo)) return Refuse(std::move(*refusal));
  }

  const auto count = static_cast<std::size_t>(triangles_.Count());
  std::vector<ElevationSpan> spans;
  std::vector<std::string> problems;
  if (auto refusal = ResolveVertices(spans, problems)) return Refuse(std::move(*refusal));
  // A damaged or cut file whose numbers or neighbours are out of place would
  // send point location, tracing and the edits astray later; it is refused
  // now, while nothing has used it.
  if (!problems.empty()) return Refuse(ucg->string() + std::string(CadMessage(Cad::kNotRead)));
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

// A vertex that no point has cannot be drawn or contoured, and commands
// would index past the point table; the load is refused rather than
// continued with a hole in the network.
// Where the numbers ascend, as the project keeps them, an index answers as
// the binary search would; elsewhere the search runs, and the last numbers
// resolved are kept, since neighbouring triangles share most of their
// vertices. The bounds, the spans, the elevation range and the structure
// check come in the same pass, while the triangle is at hand; what the
// bounds and spans need of an elevation is worked out once per point.
std::optional<std::string> TinStore::ResolveVertices(std::vector<ElevationSpan>& spans,
                                                     std::vector<std::string>& problems) {
  constexpr std::size_t kRemembered = 64;
  struct Resolved {
    std::int32_t number = 0;
    int index = 0;
  };
  struct Corner {
    ElevationBounds::Corner bounds;
    ElevationSpan span;
  };
  std::array<Resolved, kRemembered> remembered{};
  const std::span<const PointRecord> slots =
      project_.PointTable.Slots().first(static_cast<std::size_t>(TinPointCount));
  const std::optional<PointNumberIndex> direct = PointNumberIndex::OfAscending(slots);
  std::vector<Corner> corners;
  corners.reserve(slots.size());
  for (const PointRecord& point : slots) {
    corners.push_back(
        {ElevationBounds::Corner::Of(point.z), ElevationSpan::Enclosing(point.z, point.z)});
  }
  // Both side arrays are filled in triangle order, each element written once.
  bounds_.clear();
  bounds_.reserve(static_cast<std::size_t>(triangles_.Count()));
  spans.clear();
  spans.reserve(static_cast<std::size_t>(triangles_.Count()));
  // One loop for each way of resolving, so that the way is not chosen again
  // for each of millions of vertices.
  const auto resolveAll = [&](auto slotOf) -> std::optional<std::string> {
    int last = 0;
    for (int i = 1; i <= triangles_.Count(); ++i) {
      ElevationBounds bounds;
      ElevationSpan span = ElevationSpan::Empty();
      TriangleRecord& triangle = triangles_.Edit(i);
      for (std::int32_t& vertex : triangle.vertex) {
        const int index = slotOf(vertex);
        if (index < 1) {
          // The search leaves the record it looked at last current, as it
          // always has when a number is missing.
          FindPointIndex(vertex);
          return std::to_string(vertex) + std::string(TerrainMessage(Terrain::kNotInXyz));
        }
        last = index;
        vertex = index;
        const Corner& corner = corners[static_cast<std::size_t>(index - 1)];
        bounds.Fold(corner.bounds);
        span.Take(corner.span);
        const double z = corner.bounds.z;
        if (z > ElevationRange.largest) ElevationRange.largest = z;
        if (z < ElevationRange.smallest) ElevationRange.smallest = z;
      }
      bounds_.push_back(bounds);
      spans.push_back(triangle.Cancelled() ? ElevationSpan::Empty() : span);
      CheckStructure(i, problems);
    }
    if (last > 0) project_.CurrentPoint = slots[static_cast<std::size_t>(last - 1)];
    return std::nullopt;
  };
  if (direct) return resolveAll([&](std::int32_t vertex) { return direct->SlotOf(vertex); });
  return resolveAll([&](std::int32_t vertex) {
    Resolved& memo = remembered[static_cast<std::uint32_t>(vertex) % kRemembered];
    if (memo.index == 0 || memo.number != vertex) memo = {vertex, FindPointIndex(vertex)};
    return memo.index;
  });
}

}  // namespace varn
