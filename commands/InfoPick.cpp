/*
 * Finds, group by group, the next drawn entity under the cursor after a given table index, and
 * tells whether a group is worth searching at all. NextUnderCursor sends each InfoGroup to a scan
 * of its own. Marks (traverse, triangulation and ordinary points, symbols, texts) test their
 * anchor against the pick box, and lines and elements test their shape against it. Regions ask the
 * region search for a polygon containing the cursor, and images test their extent. Each scan
 * starts after `after`, so a caller passing the last hit's index gets the next one at the same
 * place, and nullopt means the group has no more.
 */
#include "commands/InfoPick.h"

#include "model/SelectionShapes.h"
#include "model/EntityVisibility.h"
#include "model/PolygonBuffer.h"
#include "model/Project.h"
#include "model/RegionSearch.h"

namespace varn {
namespace {

// Table indices run from 1 to `count`, and after = 0 scans the whole table; an entity that is not
// drawn or has no shape is passed over.
std::optional<InfoSubject> NextMark(const Project& project, EntityKind kind, int count, int after,
                                    WorldPoint cursor, double reach) {
  for (int i = after + 1; i <= count; ++i) {
    if (!EntityDrawn(project, kind, i)) continue;
    const std::optional<EntityShape> shape = ShapeOf(project, kind, i);
    if (shape && AnchorInBox(*shape, cursor, reach)) return InfoSubject{kind, i};
  }
  return std::nullopt;
}

// Scans the line table the same way NextMark does, but a line is taken when its shape passes
// within reach of the cursor, not when an anchor lies in the box.
std::optional<InfoSubject> NextLine(const Project& project, int after, WorldPoint cursor,
                                    double reach) {
  for (int i = after + 1; i <= project.LineTable.Count(); ++i) {
    if (!EntityDrawn(project, EntityKind::Line, i)) continue;
    const std::optional<EntityShape> shape = ShapeOf(project, EntityKind::Line, i);
    if (shape && ShapeTouches(*shape, cursor, reach)) return InfoSubject{EntityKind::Line, i};
  }
  return std::nullopt;
}

std::optional<InfoSubject> NextElement(const Project& project, int after, WorldPoint cursor,
                                       double reach) {
  // The element table holds multi-record entries: a polyline is a header followed by its vertex
  // records. The loop therefore starts at 1 and moves by each entry's record count, keeping `i` on
  // entry heads. Starting at after + 1 could land inside a polyline's vertex records.
  for (int i = 1; i <= project.ElementTable.Count();) {
    const std::optional<EntityKind> kind = ElementKindOf(project, i);
    // A record whose kind cannot be told is not a polyline, so it advances by one.
    const int step = kind == EntityKind::PolylineSegment ? PolylineRecordCount(project, i) : 1;
    // Entries at or before `after` are stepped over without being tested, so the result is the
    // first suitable head past it.
    if (i > after && kind && EntityDrawn(project, *kind, i)) {
      const std::optional<EntityShape> shape = ShapeOf(project, *kind, i);
      if (shape && ShapeTouches(*shape, cursor, reach)) return InfoSubject{*kind, i};
    }
    i += step;
  }
  return std::nullopt;
}

// FindRegionAt searches from `start` for a region containing the cursor. When the region it finds
// is not drawn, the search resumes just past that row, so containing regions are tried in table
// order until one is drawn. The one buffer is passed to every call.
std::optional<InfoSubject> NextRegion(Project& project, int after, WorldPoint cursor) {
  PolygonBuffer buffer;
  for (int start = after + 1; start <= project.RegionTable.Count();) {
    const std::optional<RegionHit> hit = FindRegionAt(project, buffer, start, cursor.x, cursor.y);
    // No containing region from `start` onward ends the search at once.
    if (!hit) return std::nullopt;
    if (EntityDrawn(project, EntityKind::Region, hit->row)) {
      return InfoSubject{EntityKind::Region, hit->row};
    }
    start = hit->row + 1;
  }
  return std::nullopt;
}

// An image is taken when the cursor lies in its extent, borders included; `reach` does not widen
// it.
std::optional<InfoSubject> NextImage(const Project& project, int after, WorldPoint cursor) {
  for (int i = after + 1; i <= project.ImageTable.Count(); ++i) {
    if (!EntityDrawn(project, EntityKind::Image, i)) continue;
    const ImageExtent e = project.ImageTable.Load(i).Extent();
    if (cursor.x >= e.xMin && cursor.x <= e.xMax && cursor.y >= e.yMin && cursor.y <= e.yMax) {
      return InfoSubject{EntityKind::Image, i};
    }
  }
  return std::nullopt;
}

// The element group counts as drawn when any one of these five kinds is drawn.
bool AnyElementDrawn(const ProjectParameters& p) {
  for (const EntityKind kind : {EntityKind::StraightLine, EntityKind::Circle, EntityKind::Arc,
                                EntityKind::PolylineSegment, EntityKind::Clothoid}) {
    if (KindDrawn(p, kind)) return true;
  }
  return false;
}

}  // namespace

// The question asked after a hit, offering to look for another entity of the same group at that
// place; Image leaves the switch and takes the last return.
std::string_view InfoQuestion(InfoGroup group) {
  switch (group) {
    case InfoGroup::Traverse:
      return "Aynı yerde başka POLİGON ara ?";
    case InfoGroup::Triangulation:
      return "Aynı yerde başka NİRENGI ara ?";
    case InfoGroup::Point:
      return "Aynı yerde başka NOKTA ara ?";
    case InfoGroup::Line:
      return "Aynı yerde başka HAT ara ?";
    case InfoGroup::Element:
      return "Aynı yerde başka ELEMAN ara ?";
    case InfoGroup::Symbol:
      return "Aynı yerde başka SEMBOL ara ?";
    case InfoGroup::Text:
      return "Aynı yerde başka YAZI ara ?";
    case InfoGroup::Region:
      return "Aynı yerde başka BÖLGE ara ?";
    case InfoGroup::Image:
      break;
  }
  return "Aynı yerde başka Resim ara ?";
}

// A group whose kind is switched off, or whose table is empty, is not scanned at all.
bool InfoGroupSearched(const Project& project, InfoGroup group) {
  const ProjectParameters& p = project.Parameters;
  switch (group) {
    case InfoGroup::Traverse:
      return KindDrawn(p, EntityKind::TraversePoint) && project.TraverseTable.Count() > 0;
    case InfoGroup::Triangulation:
      return KindDrawn(p, EntityKind::TriangulationPoint) &&
             project.TriangulationTable.Count() > 0;
    case InfoGroup::Point:
      return KindDrawn(p, EntityKind::Point) && project.PointTable.Count() > 0;
    case InfoGroup::Line:
      return KindDrawn(p, EntityKind::Line) && project.LineTable.Count() > 0;
    case InfoGroup::Element:
      return AnyElementDrawn(p) && project.ElementTable.Count() > 0;
    case InfoGroup::Symbol:
      return KindDrawn(p, EntityKind::Symbol) && project.SymbolTable.Count() > 0;
    case InfoGroup::Text:
      return KindDrawn(p, EntityKind::Text) && project.TextTable.Count() > 0;
    case InfoGroup::Region:
      return KindDrawn(p, EntityKind::Region) && project.RegionTable.Count() > 0;
    case InfoGroup::Image:
      return KindDrawn(p, EntityKind::Image) && project.ImageTable.Count() > 0;
  }
  // Reached only for a value outside the enumeration.
  return false;
}

// Traverse, triangulation, point, symbol and text groups all go through NextMark with their own
// table's count. Lines, elements, regions and images have scans of their own, and the region and
// image scans do not use `reach`.
std::optional<InfoSubject> NextUnderCursor(Project& project, InfoGroup group, int after,
                                           WorldPoint cursor, double reach) {
  switch (group) {
    case InfoGroup::Traverse:
      return NextMark(project, EntityKind::TraversePoint, project.TraverseTable.Count(), after,
                      cursor, reach);
    case InfoGroup::Triangulation:
      return NextMark(project, EntityKind::TriangulationPoint,
                      project.TriangulationTable.Count(), after, cursor, reach);
    case InfoGroup::Point:
      return NextMark(project, EntityKind::Point, project.PointTable.Count(), after, cursor,
                      reach);
    case InfoGroup::Line:
      return NextLine(project, after, cursor, reach);
    case InfoGroup::Element:
      return NextElement(project, after, cursor, reach);
    case InfoGroup::Symbol:
      return NextMark(project, EntityKind::Symbol, project.SymbolTable.Count(), after, cursor,
                      reach);
    case InfoGroup::Text:
      return NextMark(project, EntityKind::Text, project.TextTable.Count(), after, cursor, reach);
    case InfoGroup::Region:
      return NextRegion(project, after, cursor);
    case InfoGroup::Image:
      return NextImage(project, after, cursor);
  }
  return std::nullopt;
}

}  // namespace varn
