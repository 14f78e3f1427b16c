/*
 * Moves lines to the active layer, either every line the fence or selection picks out or a single
 * line pointed at. The fence path asks for confirmation, opens one undo group, records each
 * changed row before rewriting its layer, and closes the group even when cancelled. The single
 * pick records undo without opening a group of its own, redraws and reports the line.
 * MoveLinesToActiveLayer chooses between the two paths.
 */
#include "commands/LayerMove.h"

#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/LinePick.h"
#include "commands/LineReport.h"
#include "commands/Session.h"
#include "commands/UndoCommands.h"
#include "model/LayerSwitch.h"

namespace varn {
namespace {

constexpr char kQuestion[] =
    "Çit içindeki veya Seçilen bütün HATLAR, Aktif tabakaya dönüştürülecek.Eminmisiniz ?";
constexpr char kPreparing[] = " Hazırlanıyor .... ";

// When any line is selected, the selection alone decides and the fence is ignored. Otherwise,
// Cover mode needs one end inside the fence and other modes need both ends. A line with an end
// that names no point is never chosen.
bool LineChosen(const Session& session, int row) {
  if (session.selection.CountOf(SelectionGroup::Lines) > 0) {
    return session.selection.ContainsId(EntityKind::Line, session.project.LineTable.Load(row).id);
  }
  const std::optional<LineEnds> ends = LineEndsOf(session.project, row);
  if (!ends) return false;
  const Fence& fence = session.fence;
  const bool a = FenceContains(fence, ends->a.x, ends->a.y);
  const bool b = FenceContains(fence, ends->b.x, ends->b.y);
  return fence.Mode == FenceMode::Cover ? a || b : a && b;
}

void MoveLine(Session& session, int row) {
  // The undo record is taken before the edit, so it keeps the old layer.
  RecordUndo(session, JournalOp::Changed, EntityKind::Line, row);
  session.project.LineTable.Edit(row).layer =
      static_cast<std::int16_t>(session.project.ActiveLayer());
}

}  // namespace

void MoveFencedLinesToActiveLayer(Session& session) {
  if (!ConfirmDialog(session, kQuestion)) return;
  Project& project = session.project;
  ShowPrompt(session, kPreparing);
  // The project is marked changed before anything moves, so a run that moves nothing still marks
  // it.
  project.ProjectChanged = true;
  OpenUndoGroup(session);
  bool cancelled = false;
  for (int row = 1; row <= project.LineTable.Count() && !cancelled; ++row) {
    cancelled = CancelRequested(session);
    // A cancel request is checked before each row is examined; lines on switched-off layers are
    // never moved.
    if (cancelled || !LayerIsOn(project, project.LineTable.Load(row).layer)) continue;
    if (LineChosen(session, row)) MoveLine(session, row);
  }
  // A cut-short run still closes its undo step, so what moved can be undone.
  CloseUndoGroup(session);
  ShowPrompt(session, "");
  // A cancelled run leaves the selection as it was.
  if (!cancelled) session.selection.Clear();
  WriteEdCommand(session, "ALLREDRAW");
}

void MovePickedLineToActiveLayer(Session& session) {
  const std::optional<int> row = WaitForLine(session);
  if (!row) return;
  // WaitForLine only returns lines on switched-on layers, so no layer check is needed here.
  MoveLine(session, *row);
  session.project.ProjectChanged = true;
  WriteEdCommand(session, "REDRAW");
  session.port.Message(LineReport(session.project, *row));
}

void MoveLinesToActiveLayer(Session& session) {
  if (session.fence.Defined() || session.selection.CountOf(SelectionGroup::Lines) > 0) {
    MoveFencedLinesToActiveLayer(session);
  } else {
    MovePickedLineToActiveLayer(session);
  }
}

}  // namespace varn
