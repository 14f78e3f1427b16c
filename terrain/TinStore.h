#pragma once
// The terrain model of the open project: the triangle array, the side arrays
// that contour tracing and drawing rely on, and the triangle file kept open
// behind it. One store belongs to one session and works on that session's
// project, whose point table holds the TIN's vertices.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Project.h"
#include "model/Table.h"
#include "terrain/BoundaryPolygon.h"
#include "terrain/ElevationBounds.h"
#include "terrain/ElevationSpans.h"
#include "terrain/LocateGrid.h"
#include "terrain/NamedPointMap.h"
#include "terrain/PlanIndex.h"
#include "terrain/TinChanges.h"
#include "terrain/TinEditRecorder.h"
#include "terrain/TriangleFile.h"
#include "terrain/TriangleRecord.h"
#include "terrain/UxyzRecord.h"

namespace varn {

// The smallest and largest vertex elevation met while loading. The starting
// values lie outside any real terrain, so the first vertex replaces both.
struct ElevationExtent {
  double smallest = 90000;
  double largest = -90000;
};

struct TinLoadResult {
  bool ok = false;
  // Why loading failed, for the caller to show before "Üçgen Yüklenemedi !";
  // empty when the user chose not to go on.
  std::string message;
  // Where contouring starts and ends by default: the smallest elevation
  // truncated toward zero and the largest plus 0.5 rounded half to even. An
  // empty TIN has no elevations and gives 0 for both.
  double startLevel = 0;
  double endLevel = 0;
};

// Asked with the full question text; true means Yes.
using AskYesNoFunction = std::function<bool(std::string_view question)>;

class TinStore {
 public:
  // Appends grow the triangle array by this many records at a time.
  static constexpr int kGrowthStep = 100;

  explicit TinStore(Project& project) : project_(project) {}

  // Reads the triangle file beside the project (same path, extension .ucg in
  // any case), resolves its point numbers to point-table indices, appends the
  // named points it uses after the project's own points, and computes the
  // side arrays. The file stays open for the edits to come. Whatever was
  // loaded before is replaced; a failure leaves the store empty and closed.
  TinLoadResult LoadTin(const std::filesystem::path& projectPath, const AskYesNoFunction& askYesNo);

  // The triangle file read whole, or why it could not be.
  struct TriangleFileRead {
    std::filesystem::path path;
    std::vector<TriangleRecord> records;
    std::int32_t largestVertex = 0;
    std::optional<std::string> refusal;
  };
  // The part of LoadTin that needs nothing of the project or the store, so
  // that it may run on another core while the project file is read.
  static TriangleFileRead ReadTriangleFile(const std::filesystem::path& projectPath);
  // The rest of LoadTin; `readTriangles` gives what ReadTriangleFile gave,
  // asked for once the project's points are filed, so that a read still
  // running on another core meanwhile is waited for only then.
  TinLoadResult LoadTin(const std::filesystem::path& projectPath, const AskYesNoFunction& askYesNo,
                        const std::function<TriangleFileRead()>& readTriangles);
  // Empties the store and closes the triangle file.
  void Close();
  // From now on every edit is journaled until CommitEdits, so that one cut
  // short by a crash is undone at the next open (RollBackUnfinishedEdit).
  void JournalEdits();
  void CommitEdits();

  int TriangleCount() const { return triangles_.Count(); }
  int TriangleCapacity() const { return triangles_.Capacity(); }
  // Triangle i (1..count) in place, vertices as point-table indices.
  const TriangleRecord& Triangle(int i) const { return triangles_.Load(i); }
  std::span<const TriangleRecord> Triangles() const { return triangles_.Records(); }

  // Through this record commands read and write triangles.
  TriangleRecord CurrentTriangle;
  void ReadTriangle(int i) { CurrentTriangle = triangles_.Load(i); }

  // Puts CurrentTriangle in slot i (1..count) and writes it as record i of
  // the file, vertices as point numbers. The file is written first, so a
  // failed write (std::runtime_error) leaves the array as it was. The
  // triangle's bounds and span follow it.
  void WriteTriangle(int i);
  // Adds a triangle after the last one and writes it to the file, with its
  // bounds and span.
  void AppendTriangle(const TriangleRecord& record);

  // Takes the last triangle away, in memory and in the file: the way back
  // from an append.
  void RemoveLastTriangle();
  // The record as the file holds it: vertex indices become point numbers.
  TriangleRecord WithPointNumbers(const TriangleRecord& record) const;

  // Whoever keeps the undo history hears of every change before it is made;
  // null (the default) tells no one.
  void SetRecorder(TinEditRecorder* recorder) { recorder_ = recorder; }
  TinEditRecorder* Recorder() const { return recorder_; }

  // What changed since the last call (or since loading), and forgets it: the
  // windows redraw that much after an edit.
  TinChanges TakeChanges();

