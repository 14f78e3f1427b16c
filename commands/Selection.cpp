/*
 * Builds and changes the session's selection list. FenceSweep walks each entity table that the
 * fence options choose and adds the drawn entities whose anchor, segment or vertex chain meets a
 * given fence. SelectByFence runs it with the session's fence, and SelectByBand with a temporary
 * rectangle made from a pixel band. PickSweep turns the active view's mouse position into world
 * coordinates once, when it is built, and then tries entity kinds in a fixed order, keeping the
 * first hit; PickSelect toggles that hit in the selection. Each function here that changes the
 * selection then asks the port for a full redraw.
 */
#include "commands/Selection.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "commands/CursorInput.h"
#include "commands/Interaction.h"
#include "model/SelectionShapes.h"
#include "commands/Session.h"
#include "model/EntityVisibility.h"
#include "model/FenceShapes.h"
#include "model/PolygonBuffer.h"
#include "model/RegionSearch.h"
#include "terrain/PickPoint.h"

namespace varn {
namespace {

using P = ProjectParameters;

// Fence selection over one session: which entities a fence takes, the
// session's own or a selection band's.
class FenceSweep {
 public:
  // Holds references only, so the fence must outlive the sweep; SelectByBand's local fence does,
  // because Run returns before that fence goes out of scope.
  FenceSweep(Session& session, const Fence& fence)
      : s_(session), fence_(fence), p_(session.project.Parameters) {}

  // Only what is drawn is taken: the user fences what they see.
  void Run() {
    // Each kind is gated on its own option and swept in this fixed order. When an entity is
    // already selected and the selection was not cleared, what happens to the repeated entry is up
    // to SelectionList::Add.
    const FenceOptions& o = s_.fenceOptions;
    const Project& project = s_.project;
    if (o.Selects(FenceKind::Point)) SweepAnchors(EntityKind::Point, project.PointTable.Count());
    if (o.Selects(FenceKind::Traverse)) {
      SweepAnchors(EntityKind::TraversePoint, project.TraverseTable.Count());
    }
    if (o.Selects(FenceKind::Triangulation)) {
      SweepAnchors(EntityKind::TriangulationPoint, project.TriangulationTable.Count());
    }
    if (o.Selects(FenceKind::Symbol)) SweepAnchors(EntityKind::Symbol, project.SymbolTable.Count());
    if (o.Selects(FenceKind::Text)) SweepAnchors(EntityKind::Text, project.TextTable.Count());
    if (o.Selects(FenceKind::Line)) SweepLines();
    if (o.Selects(FenceKind::Element)) SweepElements();
    if (o.Selects(FenceKind::Region)) SweepRegions();
  }

 private:
  bool Inside(const WorldPoint& p) const { return FenceContains(fence_, p.x, p.y); }

  // Stores the table row and the entity's id; PickSelect later compares ids, not rows, to find an
  // entry that is already selected.
  void Take(EntityKind kind, int index) {
    s_.selection.Add({kind, index, EntityId(s_.project, kind, index)});
  }

  // Rows are 1-based, from 1 to count inclusive. A kind that is hidden as a whole is skipped
  // before any row is read, and a row whose shape cannot be built is skipped.
  void SweepAnchors(EntityKind kind, int count) {
    if (!KindDrawn(p_, kind)) return;
    for (int i = 1; i <= count; ++i) {
      if (!EntityDrawn(s_.project, kind, i)) continue;
      const std::optional<EntityShape> shape = ShapeOf(s_.project, kind, i);
      if (shape && Inside(shape->anchor)) Take(kind, i);
    }
  }

  // Inclusive overlap of the segment's bounding box with the fence's bounds. For example, segment
  // (0,0)-(10,0) against x 4..6 and y -1..1: 10>=4, 0<=6, 0>=-1 and 0<=1, so the boxes meet even
  // though both ends lie outside.
  bool BoxesMeet(const WorldPoint& a, const WorldPoint& b) const {
    const FenceBox& box = fence_.Bounds();
    return std::max(a.x, b.x) >= box.low.x && std::min(a.x, b.x) <= box.high.x &&
           std::max(a.y, b.y) >= box.low.y && std::min(a.y, b.y) <= box.high.y;
  }

  // Lines and straight elements: wholly inside in the inside mode; otherwise
  // one end inside, or for a rectangle its box meeting the segment's.
  bool SegmentTaken(const WorldPoint& a, const WorldPoint& b) const {
    const bool ia = Inside(a);
    const bool ib = Inside(b);
    if (fence_.Mode == FenceMode::Inside) return ia && ib;
    // The box test is used only for a five-vertex fence. For any other fence shape, a segment that
    // crosses it with both ends outside is not taken.
    constexpr int kRectangleVertices = 5;
    return ia || ib || (fence_.FenceCount() == kRectangleVertices && BoxesMeet(a, b));
  }

