/*
 * The triangle-cancelling commands and their registration, each wrapped as one TIN undo step.
 * CancelTriangles picks its way by what exists: a fence, else a shown boundary lent as the fence,
 * else clicking. The two scope guards tie side effects to the scope that uses them:
 * BoundaryAsFence clears the borrowed fence, and WorkingGauge hides the progress gauge. Every
 * command redraws through ShowTinChanges after a change and finishes with EndCommand.
 */
#include "commands/TriangleCancelCommands.h"

#include <cstdlib>
#include <optional>

#include "commands/CommandTable.h"
#include "commands/CursorInput.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/Session.h"
#include "commands/TinJournal.h"
#include "messages/Catalogues.h"
#include "model/PolygonBuffer.h"
#include "model/RegionSearch.h"
#include "terrain/CancelByEdgeLength.h"
#include "terrain/RegionCancel.h"
#include "terrain/RestoreAllTriangles.h"
#include "terrain/TriangleGeometry.h"
#include "terrain/TriangleState.h"

namespace varn {
namespace {

constexpr std::string_view kInsideQuestion =
    "Çit veya Sınır ın İÇİNDEKİ  Üçgenler iptal edilecek. Onaylıyor \r\nmusunuz ?";
constexpr std::string_view kOutsideQuestion =
    "Çit veya Sınır ın DIŞINDAKİ  Üçgenler iptal edilecek. Onaylıyor \r\nmusunuz ?";
constexpr std::string_view kCentroidNeedsFence =
    "Üçgenlerin ağırlık merkezi, seçilen bir bölgenin  içinde/dışında olmasına göre iptal "
    "edilebilmesi için,öncelikle Çit tanımlayınız....";

constexpr int kByEdgeLength = 14406;
constexpr int kInRegion = 14408;
constexpr int kInAllRegions = 14409;
constexpr int kRestoreAll = 14410;

// Each entry is one command number, the cancel mode it runs, its menu caption and picture. The
// three share CancelTriangles.
constexpr struct {
  int command;
  CancelMode mode;
  const char* caption;
  int picture;
} kModes[] = {{14401, CancelMode::AllVertices, "&Üçgen İptal", 33},
              {14402, CancelMode::AnyVertex, "Üçgen &İptal (köşe esas)", 40},
              {14413, CancelMode::Centroid, "Üçgen iptal (Ağırlık Merkezi)", kNoPicture}};

// The boundary stands in for the fence only while its two questions are
// asked; it is gone again however the command is left.
class BoundaryAsFence {
 public:
  explicit BoundaryAsFence(Session& session) : session_(session) {
    // The redraw shows the borrowed fence while the questions are on screen.
    session_.fence.Assign(session_.tin.Boundary.Vertices);
    session_.port.Redraw(RedrawScope::All);
  }
  BoundaryAsFence(const BoundaryAsFence&) = delete;
  BoundaryAsFence& operator=(const BoundaryAsFence&) = delete;
  ~BoundaryAsFence() { session_.fence.Clear(); }

 private:
  Session& session_;
};

// The inside question comes first; the outside one is asked only when it is declined. Declining
// both cancels nothing and skips the redraw.
void AskSideAndCancel(Session& session, CancelMode mode) {
  std::optional<FenceSide> side;
  if (ConfirmDialog(session, kInsideQuestion)) {
    side = FenceSide::Inside;
  } else if (ConfirmDialog(session, kOutsideQuestion)) {
    side = FenceSide::Outside;
  }
  if (!side) return;
  CancelByPolygon(session.tin, session.project, session.fence, mode, *side, session.port);
  ShowTinChanges(session);
}

// Cancels a normal triangle at the point and restores a cancelled one.
void ToggleAt(Session& session, WorldPoint at) {
  const std::optional<TriangleRecord> found =
      LocateTriangle(session.tin, session.project, at.x, at.y);
  if (!found) return;
  // The triangle index is the magnitude of the found number, since that number may carry a sign;
  // the flag written is the opposite of the current state.
  WriteCancelled(session.tin, std::abs(found->number), !found->Cancelled());
  ShowTinChanges(session);
}

void ToggleClicked(Session& session) {
  ShowPrompt(session, TerrainMessage(Terrain::kPickTriangle));
  CursorTracker cursor;
  // Clicks toggle triangles until the cursor reports End; other input kinds are passed over.
  for (;;) {
    const CursorInput in = cursor.Next(session);
    if (in.kind == CursorInput::Kind::End) return;
    if (in.kind == CursorInput::Kind::Act) ToggleAt(session, in.at);
  }
}

bool HasRegion(const Project& project) {
  for (const auto& region : project.RegionTable.Records()) {
    // Empty entries in the region table do not count as regions.
    if (region) return true;
  }
  return false;
}

// The gauge and the working prompt of the long loops; the gauge goes when
// the loop is left, however it is left.
class WorkingGauge {
 public:
  explicit WorkingGauge(Session& session) : session_(session) {
    ShowPrompt(session_, TerrainMessage(Terrain::kWorking));
    // The gauge starts at the given text before the long loop reports its own progress through the
    // port.
    ShowProgressText(session_, "%0");
  }
  WorkingGauge(const WorkingGauge&) = delete;
  WorkingGauge& operator=(const WorkingGauge&) = delete;
  ~WorkingGauge() { session_.port.HideProgress(); }