  // --- The points under the TIN --------------------------------------------
  // Point-table slots 1..TinPointCount: the project's points, then the TIN's
  // own (named points, then the points TIN commands added). Triangles name
  // their corners by slot, so every change of the table's shape goes through
  // here and the corners follow it.

  // Slot of the point with this number: the project's points by binary
  // search, the TIN's own by a scan; 0 when none has it.
  int SlotOfPointNumber(std::int32_t number) const;
  // Gives slot `slot` a new record; when its elevation changes, the bounds
  // and spans of the triangles on it follow.
  void ChangePoint(int slot, const PointRecord& point);
  // Every triangle's bounds and span afresh, after the entity tables changed
  // points under the TIN without going through ChangePoint (undo and redo
  // of point entries).
  void RefreshElevations();
  // Puts a point after the TIN's points and returns its slot.
  int AppendPoint(const PointRecord& point);
  // Puts a point back in slot `slot` among the TIN's own points (after the
  // project's), the later ones and the corners on them moving up by one.
  void InsertOwnPoint(int slot, const PointRecord& point);
  // Takes the TIN's own point in slot `slot` away, the later ones and the
  // corners on them moving down by one. No triangle may use it any more.
  void RemoveOwnPoint(int slot);
  // A project point is about to be put in slot `slot` (1..count + 1) by the
  // entity tables, which move the project's points from there up by one:
  // the TIN's own points move out of the way and every corner from `slot` on
  // moves up. Nothing happens while no TIN is loaded.
  void MakeRoomForProjectPoint(int slot);
  // The entity tables took the project point in slot `slot` away (the count
  // is already one less): the TIN's own points close the gap and every
  // corner above `slot` moves down. No triangle may use the point.
  void FollowProjectPointRemoval(int slot);
  // Tells the recorder that a survey record is about to follow its named
  // point, or that the counters of added points are about to change.
  void NoteSurveyPointChange(EntityKind kind, int row);
  void NoteCountersChange();

  // Per-triangle whole-metre elevation bounds, by triangle number, kept
  // through every triangle write and elevation change. The setters are for
  // tests that plant a fault for Validate to find.
  std::int16_t TriangleMinZ(int i) const { return bounds_.at(Slot(i)).lower; }
  std::int16_t TriangleMaxZ(int i) const { return bounds_.at(Slot(i)).upper; }
  void SetTriangleMinZ(int i, std::int16_t z) { bounds_.at(Slot(i)).lower = z; }
  void SetTriangleMaxZ(int i, std::int16_t z) { bounds_.at(Slot(i)).upper = z; }

  // The exact span of triangle i's vertex elevations (empty for a cancelled
  // one), kept as the bounds are.
  ElevationSpan TriangleSpan(int i) const { return spans_.Span(i); }
  // The triangles whose span may hold `level`, ascending, into `out`
  // (replaced): every triangle the level cuts, and a few it does not.
  void TrianglesSpanning(double level, std::vector<std::int32_t>& out) const {
    spans_.Holding(level, out);
  }

  ElevationExtent ElevationRange;
  // Colour band width of control lines, in metres; never 0.
  std::int32_t BandWidth = 1;
  // Point-table entries the TIN may reference: the project's points, then the
  // named points appended at load, then the points TIN commands add.
  int TinPointCount = 0;
  // Points added by TIN commands since loading; the project writer saves them
  // after the project's own points.
  int AddedPointCount = 0;
  // Where added points are logged at once until the project is saved; empty
  // for a TIN no project file stands behind.
  std::filesystem::path AddedPointLog;
  // Whether any point has been added since loading, for the close question.
  bool NewPointsAdded = false;
  // The triangle file refers to named points and their map was read.
  bool NamedPointsUsed = false;
  // The triangles differ from the last coordinate triangle file written.
  bool TinChanged = false;
  // The triangles whose corners' bounding box may meet `box`, and the
  // point slots (1..TinPointCount) that may lie in it, ascending, into `out`
  // (replaced): a superset the caller narrows, in the order a look at every
  // item would meet them. False when the caller had better look at every
  // item: the box covers much of the TIN, or there is no TIN. The filing
  // behind them follows every write, the store's own and any other change
  // of the point table; it is made when first asked for, and again when the
  // tables changed behind the store's back. Not for several threads at once.
  bool TrianglesMeeting(const WorldBox& box, std::vector<std::int32_t>& out) const {
    return Plan().TrianglesMeeting(box, out);
  }
  bool PointsWithin(const WorldBox& box, std::vector<std::int32_t>& out) const {
    return Plan().PointsWithin(box, out);
  }
  // The triangles with a corner at point slot `slot`, ascending.
  std::vector<std::int32_t> TrianglesOn(int slot) const;