  // Only vertices are tested, so a chain whose edge crosses the fence while every vertex lies
  // outside is not taken. An empty chain counts as taken in the inside mode (all_of) and as not
  // taken otherwise (any_of).
  bool ChainTaken(std::span<const WorldPoint> chain) const {
    const auto inside = [&](const WorldPoint& p) { return Inside(p); };
    if (fence_.Mode == FenceMode::Inside) return std::ranges::all_of(chain, inside);
    return std::ranges::any_of(chain, inside);
  }

  void SweepLines() {
    for (int i = 1; i <= s_.project.LineTable.Count(); ++i) {
      if (!EntityDrawn(s_.project, EntityKind::Line, i)) continue;
      const std::optional<EntityShape> shape = ShapeOf(s_.project, EntityKind::Line, i);
      // A line's shape is read as a two-point path; only the first two points are used.
      if (shape && SegmentTaken(shape->path[0], shape->path[1])) Take(EntityKind::Line, i);
    }
  }

  // Straight lines are tested as segments and polyline segments by their vertices. Every other
  // element kind is tested by its anchor alone.
  bool ElementTaken(EntityKind kind, const EntityShape& shape) const {
    switch (kind) {
      case EntityKind::StraightLine:
        return SegmentTaken(shape.path[0], shape.path[1]);
      case EntityKind::PolylineSegment:
        return ChainTaken(shape.path);
      default:
        return Inside(shape.anchor);
    }
  }

  // A polyline spans several consecutive element records. The loop jumps by PolylineRecordCount so
  // that the polyline is tested once, at its first row. For example, a polyline at row 4 with 3
  // records sends the loop to row 7. A row of unknown kind advances by one.
  void SweepElements() {
    const Project& project = s_.project;
    for (int i = 1; i <= project.ElementTable.Count();) {
      const std::optional<EntityKind> kind = ElementKindOf(project, i);
      const int step = kind == EntityKind::PolylineSegment ? PolylineRecordCount(project, i) : 1;
      if (kind && EntityDrawn(project, *kind, i)) {
        const std::optional<EntityShape> shape = ShapeOf(project, *kind, i);
        if (shape && ElementTaken(*kind, *shape)) Take(*kind, i);
      }
      i += step;
    }
  }

  void SweepRegions() {
    const Project& project = s_.project;
    for (int i = 1; i <= project.RegionTable.Count(); ++i) {
      if (!EntityDrawn(project, EntityKind::Region, i)) continue;
      const std::optional<EntityShape> shape = ShapeOf(project, EntityKind::Region, i);
      if (shape && ChainTaken(shape->path)) Take(EntityKind::Region, i);
    }
  }

  Session& s_;
  const Fence& fence_;
  const ProjectParameters& p_;
};

// What lies under the cursor, tried kind after kind.
class PickSweep {
 public:
  // cursor_ and reach_ are computed from view_, which works only because view_ is declared before
  // them; members are initialised in declaration order.
  explicit PickSweep(Session& session)
      : s_(session),
        p_(session.project.Parameters),
        view_(session.port.ActiveView()),
        cursor_(ScreenToWorld(view_, view_.MouseX, view_.MouseY)),
        reach_(PickDistance(view_, PickAperture(session))) {}

  std::optional<CircleUnderCursor> Circle() const { return NearCircle(); }

  // The first kind that yields a hit wins. A point mark lying over a line is therefore picked
  // instead of the line, and a region or image is picked only when nothing else is under the
  // cursor.
  std::optional<SelectionEntry> Find() {
    const Project& project = s_.project;
    std::optional<SelectionEntry> hit;
    hit = NearMark(EntityKind::Point, project.PointTable.Count());
    if (!hit) hit = NearMark(EntityKind::TraversePoint, project.TraverseTable.Count());
    if (!hit) hit = NearMark(EntityKind::TriangulationPoint, project.TriangulationTable.Count());
    if (!hit) hit = NearLine();
    if (!hit) hit = NearElement();
    if (!hit) hit = NearMark(EntityKind::Text, project.TextTable.Count());
    if (!hit) hit = NearMark(EntityKind::Symbol, project.SymbolTable.Count());
    if (!hit) hit = RegionUnder();
    if (!hit) hit = ImageUnder();
    return hit;
  }

