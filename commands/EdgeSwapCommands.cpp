#include "commands/EdgeSwapCommands.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "commands/CommandTable.h"
#include "commands/CursorInput.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/Session.h"
#include "commands/TinJournal.h"
#include "messages/Catalogues.h"
#include "port/Keys.h"
#include "terrain/ForceEdges.h"
#include "terrain/InsertPoint.h"
#include "terrain/NewTinPoint.h"
#include "terrain/TriangleGeometry.h"

namespace varn {
namespace {

constexpr int kSwapEdges = 14308;
constexpr int kSwapEdgesAlongBoundary = 14313;
// Metres, per coordinate and strict: a boundary vertex this close to a point
// is that point.
constexpr double kSamePosition = 0.01;

// The chain being picked and its picture in the windows: the segments from
// one picked position to the next, and the rubber band from the last one to
// the cursor. The picture is taken away however the command is left.
class PickedChain {
 public:
  explicit PickedChain(Session& session) : session_(session) {}
  PickedChain(const PickedChain&) = delete;
  PickedChain& operator=(const PickedChain&) = delete;
  ~PickedChain() {
    EraseBand();
    ErasePicture();
  }

  bool Open() const { return !points_.empty(); }
  std::span<const std::int32_t> Points() const { return points_; }

  void Add(std::int32_t point, WorldPoint at) {
    EraseBand();
    if (Open()) Draw({anchors_.back(), at});
    points_.push_back(point);
    anchors_.push_back(at);
  }
  void MoveBand(WorldPoint to) {
    EraseBand();
    band_ = to;
    Draw({anchors_.back(), to});
  }
  void EraseBand() {
    if (band_) Draw({anchors_.back(), *band_});
    band_.reset();
  }
  void ErasePicture() {
    if (anchors_.size() > 1) session_.port.DrawXorPolyline(anchors_);
    Forget();
  }
  // For a picture that a redraw has already replaced.
  void Forget() {
    points_.clear();
    anchors_.clear();
    band_.reset();
  }

 private:
  void Draw(std::initializer_list<WorldPoint> line) {
    session_.port.DrawXorPolyline(std::span<const WorldPoint>(line.begin(), line.size()));
  }

