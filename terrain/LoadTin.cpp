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
#include "terrain/TinStore.h"

namespace varn {
namespace {

bool UsesNamedPoints(std::span<const TriangleRecord> triangles) {
  return std::ranges::any_of(triangles, [](const TriangleRecord& t) {
    return std::ranges::any_of(t.vertex,
                               [](std::int32_t v) { return v > NamedPointMap::kLastPlainNumber; });
  });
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
  if (!ucg) return Refuse(ucgPath.string() + std::string(CadMessage(465)));
  try {
    file_.emplace(*ucg);
    triangles_.Assign(file_->ReadAll());
  } catch (const std::runtime_error& error) {
    return Refuse(error.what());
  } catch (const std::bad_alloc&) {
    return Refuse(ucg->string() + std::string(CadMessage(6187)));
  }

  TinPointCount = project_.PointTable.Count();
  NamedPointsUsed = UsesNamedPoints(triangles_.Records());
  if (NamedPointsUsed) {
    if (auto refusal = ReadNamedPoints(projectPath, askYesNo)) return Refuse(std::move(*refusal));
  }

  const auto count = static_cast<std::size_t>(triangles_.Count());
  bounds_.assign(count, ElevationBounds{});
  if (auto refusal = ResolveVertices()) return Refuse(std::move(*refusal));
  // A damaged or cut file whose numbers or neighbours are out of place would
  // send point location, tracing and the edits astray later; it is refused
  // now, while nothing has used it.
  if (!StructureProblems().empty()) return Refuse(ucg->string() + std::string(CadMessage(6187)));
  std::vector<ElevationSpan> spans;
  spans.reserve(count);
  for (const TriangleRecord& triangle : triangles_.Records()) spans.push_back(SpanOf(triangle));
  spans_.Assign(std::move(spans));

  traceMarks_.assign(static_cast<std::size_t>(triangles_.Capacity()), 0);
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
    const std::string question = std::string(TerrainMessage(4)) + std::string(TerrainMessage(48));
    if (!askYesNo(question)) return std::string();
    NamedPointsUsed = false;
    return std::nullopt;
  }
  if (!NamedPoints.Read(*upn)) return upn->string() + std::string(CadMessage(6187));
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
// Neighbouring triangles share most of their vertices, so the last numbers
// resolved are kept: the search is a function of the number alone while the
// table stands still, and a remembered answer is the answer it would give,
// with the same record left current.
std::optional<std::string> TinStore::ResolveVertices() {
  constexpr std::size_t kRemembered = 64;
  struct Resolved {
    std::int32_t number = 0;
    int index = 0;
  };
  std::array<Resolved, kRemembered> remembered{};
  const std::span<const PointRecord> slots = project_.PointTable.Slots();
  for (int i = 1; i <= triangles_.Count(); ++i) {
    ElevationBounds bounds;
    for (std::int32_t& vertex : triangles_.Edit(i).vertex) {
      Resolved& memo = remembered[static_cast<std::uint32_t>(vertex) % kRemembered];
      int index = memo.index;
      if (index == 0 || memo.number != vertex) {
        index = FindPointIndex(vertex);
        if (index < 1) return std::to_string(vertex) + std::string(TerrainMessage(3));
        memo = {vertex, index};
      }
      project_.CurrentPoint = slots[static_cast<std::size_t>(index - 1)];
      vertex = index;
      const double z = project_.CurrentPoint.z;
      bounds.Fold(z);
      if (z > ElevationRange.largest) ElevationRange.largest = z;
      if (z < ElevationRange.smallest) ElevationRange.smallest = z;
    }
    bounds_[Slot(i)] = bounds;
  }
  return std::nullopt;
}

}  // namespace varn