 private:
  SelectionEntry Entry(EntityKind kind, int index) const {
    return {kind, index, EntityId(s_.project, kind, index)};
  }

  // Marks and insertion points: strictly inside the pick box.
  std::optional<SelectionEntry> NearMark(EntityKind kind, int count) const {
    // Returns the lowest-numbered entity whose anchor falls in the pick box, not the nearest one.
    if (!KindDrawn(p_, kind)) return std::nullopt;
    for (int i = 1; i <= count; ++i) {
      if (!EntityDrawn(s_.project, kind, i)) continue;
      const std::optional<EntityShape> shape = ShapeOf(s_.project, kind, i);
      if (!shape) continue;
      if (AnchorInBox(*shape, cursor_, reach_)) return Entry(kind, i);
    }
    return std::nullopt;
  }

  bool Touches(const EntityShape& shape) const { return ShapeTouches(shape, cursor_, reach_); }

  std::optional<SelectionEntry> NearLine() const {
    if (!KindDrawn(p_, EntityKind::Line)) return std::nullopt;
    for (int i = 1; i <= s_.project.LineTable.Count(); ++i) {
      if (!EntityDrawn(s_.project, EntityKind::Line, i)) continue;
      const std::optional<EntityShape> shape = ShapeOf(s_.project, EntityKind::Line, i);
      if (shape && Touches(*shape)) return Entry(EntityKind::Line, i);
    }
    return std::nullopt;
  }

  // Steps over polyline continuation rows in the same way as SweepElements, so a polyline is
  // answered by its first row.
  std::optional<SelectionEntry> NearElement() const {
    const Project& project = s_.project;
    for (int i = 1; i <= project.ElementTable.Count();) {
      const std::optional<EntityKind> kind = ElementKindOf(project, i);
      const int step = kind == EntityKind::PolylineSegment ? PolylineRecordCount(project, i) : 1;
      if (kind && EntityDrawn(project, *kind, i)) {
        const std::optional<EntityShape> shape = ShapeOf(project, *kind, i);
        if (shape && Touches(*shape)) return Entry(*kind, i);
      }
      i += step;
    }
    return std::nullopt;
  }

  // Unlike NearElement, this visits every row one by one and skips rows that are not circles. A
  // circle that is touched but has a radius of 0 or less is passed over. The centre comes back as
  // (y, x) from the element record.
  std::optional<CircleUnderCursor> NearCircle() const {
    const Project& project = s_.project;
    if (!KindDrawn(p_, EntityKind::Circle)) return std::nullopt;
    for (int i = 1; i <= project.ElementTable.Count(); ++i) {
      if (ElementKindOf(project, i) != EntityKind::Circle) continue;
      if (!EntityDrawn(project, EntityKind::Circle, i)) continue;
      const ElementRecord& e = project.ElementTable.Load(i);
      const double r = e.shape.Get(ElementRecord::kCircleRadius);
      const std::optional<EntityShape> shape = ShapeOf(project, EntityKind::Circle, i);
      if (r > 0 && shape && Touches(*shape)) return CircleUnderCursor{e.y, e.x, r};
    }
    return std::nullopt;
  }

  std::optional<SelectionEntry> RegionUnder() const {
    // With no regions the region search is not run at all. A hit is also dropped when that region
    // is not drawn.
    if (s_.project.RegionTable.Count() == 0) return std::nullopt;
    PolygonBuffer buffer;
    const std::optional<RegionHit> hit =
        FindRegionForPick(s_.project, buffer, 1, cursor_.x, cursor_.y);
    if (!hit || !EntityDrawn(s_.project, EntityKind::Region, hit->row)) return std::nullopt;
    return Entry(EntityKind::Region, hit->row);
  }

  std::optional<SelectionEntry> ImageUnder() const {
    for (int i = 1; i <= s_.project.ImageTable.Count(); ++i) {
      if (!EntityDrawn(s_.project, EntityKind::Image, i)) continue;
      // Images use no pick aperture: the cursor must lie within the image's extent, edges
      // included.
      const ImageExtent e = s_.project.ImageTable.Load(i).Extent();
      if (cursor_.x >= e.xMin && cursor_.x <= e.xMax && cursor_.y >= e.yMin &&
          cursor_.y <= e.yMax) {
        return Entry(EntityKind::Image, i);
      }
    }
    return std::nullopt;
  }

