#include "commands/FenceCommands.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "commands/CommandTable.h"
#include "commands/CursorInput.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/Selection.h"
#include "commands/Session.h"
#include "model/FenceShapes.h"
#include "port/Keys.h"
#include "terrain/PickPoint.h"

namespace varn {
namespace {

constexpr int kGeneralFence = 10210;
constexpr int kMoveFenceVertex = 10211;
constexpr int kRectangleFence = 10215;
constexpr int kCircleFence = 10216;
constexpr int kMoveFence = 10217;

// Circles up to this radius on screen (pixels) get the coarser polygon.
constexpr double kSmallCircle = 40;
constexpr int kSmallCircleVertices = 20;
constexpr int kLargeCircleVertices = 40;

constexpr int kCloseKey = key::LetterA + ('K' - 'A');
constexpr int kRemoveKey = key::LetterA + ('S' - 'A');
constexpr int kVisibleAreaKey = key::LetterA + ('G' - 'A');

std::string_view ShapePrompt(FenceShape shape) {
  switch (shape) {
    case FenceShape::Rectangle:
      return "Dörtgen çit> Esc:İptal,Enter:Köşe al";
    case FenceShape::Circle:
      return "Çember çit> Esc:İptal,Enter:Çap seç";
    case FenceShape::General:
      break;
  }
  return " Esc:İptal, Enter:Köşe al, S:Sil , G:Görüntüyü Al, K:Kapat";
}

// A fence point: the project point under the cursor when the pick aperture
// is on and there is one, otherwise the cursor itself.
WorldPoint SnappedPoint(Session& session, WorldPoint cursor) {
  if (PickAperture(session) == 0) return cursor;
  const std::optional<int> point = PickPointAtCursor(session);
  if (!point) return cursor;
  const PointRecord& p = session.project.PointTable.Slot(*point);
  return {p.y, p.x};
}

bool WithinAperture(Session& session, const WorldPoint& a, const WorldPoint& b) {
  const double d = PickDistance(session.port.ActiveView(), PickAperture(session));
  return std::abs(a.x - b.x) <= d && std::abs(a.y - b.y) <= d;
}

// The fence pen's rubber band of one command; gone however the command ends.
class RubberBand {
 public:
  explicit RubberBand(Session& session) : session_(session) {}
  RubberBand(const RubberBand&) = delete;
  RubberBand& operator=(const RubberBand&) = delete;
  ~RubberBand() { Hide(); }

  void Show(const std::vector<WorldPoint>& points) {
    if (points.empty()) {
      Hide();
      return;
    }
    session_.port.ShowRubberBand(points, BandPen::Fence);
    shown_ = true;
  }
  void Hide() {
    if (shown_) session_.port.ShowRubberBand({}, BandPen::Fence);
    shown_ = false;
  }

 private:
  Session& session_;
  bool shown_ = false;
};

int CircleVertices(Session& session, double r) {
  const bool small = r * session.port.ActiveView().Scale <= kSmallCircle;
  return small ? kSmallCircleVertices : kLargeCircleVertices;
}

double Distance(WorldPoint a, WorldPoint b) {
  return std::hypot(b.y - a.y, b.x - a.x);
}

// What the fence would become with the cursor as its next point: a line from
// the last vertex, the rectangle or the circle; nothing before the first.
std::vector<WorldPoint> FenceBand(Session& session, FenceShape shape, WorldPoint cursor) {
  const Fence& fence = session.fence;
  if (!fence.Defined() || fence.Closed()) return {};
  const WorldPoint first = fence.Vertex(0);
  switch (shape) {
    case FenceShape::Rectangle:
      return RectangleFence(first, cursor);
    case FenceShape::Circle: {
      const double r = Distance(first, cursor);
      return CircleFence(first, r, CircleVertices(session, r));
    }
    case FenceShape::General:
      break;
  }
  return {fence.Vertex(fence.FenceCount() - 1), cursor};
}

// A fence being entered that is not finished is forgotten however the command
// is left, also when another command is selected.
class FenceEntry {
 public:
  explicit FenceEntry(Session& session) : session_(session) {}
  FenceEntry(const FenceEntry&) = delete;
  FenceEntry& operator=(const FenceEntry&) = delete;
  ~FenceEntry() {
    if (!finished_) session_.fence.Clear();
  }