 private:
  Session& session_;
};

void CancelInRegionAt(Session& session, WorldPoint at) {
  // The TIN is marked changed before the search, so even a click that finds no region marks it.
  session.tin.TinChanged = true;
  PolygonBuffer outline;
  if (!FindRegionAt(session.project, outline, 1, at.x, at.y)) return;
  if (!CancelFromSeed(session.tin, session.project, outline, at.x, at.y)) return;
  ShowTinChanges(session);
}

}  // namespace

void CancelTriangles(Session& session, CancelMode mode) {
  if (session.project.ProjectOpen) {
    const BoundaryPolygon& boundary = session.tin.Boundary;
    // A defined fence wins over the boundary, and the boundary is used only when it has vertices
    // and is shown.
    if (session.fence.Defined()) {
      AskSideAndCancel(session, mode);
    } else if (boundary.VertexCount() > 0 && boundary.Sinir) {
      const BoundaryAsFence fence(session);
      AskSideAndCancel(session, mode);
    } else if (mode == CancelMode::Centroid) {
      session.port.Message(kCentroidNeedsFence);
    } else {
      ToggleClicked(session);
    }
  }
  EndCommand(session);
}

void CancelByEdgeLengthCommand(Session& session) {
  // A cancelled prompt counts as 0, so nothing is done; any nonzero value, negative included, runs
  // the edge-length pass.
  const double value = PromptReal(session, TerrainMessage(Terrain::kEdgeLengthLabel)).value_or(0);
  if (value != 0) {
    const WorkingGauge gauge(session);
    CancelByEdgeLength(session.tin, session.project, value, session.port);
    ShowTinChanges(session);
  }
  EndCommand(session);
}

void CancelInRegionCommand(Session& session) {
  if (session.project.ProjectOpen) {
    if (!HasRegion(session.project)) {
      session.port.Message(TerrainMessage(Terrain::kNoRegion));
    } else {
      ShowPrompt(session, TerrainMessage(Terrain::kPickRegion));
      CursorTracker cursor;
      // Each Act click cancels inside the region under it, until the cursor reports End.
      for (CursorInput in = cursor.Next(session); in.kind != CursorInput::Kind::End;
           in = cursor.Next(session)) {
        if (in.kind == CursorInput::Kind::Act) CancelInRegionAt(session, in.at);
      }
    }
  }
  EndCommand(session);
}

void CancelInAllRegionsCommand(Session& session) {
  // Without any region, only the message is shown and the TIN is untouched.
  if (!HasRegion(session.project)) {
    session.port.Message(TerrainMessage(Terrain::kNoRegion));
  } else {
    const WorkingGauge gauge(session);
    CancelInAllRegions(session.tin, session.project, session.port);
    ShowTinChanges(session);
  }
  EndCommand(session);
}

void RestoreAllTrianglesCommand(Session& session) {
  // The restore runs only after a yes; a no still ends the command.
  if (ConfirmDialog(session, TerrainMessage(Terrain::kRestoreAllQuestion))) {
    const WorkingGauge gauge(session);
    RestoreAllTriangles(session.tin, session.port);
    ShowTinChanges(session);
  }
  EndCommand(session);
}

void RegisterTriangleCancelCommands(CommandTable& table) {
  for (const auto& m : kModes) {
    table.Register(m.command, m.caption, m.picture,
                   AsTinEditStep([mode = m.mode](Session& s) { CancelTriangles(s, mode); }));
  }
  table.Register(kByEdgeLength, "&Kenar uzunluğuna göre üçgenleri iptal", 35,
                 AsTinEditStep(CancelByEdgeLengthCommand));
  table.Register(kInRegion, "Kapalı &bölge içindeki üçgenleri iptal", 34,
                 AsTinEditStep(CancelInRegionCommand));
  table.Register(kInAllRegions, "&Tüm kapalı bölgeler içindeki üçgenleri iptal", 36,
                 AsTinEditStep(CancelInAllRegionsCommand));
  table.Register(kRestoreAll, "İptal &edilmiş üçgenleri normal hale getir", 32,
                 AsTinEditStep(RestoreAllTrianglesCommand));
}

}  // namespace varn
