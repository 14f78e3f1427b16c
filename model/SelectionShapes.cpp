/*
 * Turns an entry of any selectable kind into an EntityShape, an anchor and a drawn path in world
 * positions, and tests such shapes against the cursor. ShapeOf dispatches on kind, checks the
 * index against its table and resolves point-table references through PointPosition; element kinds
 * go through ElementShape, which turns circles and arcs into chords and polylines into their
 * vertex list. EntityId follows the same dispatch to read ids.
 */
#include "model/SelectionShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/PolylineElement.h"
#include "model/Project.h"

namespace varn {
namespace {

using E = ElementRecord;

// Chords per full turn when a circle or an arc is given as a path.
constexpr int kChordsPerTurn = 72;

// Positions are built from a record as {y, x}, the order used for every record in this file.
std::optional<WorldPoint> PointPosition(const Project& project, int index) {
  // An index outside 1..count gives none instead of letting Load throw, so a line or region naming
  // a missing point has no shape.
  if (index < 1 || index > project.PointTable.Count()) return std::nullopt;
  const PointRecord& p = project.PointTable.Load(index);
  return WorldPoint{p.y, p.x};
}

EntityShape Mark(WorldPoint at) {
  return {at, {at}, false};
}

std::optional<EntityShape> Through(const Project& project, const std::vector<std::int32_t>& points,
                                   bool closed) {
  EntityShape shape;
  shape.closed = closed;
  for (const std::int32_t i : points) {
    const std::optional<WorldPoint> p = PointPosition(project, i);
    // One unresolved vertex drops the whole shape, and an empty vertex list also gives none.
    if (!p) return std::nullopt;
    shape.path.push_back(*p);
  }
  if (shape.path.empty()) return std::nullopt;
  shape.anchor = shape.path.front();
  return shape;
}

// Chords from angle `from` counter-clockwise to `to` (radians, from east).
std::vector<WorldPoint> ArcPath(WorldPoint centre, double r, double from, double to) {
  while (to <= from) to = to + 2 * std::numbers::pi;
  // The loop above adds whole turns until to exceeds from, so equal angles make a full circle.
  // Chords grow with the swept angle, at least 2: a full turn gives 72, a quarter 18, a 3° arc
  // 0.6, truncated to 0 and raised to 2.
  const int chords =
      std::max(2, static_cast<int>(kChordsPerTurn * (to - from) / (2 * std::numbers::pi)));
  std::vector<WorldPoint> path;
  // k runs to chords inclusive, so chords + 1 points end exactly on to; a circle's last point
  // repeats its first.
  for (int k = 0; k <= chords; ++k) {
    const double a = from + (to - from) * k / chords;
    path.push_back({centre.y + r * std::cos(a), centre.x + r * std::sin(a)});
  }
  return path;
}

std::optional<EntityShape> PolylineShape(const Project& project, int header) {
  std::optional<PolylineElement> polyline = ReadPolyline(project, header);
  if (!polyline || polyline->points.empty()) return std::nullopt;
  EntityShape shape;
  shape.path = std::move(polyline->points);
  shape.anchor = shape.path.front();
  return shape;
}

std::optional<EntityShape> ElementShape(const Project& project, int index) {
  const ElementRecord& e = project.ElementTable.Load(index);
  const WorldPoint first{e.y, e.x};
  switch (e.kind) {
    case E::kLine:
      return EntityShape{first, {first, {e.shape.Get(E::kY2), e.shape.Get(E::kX2)}}, false};
    case E::kCircle:
      return EntityShape{
          first, ArcPath(first, e.shape.Get(E::kCircleRadius), 0, 2 * std::numbers::pi), true};
    case E::kArc:
      return EntityShape{first,
                         ArcPath(first, e.shape.Get(E::kArcRadius), e.shape.Get(E::kArcStart),
                                 e.shape.Get(E::kArcEnd)),
                         false};
    case E::kPolylineHeader:
      return PolylineShape(project, index);
    case E::kClothoid:
      // A clothoid is given only as its first point.
      return Mark(first);
    default:
      return std::nullopt;
  }
}

template <class T>
bool InTable(const T& table, int index) {
  return index >= 1 && index <= table.Count();
}

WorldPoint SurveyPosition(const SurveyPointRecord& p) {
  return {p.y, p.x};
}

double DistanceToSegment(WorldPoint c, const WorldPoint& a, const WorldPoint& b) {
  const double dy = b.y - a.y;
  const double dx = b.x - a.x;
  const double length2 = dx * dx + dy * dy;
  double t = 0;
  if (length2 > 0) {
    // t is where the projection of c falls along a to b, clamped to the segment; a zero-length
    // segment keeps t at 0 and measures to a. Example: a at x 0, b at x 10, c at x 15 and y 3,
    // other y 0: t is 1.5, clamped to 1, so the distance is from b, √34 ≈ 5.83.
    t = ((c.y - a.y) * dy + (c.x - a.x) * dx) / length2;
    t = std::clamp(t, 0.0, 1.0);
  }
  const double ey = a.y + t * dy - c.y;
  const double ex = a.x + t * dx - c.x;
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

std::optional<EntityKind> ElementKindOf(const Project& project, int index) {
  // Load throws std::out_of_range outside 1..count, so the index must be checked first, as ShapeOf
  // does.
  switch (project.ElementTable.Load(index).kind) {
    case E::kLine:
      return EntityKind::StraightLine;
    case E::kCircle:
      return EntityKind::Circle;
    case E::kArc:
      return EntityKind::Arc;
    case E::kPolylineHeader:
      return EntityKind::PolylineSegment;
    case E::kClothoid:
      return EntityKind::Clothoid;
    default:
      return std::nullopt;
  }
}

int PolylineRecordCount(const Project& project, int header) {
  const std::optional<PolylineElement> polyline = ReadPolyline(project, header);
  // Without a readable polyline the header counts as one record, so a caller stepping past it
  // still moves on.
  return polyline ? polyline->recordCount : 1;
}

std::optional<EntityShape> ShapeOf(const Project& project, EntityKind kind, int index) {
  switch (kind) {
    case EntityKind::Point: {
      const std::optional<WorldPoint> p = PointPosition(project, index);
      if (!p) return std::nullopt;
      return Mark(*p);
    }
    case EntityKind::TraversePoint:
      if (!InTable(project.TraverseTable, index)) return std::nullopt;
      return Mark(SurveyPosition(project.TraverseTable.Load(index)));
    case EntityKind::TriangulationPoint:
      if (!InTable(project.TriangulationTable, index)) return std::nullopt;
      return Mark(SurveyPosition(project.TriangulationTable.Load(index)));
    case EntityKind::Symbol: {
      if (!InTable(project.SymbolTable, index)) return std::nullopt;
      const std::optional<WorldPoint> p =
          PointPosition(project, project.SymbolTable.Load(index).point);
      if (!p) return std::nullopt;
      return Mark(*p);
    }
    case EntityKind::Text: {
      if (!InTable(project.TextTable, index)) return std::nullopt;
      // Text and region slots may be empty; a freed slot has no shape.
      const std::optional<TextRecord>& text = project.TextTable.Load(index);
      if (!text) return std::nullopt;
      return Mark({text->y, text->x});
    }
    case EntityKind::Line: {
      if (!InTable(project.LineTable, index)) return std::nullopt;
      const LineRecord& line = project.LineTable.Load(index);
      return Through(project, {line.start, line.end}, false);
    }
    case EntityKind::Region: {
      if (!InTable(project.RegionTable, index)) return std::nullopt;
      const std::optional<RegionRecord>& region = project.RegionTable.Load(index);
      if (!region) return std::nullopt;
      return Through(project, region->vertices, true);
    }
    case EntityKind::Image: {
      if (!InTable(project.ImageTable, index)) return std::nullopt;
      const ImageExtent e = project.ImageTable.Load(index).Extent();
      // The anchor is the corner made of yMin and xMax, which is also the first of the four path
      // corners.
      return EntityShape{{e.yMin, e.xMax},
                         {{e.yMin, e.xMax}, {e.yMax, e.xMax}, {e.yMax, e.xMin}, {e.yMin, e.xMin}},
                         true};
    }
    default:
      // All element kinds share one table, so the record's own kind must match: asking for a
      // Circle where an arc is stored gives none.
      if (!InTable(project.ElementTable, index) || ElementKindOf(project, index) != kind) {
        return std::nullopt;
      }
      return ElementShape(project, index);
  }
}

int EntityId(const Project& project, EntityKind kind, int index) {
  switch (kind) {
    case EntityKind::Point:
      // Each case gives 0 for an index outside its table or, for texts and regions, an empty slot.
      return InTable(project.PointTable, index) ? project.PointTable.Load(index).id : 0;
    case EntityKind::TraversePoint:
      return InTable(project.TraverseTable, index) ? project.TraverseTable.Load(index).id : 0;
    case EntityKind::TriangulationPoint:
      return InTable(project.TriangulationTable, index) ? project.TriangulationTable.Load(index).id
                                                        : 0;
    case EntityKind::Symbol:
      return InTable(project.SymbolTable, index) ? project.SymbolTable.Load(index).id : 0;
    case EntityKind::Text:
      return InTable(project.TextTable, index) && project.TextTable.Load(index)
                 ? project.TextTable.Load(index)->id
                 : 0;
    case EntityKind::Line:
      return InTable(project.LineTable, index) ? project.LineTable.Load(index).id : 0;
    case EntityKind::Region:
      return InTable(project.RegionTable, index) && project.RegionTable.Load(index)
                 ? project.RegionTable.Load(index)->id
                 : 0;
    case EntityKind::Image:
      return InTable(project.ImageTable, index)
                 ? project.ImageTable.Load(index).raw.Get(ImageRecord::kId)
                 : 0;
    default:
      // Unlike ShapeOf, element kinds here read the id without checking the record's kind.
      return InTable(project.ElementTable, index) ? project.ElementTable.Load(index).id : 0;
  }
}

}  // namespace varn

namespace varn {

bool ShapeTouches(const EntityShape& shape, WorldPoint cursor, double reach) {
  const std::vector<WorldPoint>& path = shape.path;
  if (path.empty()) return false;
  // A one-point path is measured as a zero-length segment, which is the distance to that point.
  if (path.size() == 1) return DistanceToSegment(cursor, path[0], path[0]) <= reach;
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (DistanceToSegment(cursor, path[i - 1], path[i]) <= reach) return true;
  }
  // Only closed shapes add the edge from the last point back to the first.
  return shape.closed && DistanceToSegment(cursor, path.back(), path.front()) <= reach;
}

bool AnchorInBox(const EntityShape& shape, WorldPoint cursor, double reach) {
  // Both differences must be strictly under reach, so the box is a square and an anchor exactly
  // reach away on one axis is outside.
  return std::abs(shape.anchor.x - cursor.x) < reach && std::abs(shape.anchor.y - cursor.y) < reach;
}

}  // namespace varn