  Session& session_;
  std::vector<std::int32_t> points_;
  std::vector<WorldPoint> anchors_;
  std::optional<WorldPoint> band_;
};

// The next input for the interactive command. A menu command selected while
// a chain is open is ignored, so that a slip of the mouse does not lose the
// chain; leaving the program (a switch to no command) still ends it.
InputEvent NextChainInput(Session& session, bool chainOpen) {
  CommandState& state = session.command;
  for (;;) {
    const InputEvent event = session.port.WaitInput();
    if (event.kind == InputEvent::Kind::Command) {
      if (chainOpen && event.command != 0 && state.CurrentCommand != 0) {
        state.CurrentCommand = state.RunningCommand;
        continue;
      }
      SelectCommand(session, event.command);
    }
    if (state.RunningCommand != state.CurrentCommand) throw CommandSuperseded{};
    if (event.kind != InputEvent::Kind::Command) return event;
  }
}

void Force(Session& session, std::span<const std::int32_t> chain) {
  ForceEdges(session.tin, session.project, chain,
             [&session](std::string_view text) { session.port.Message(text); });
}

// Esc or the right button: a chain of two or more points is forced when the
// user confirms, otherwise taken off the windows.
void FinishChain(Session& session, PickedChain& chain) {
  chain.EraseBand();
  if (chain.Points().size() > 1) {
    const bool confirmed = ConfirmDialog(session, TerrainMessage(Terrain::kConfirmSwap));
    // Only the changed triangles are drawn again, so the chain's picture
    // goes first, wherever it lies.
    const std::vector<std::int32_t> points(chain.Points().begin(), chain.Points().end());
    chain.ErasePicture();
    if (confirmed) Force(session, points);
    ShowTinChanges(session);
  }
  chain.Forget();
  ShowPrompt(session, TerrainMessage(Terrain::kPickTinPoint));
}

// The first point within a centimetre of the boundary vertex.
std::optional<std::int32_t> PointAtVertex(const Session& session, WorldPoint v) {
  for (int i = 1; i <= session.tin.TinPointCount; ++i) {
    const PointRecord& p = session.project.PointTable.Slot(i);
    if (std::abs(p.x - v.x) < kSamePosition && std::abs(p.y - v.y) < kSamePosition) return i;
  }
  return std::nullopt;
}

// A boundary vertex without a point becomes a new point on the TIN surface,
// inserted into the triangle that holds it; outside the TIN, or in a
// cancelled triangle, it is left out of the chain.
std::optional<std::int32_t> InsertBoundaryVertex(Session& session, WorldPoint v) {
  const double z = InterpolateZ(session.tin, session.project, v.x, v.y);
  if (z == kOutsideZ || !InsertionTriangle(session.tin, session.project, v.x, v.y)) {
    return std::nullopt;
  }
  const int point = AppendTinPoint(session.tin, session.project, v, z);
  if (InsertPointIntoTin(session.tin, point, session.project) == 0) return std::nullopt;
  return point;
}

std::vector<std::int32_t> BoundaryChain(Session& session) {
  std::vector<std::int32_t> chain;
  for (const WorldPoint& v : session.tin.Boundary.Vertices) {
    std::optional<std::int32_t> point = PointAtVertex(session, v);
    if (!point) point = InsertBoundaryVertex(session, v);
    if (point) chain.push_back(*point);
  }
  return chain;
}

}  // namespace

void SwapEdgesInteractive(Session& session) {
  if (PickAperture(session) == 0) {
    session.port.Message(CadMessage(Cad::kApertureZero));
    EndCommand(session);
    return;
  }
  session.command.SavedPrompt = ShowPrompt(session, TerrainMessage(Terrain::kPickTinPoint));
  PickedChain chain(session);
  WorldPoint cursor;
  for (;;) {
    const InputEvent event = NextChainInput(session, chain.Open());
    const bool pick = event.kind == InputEvent::Kind::Pick ||
                      (event.kind == InputEvent::Kind::Key && event.key == key::Enter);
    const bool finish = event.kind == InputEvent::Kind::RightClick ||
                        (event.kind == InputEvent::Kind::Key && event.key == key::Esc);
    if (event.kind == InputEvent::Kind::Pick || event.kind == InputEvent::Kind::Move) {
      cursor = {event.y, event.x};
    }
    if (pick) {
      if (const std::optional<int> point = PickPointAtCursor(session)) chain.Add(*point, cursor);
    } else if (event.kind == InputEvent::Kind::Move && chain.Open()) {
      chain.MoveBand(cursor);
    } else if (finish && !chain.Open()) {
      EndCommand(session);
      return;
    } else if (finish) {
      FinishChain(session, chain);
    }
  }
}

void SwapEdgesAlongBoundary(Session& session) {
  EndCommand(session);
  if (session.tin.Boundary.VertexCount() == 0) {
    session.port.Message(TerrainMessage(Terrain::kNoBoundary));
    return;
  }
  if (!ConfirmDialog(session, TerrainMessage(Terrain::kConfirmSwap))) return;
  const std::vector<std::int32_t> chain = BoundaryChain(session);
  if (chain.size() > 2) Force(session, chain);
  WriteEdCommand(session, "ALLREDRAW");
}

void RegisterEdgeSwapCommands(CommandTable& table) {
  table.Register(kSwapEdges, "Üçgen Kenar &Değiş", 38, AsTinEditStep(SwapEdgesInteractive));
  table.Register(kSwapEdgesAlongBoundary, "Üçgen Kenar &Değiş (Sınır)", 42,
                 AsTinEditStep(SwapEdgesAlongBoundary));
}

}  // namespace varn