  void Finish() {
    finished_ = true;
    session_.fence.FenceBounds();
    session_.port.Redraw(RedrawScope::All);
    SelectByFence(session_, true);
    EndCommand(session_);
  }

  // Esc or the right button also drop the selection; a command switch
  // leaves it (the destructor only forgets the fence).
  void Abandon() {
    session_.fence.Clear();
    session_.selection.Clear();
    session_.port.Redraw(RedrawScope::All);
    EndCommand(session_);
    finished_ = true;
  }

 private:
  Session& session_;
  bool finished_ = false;
};

// Closes a general fence; true when it had enough vertices to be closed.
bool TryClose(Session& session) {
  Fence& fence = session.fence;
  if (fence.FenceCount() > 2) {
    fence.Close();
    return true;
  }
  session.port.Message("Çit Köşe Sayısı :" + std::to_string(fence.FenceCount()) +
                       ".  3 den az olamaz...!");
  return false;
}

// The visible area of the active window, closed.
void TakeVisibleArea(Session& session) {
  const ViewRecord view = session.port.ActiveView();
  session.fence.Assign({{view.YMin, view.XMin},
                        {view.YMax, view.XMin},
                        {view.YMax, view.XMax},
                        {view.YMin, view.XMax},
                        {view.YMin, view.XMin}});
}

// A further vertex of a general fence; true when it closed the fence.
bool AddGeneralVertex(Session& session, WorldPoint p) {
  Fence& fence = session.fence;
  if (WithinAperture(session, p, fence.Vertex(0))) return TryClose(session);
  if (!WouldCrossFence(fence, p) && fence.Append(p)) session.port.Redraw(RedrawScope::Active);
  return false;
}

void MakeCircle(Session& session, WorldPoint rim) {
  const WorldPoint centre = session.fence.Vertex(0);
  const double r = Distance(centre, rim);
  session.fence.Assign(CircleFence(centre, r, CircleVertices(session, r)));
}

// A first click on a drawn circle element makes the fence that circle.
bool TakeCircleElement(Session& session) {
  const std::optional<CircleUnderCursor> circle = FindCircleUnderCursor(session);
  if (!circle) return false;
  session.fence.Assign(CircleFence({circle->y, circle->x}, circle->r, kSmallCircleVertices));
  return true;
}

// Acts on one accepted point; true when the fence is finished.
bool TakePoint(Session& session, FenceShape shape, WorldPoint p) {
  Fence& fence = session.fence;
  if (!fence.Defined() && shape == FenceShape::Circle && TakeCircleElement(session)) return true;
  if (!fence.Defined()) {
    fence.Append(p);
    session.port.Redraw(RedrawScope::Active);
    return false;
  }
  switch (shape) {
    case FenceShape::Rectangle:
      fence.Assign(RectangleFence(fence.Vertex(0), p));
      return true;
    case FenceShape::Circle:
      MakeCircle(session, p);
      return true;
    case FenceShape::General:
      break;
  }
  return AddGeneralVertex(session, p);
}

// The keys of a general fence; true when the fence is finished.
bool TakeKey(Session& session, int code) {
  switch (code) {
    case kCloseKey:
      return TryClose(session);
    case kRemoveKey:
      session.fence.RemoveLast();
      session.port.Redraw(RedrawScope::Active);
      return false;
    case kVisibleAreaKey:
      TakeVisibleArea(session);
      return true;
    default:
      return false;
  }
}

std::optional<int> VertexNear(Session& session, WorldPoint cursor) {
  const Fence& fence = session.fence;
  for (int i = 0; i < fence.FenceCount(); ++i) {
    if (WithinAperture(session, cursor, fence.Vertex(i))) return i;
  }
  return std::nullopt;
}

// The mean of every stored vertex, the closing copy included.
WorldPoint FenceCentre(const Fence& fence) {
  WorldPoint sum;
  for (const WorldPoint& v : fence.Vertices()) sum = {sum.y + v.y, sum.x + v.x};
  const double n = fence.FenceCount();
  return {sum.y / n, sum.x / n};
}

// The edges to a picked vertex from its neighbours, drawn to the cursor.
std::vector<WorldPoint> VertexBand(const Fence& fence, int i, WorldPoint cursor) {
  const int n = fence.FenceCount();
  std::vector<WorldPoint> band;
  const bool closed = fence.Closed();
  if (i > 0) {
    band.push_back(fence.Vertex(i - 1));
  } else if (closed && n > 1) {
    band.push_back(fence.Vertex(n - 2));
  }
  band.push_back(cursor);
  if (i + 1 < n) band.push_back(fence.Vertex(i + 1));
  return band;
}

std::vector<WorldPoint> Shifted(const Fence& fence, double dy, double dx) {
  std::vector<WorldPoint> band;
  band.reserve(fence.Vertices().size());
  for (const WorldPoint& v : fence.Vertices()) band.push_back({v.y + dy, v.x + dx});
  return band;
}

}  // namespace

void EraseFence(Session& session) {
  const bool shown = session.fence.Defined();
  session.fence.Clear();
  if (shown) session.port.Redraw(RedrawScope::All);
}

void DrawFence(Session& session, FenceShape shape) {
  EraseFence(session);
  ShowPrompt(session, ShapePrompt(shape));
  FenceEntry entry(session);
  RubberBand band(session);
  CursorTracker cursor;
  std::optional<WorldPoint> accepted;
  for (;;) {
    const CursorInput in = cursor.Next(session);
    bool finished = false;
    if (in.kind == CursorInput::Kind::End) {
      band.Hide();
      entry.Abandon();
      return;
    }
    if (in.kind == CursorInput::Kind::Key && shape == FenceShape::General) {
      finished = TakeKey(session, in.key);
    } else if (in.kind == CursorInput::Kind::Act && accepted != in.at) {
      accepted = in.at;
      finished = TakePoint(session, shape, SnappedPoint(session, in.at));
    }
    if (finished) {
      band.Hide();
      entry.Finish();
      return;
    }
    band.Show(FenceBand(session, shape, cursor.At()));
  }
}

void MoveFenceVertex(Session& session) {
  if (!session.fence.Defined()) {
    EndCommand(session);
    return;
  }
  ShowPrompt(session, "(Esc:İptal) Çit köşesini seçiniz..");
  RubberBand band(session);
  CursorTracker cursor;
  constexpr int kNone = -1;
  int picked = kNone;
  for (;;) {
    const CursorInput in = cursor.Next(session);
    if (in.kind == CursorInput::Kind::End) break;
    if (in.kind == CursorInput::Kind::Act && picked == kNone) {
      picked = VertexNear(session, in.at).value_or(kNone);
    } else if (in.kind == CursorInput::Kind::Act) {
      band.Hide();
      session.fence.MoveVertex(picked, SnappedPoint(session, in.at));
      session.port.Redraw(RedrawScope::All);
      picked = kNone;
    }
    if (picked != kNone) band.Show(VertexBand(session.fence, picked, cursor.At()));
  }
  band.Hide();
  EndCommand(session);
}

void MoveFence(Session& session) {
  if (!session.fence.Defined()) {
    EndCommand(session);
    return;
  }
  ShowPrompt(session, "Çit Ötele> Esc:İptal ");
  const WorldPoint reference = FenceCentre(session.fence);
  RubberBand band(session);
  CursorTracker cursor;
  for (;;) {
    const CursorInput in = cursor.Next(session);
    if (in.kind == CursorInput::Kind::End) break;
    if (in.kind != CursorInput::Kind::Act) {
      band.Show(Shifted(session.fence, in.at.y - reference.y, in.at.x - reference.x));
      continue;
    }
    band.Hide();
    session.fence.Shift(in.at.y - reference.y, in.at.x - reference.x);
    session.port.Redraw(RedrawScope::All);
    SelectByFence(session, true);
    break;
  }
  band.Hide();
  EndCommand(session);
}

void RegisterFenceCommands(CommandTable& table) {
  table.Register(kGeneralFence, "Genel Çit", [](Session& s) { DrawFence(s, FenceShape::General); });
  table.Register(kRectangleFence, "Dörtgen Çit",
                 [](Session& s) { DrawFence(s, FenceShape::Rectangle); });
  table.Register(kCircleFence, "Çember Çit", [](Session& s) { DrawFence(s, FenceShape::Circle); });
  table.Register(kMoveFenceVertex, "Çit Köşe Değiştir", MoveFenceVertex);
  table.Register(kMoveFence, "Çit Ötele", MoveFence);
}

}  // namespace varn