  // Where the last point location ended, so the next walk starts nearby.
  // Every load resets it to 1, which is a triangle of any non-empty TIN.
  std::int32_t WalkHint = 1;
  // Where walks to far points start: made at the first call, and again once
  // the triangle count has changed by a quarter since; empty for a TIN of
  // fewer than kTrianglesForGrid triangles, whose walks are short anyway.
  static constexpr int kTrianglesForGrid = 1024;
  const LocateGrid& WalkStarts();
  // The boundary loaded over this TIN; loading a TIN forgets it.
  BoundaryPolygon Boundary;
  NamedPointMap NamedPoints;

  // Binary search of point-table entries 1..TinPointCount by point number;
  // -1 when absent. The entry found is left in the project's CurrentPoint.
  int FindPointIndex(std::int32_t number);
  std::optional<std::int32_t> NamedPointNumber(std::string_view name) const {
    return NamedPoints.NumberOf(name);
  }
  std::optional<std::string> NamedPointName(std::int32_t number) const {
    return NamedPoints.NameOf(number);
  }
  // Index of the first traverse (triangulation) record that carries the
  // name mapped to this number.
  std::optional<int> TraverseIndexOfNumber(std::int32_t number) const;
  std::optional<int> TriangulationIndexOfNumber(std::int32_t number) const;

  // Writes the coordinate triangle file beside the project (via a temporary
  // file renamed over the old one) when there are triangles, and clears
  // TinChanged. A file that cannot be written throws std::runtime_error and
  // leaves TinChanged set, so that closing the project tries again.
  void WriteUxyz(const std::filesystem::path& projectPath);
  // The records WriteUxyz writes, for a reader that needs them without the file.
  std::vector<UxyzRecord> UxyzRecords() const;

  // Everything found wrong with the TIN, one line per problem: numbers out
  // of place, indices out of range, neighbours that do not point back,
  // triangles not clockwise or without area, and side arrays (whole-metre
  // bounds, elevation spans) that do not cover the triangles.
  std::vector<std::string> Validate() const;
  // Only the problems that would send a command, a walk or a tracing step
  // outside the arrays or round in circles: numbers out of place, indices
  // out of range, neighbours that do not point back. A triangle file with
  // any of them is refused at load. Orientation and area are left out: a
  // point moved by hand may fold a triangle, and the project must still open.
  std::vector<std::string> StructureProblems() const;

 private:
  // Position of triangle i in the side arrays; i < 1 wraps to a position
  // that at() refuses.
  static std::size_t Slot(int i) { return static_cast<std::size_t>(i) - 1; }
  void WriteRecord(int i, const TriangleRecord& record);
  // Empties the store and gives a failed load with this message.
  TinLoadResult Refuse(std::string message);
  // The loading steps that can fail give the reason, empty when the user
  // chose not to go on, or nothing when loading goes on.
  std::optional<std::string> ReadNamedPoints(const std::filesystem::path& projectPath,
                                             const AskYesNoFunction& askYesNo);
  void AppendNamedPoints();
  ElevationSpan SpanOf(const TriangleRecord& triangle) const;
  // Sets triangle i's bounds and span afresh from its vertices; for the
  // triangle just appended they are added.
  void Derive(int i);
  // Whether triangle i's bounds and span enclose its vertices' elevations.
  void CheckElevations(int i, const TriangleRecord& t, std::vector<std::string>& problems) const;
  // Numbers, neighbours and vertex indices of triangle i: what
  // StructureProblems checks of every triangle.
  void CheckStructure(int i, std::vector<std::string>& problems) const;
  // What resolving the vertices needs of each point.
  struct PointTables;
  std::optional<std::string> ResolveVertices(const PointTables& points,
                                             std::vector<ElevationSpan>& spans,
                                             std::vector<std::string>& problems);

  Project& project_;
  Table<TriangleRecord> triangles_{kGrowthStep};
  std::optional<TriangleFile> file_;
  // Both bounds of a triangle side by side: a level reads them together.
  std::vector<ElevationBounds> bounds_;
  ElevationSpans spans_;
  LocateGrid walkStarts_;
  // Made on demand by the const questions above.
  mutable PlanIndex plan_;
  PlanIndex::Stamp PlanStamp() const;
  const PlanIndex& Plan() const;
  TinEditRecorder* recorder_ = nullptr;
  // Edits not yet shown: the box so far, and the point slots changed, for
  // TakeChanges to find the figures that hang on them in one pass.
  TinChanges changes_;
  std::vector<int> changedPoints_;
  // A corner of a changed figure, and a point whose mark or labels changed.
  void NoteCorners(const TriangleRecord& triangle);
  void NoteCorner(int slot);
  void NotePlace(int slot);
  void NotePoint(int slot);
  // Moves every corner at or above `from` by `delta`.
  void ShiftCorners(int from, int delta);
};

}  // namespace varn