  Session& s_;
  const ProjectParameters& p_;
  ViewRecord view_;
  WorldPoint cursor_;
  double reach_;
};

// What the progress area says about a picked entity; empty for images,
// which have no message.
std::string PickCaption(const Project& project, const SelectionEntry& e) {
  // Symbols are named by their symbol number from the table row rather than by id. Images return
  // empty, so PickSelect shows no caption for them.
  switch (e.kind) {
    case EntityKind::Point:
      return "Nokta :" + std::to_string(e.id);
    case EntityKind::TraversePoint:
      return "Poligon :" + std::to_string(e.id);
    case EntityKind::TriangulationPoint:
      return "Nirengi :" + std::to_string(e.id);
    case EntityKind::Line:
      return "Hat :" + std::to_string(e.id);
    case EntityKind::StraightLine:
      return "Doğru:" + std::to_string(e.id);
    case EntityKind::Circle:
      return "Daire:" + std::to_string(e.id);
    case EntityKind::Arc:
      return "Yay:" + std::to_string(e.id);
    case EntityKind::PolylineSegment:
      return "DiziHat:" + std::to_string(e.id);
    case EntityKind::Clothoid:
      return "Klotoid:" + std::to_string(e.id);
    case EntityKind::Text:
      return "Yazı :" + std::to_string(e.id);
    case EntityKind::Symbol:
      return "Sembol :" + std::to_string(project.SymbolTable.Load(e.index).symbol);
    case EntityKind::Region:
      return "Bölge :" + std::to_string(e.id);
    case EntityKind::Image:
      break;
  }
  return {};
}

}  // namespace

void ClearSelection(Session& session) {
  // When nothing was selected, the redraw is skipped too.
  if (session.selection.Empty()) return;
  session.selection.Clear();
  session.port.Redraw(RedrawScope::All);
}

void SelectByFence(Session& session, bool clearFirst) {
  const FenceOptions& options = session.fenceOptions;
  if (!options.AutomaticSelection || !session.fence.Defined() || !options.FenceSelects) return;
  // With clearFirst the fence replaces the selection; without it the fence adds to the selection.
  if (clearFirst) session.selection.Clear();
  FenceSweep(session, session.fence).Run();
  session.port.Redraw(RedrawScope::All);
}

// The band selects as a fence would, without becoming the session's fence:
// the redraw that shows the selection must not draw the band as the fence.
void SelectByBand(Session& session, const ViewRecord& view, PixelBand band) {
  // Unlike SelectByFence, only automatic selection is checked, and the selection is never cleared
  // first. Mode follows the drag direction: with x1=100 and x2=40 the band is Cover, so touched
  // lines are taken; with x2>=x1, including a zero-width band, it is Inside.
  if (!session.fenceOptions.AutomaticSelection) return;
  Fence fence;
  fence.Assign(
      RectangleFence(ScreenToWorld(view, band.x1, band.y1), ScreenToWorld(view, band.x2, band.y2)));
  fence.Mode = band.x2 >= band.x1 ? FenceMode::Inside : FenceMode::Cover;
  FenceSweep(session, fence).Run();
  session.port.Redraw(RedrawScope::All);
}

std::optional<SelectionEntry> PickSelect(Session& session) {
  const std::optional<SelectionEntry> hit = PickSweep(session).Find();
  if (!hit) return std::nullopt;
  // The caption is shown before the toggle, so it appears whether the entity joins or leaves the
  // selection.
  const std::string caption = PickCaption(session.project, *hit);
  if (!caption.empty()) ShowProgressText(session, caption);
  SelectionList& selection = session.selection;
  const std::vector<SelectionEntry>& entries = selection.Entries();
  const auto same = std::ranges::find_if(
      entries, [&](const SelectionEntry& e) { return e.kind == hit->kind && e.id == hit->id; });
  if (same != entries.end()) {
    // Removes the entry by its stored kind and row.
    selection.Remove(same->kind, same->index);
  } else {
    selection.Add(*hit);
  }
  session.port.Redraw(RedrawScope::All);
  return hit;
}

std::optional<CircleUnderCursor> FindCircleUnderCursor(Session& session) {
  // Builds a new sweep, so the active view and mouse position are read again.
  return PickSweep(session).Circle();
}

bool FencedOrSelected(const Session& session, EntityKind kind, std::int32_t id, double x,
                      double y) {
  // The test covers the whole kind group. Once any entity of the group is selected, the fence is
  // ignored for that group, so an unselected entity inside the fence is left alone.
  if (session.selection.CountOf(GroupOf(kind)) > 0) return session.selection.ContainsId(kind, id);
  return FenceContains(session.fence, x, y);
}

}  // namespace varn
