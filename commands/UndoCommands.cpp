#include "commands/UndoCommands.h"

#include "commands/CommandTable.h"
#include "commands/DeleteFencedOrSelected.h"
#include "commands/DeletePoints.h"
#include "commands/Dispatcher.h"
#include "commands/LayerMove.h"
#include "commands/PointsUnderTin.h"
#include "commands/Session.h"
#include "commands/TinJournal.h"
#include "commands/TinPointNumber.h"
#include "model/EntityTables.h"

namespace varn {
namespace {

void Record(Session& session, UndoJournal& journal, JournalSide side, JournalOp op, int kind,
            int index) {
  JournalEntry entry{op, static_cast<std::int16_t>(kind), index, {}};
  if (!entry.IsMarker()) {
    const EntityValue value = ReadEntity(session.project, static_cast<EntityKind>(kind), index);
    entry.payload = EncodePayload(session.project, value, side);
  } else {
    entry.index = 0;
  }
  journal.Push(entry);
}

// One direction of replay: entries come from `from` and their inverses go to
// `to`, whose payloads take the form of `toSide`.
struct Replay {
  Session& session;
  UndoJournal& from;
  UndoJournal& to;
  JournalSide toSide;

  void Record(JournalOp op, EntityKind kind, int index) {
    varn::Record(session, to, toSide, op, static_cast<int>(kind), index);
  }
  void RecordMarker(JournalOp op, std::int16_t flag) { to.Push(JournalEntry{op, flag, 0, {}}); }

  // Set when a project point under the TIN was replayed through the entity
  // tables, behind the TIN store's back: its triangles' bounds follow.
  bool tinPointsReplayed = false;

  // Returns true when a step was taken.
  bool Step() {
    const std::optional<JournalEntry> entry = from.Newest();
    if (!entry) return false;
    // The replay records its own inverse entries; the TIN store's changes
    // are not recorded again as new edits.
    session.tinRecorder.Pause(true);
    struct Resume {
      Session& session;
      ~Resume() { session.tinRecorder.Pause(false); }
    } resume{session};
    from.Pop();
    if (entry->op == JournalOp::GroupEnd) {
      Group(*entry);
    } else if (entry->op == JournalOp::GroupBegin) {
      EndGroup(*entry);
    } else {
      ReplayEntity(*entry);
      // Without drawing entity by entity, the windows are drawn afresh.
      WriteEdCommand(session, "ALLREDRAW");
    }
    if (tinPointsReplayed) session.tin.RefreshElevations();
    return true;
  }

  void Group(const JournalEntry& end) {
    RecordMarker(JournalOp::GroupBegin, end.kind == 0 ? 1 : 0);
    for (;;) {
      const std::optional<JournalEntry> entry = from.Newest();
      if (!entry) break;
      from.Pop();
      if (entry->op == JournalOp::GroupBegin) {
        EndGroup(*entry);
        break;
      }
      if (entry->op == JournalOp::GroupEnd) {
        Group(*entry);
      } else {
        ReplayEntity(*entry);
      }
    }
  }

  void EndGroup(const JournalEntry& begin) {
    RecordMarker(JournalOp::GroupEnd, begin.kind == 1 ? 0 : 1);
    if (begin.kind == 1) WriteEdCommand(session, "ALLREDRAW");
  }

  void ReplayEntity(const JournalEntry& entry) {
    if (entry.kind >= kFirstTerrainKind) {
      ReplayTerrainEntry(session, entry, to);
      return;
    }
    Project& project = session.project;
    const auto kind = static_cast<EntityKind>(entry.kind);
    // A point that comes, goes or changes under a TIN moves the triangles'
    // corners or elevations.
    if (kind == EntityKind::Point && session.tin.TinPointCount > 0) tinPointsReplayed = true;
    const std::optional<DecodedPayload> decoded = DecodePayload(project, kind, entry.payload);
    if (!decoded) return;
    project.ProjectChanged = true;
    switch (entry.op) {
      case JournalOp::Added: {
        const int index = FindEntity(project, kind, EntityCount(project, kind), decoded->value);
        if (index == 0) return;
        Record(JournalOp::Deleted, kind, index);
        RemoveEntityUnderTin(session, kind, index);
        return;
      }
      case JournalOp::Deleted: {
        if (!decoded->complete) return;
        const int index = InsertEntityUnderTin(session, kind, decoded->value, entry.index);
        Record(JournalOp::Added, kind, index);
        return;
      }
      default: {
        const int index = FindEntity(project, kind, entry.index, decoded->value);
        if (index == 0 || !decoded->complete) return;
        Record(JournalOp::Changed, kind, index);
        const std::int32_t number =
            kind == EntityKind::Point ? project.PointTable.Slot(index).number : 0;
        ReplaceEntity(project, kind, index, decoded->value);
        // The triangle file names a TIN point by its number.
        if (kind == EntityKind::Point && project.PointTable.Slot(index).number != number) {
          RewriteTrianglesOfPoint(session, index);
        }
        return;
      }
    }
  }
};

}  // namespace

void RecordUndo(Session& session, JournalOp op, int kind, int index) {
  // Terrain entries left in the redo history name triangles and slots by
  // position; after a new edit they would no longer fit.
  if (session.journals.redo.HoldsTerrainEntries()) session.journals.redo.Clear();
  Record(session, session.journals.undo, JournalSide::Undo, op, kind, index);
}

void RecordUndo(Session& session, JournalOp op, EntityKind kind, int index) {
  RecordUndo(session, op, static_cast<int>(kind), index);
}

void OpenUndoGroup(Session& session) {
  RecordUndo(session, JournalOp::GroupBegin, 1, 1);
  ++session.journals.openGroups;
}
void CloseUndoGroup(Session& session) {
  RecordUndo(session, JournalOp::GroupEnd, 0, 0);
  if (session.journals.openGroups > 0) --session.journals.openGroups;
}

void UndoStep(Session& session) {
  session.tinRecorder.Seal();
  Replay{session, session.journals.undo, session.journals.redo, JournalSide::Redo}.Step();
}

void RedoStep(Session& session) {
  session.tinRecorder.Seal();
  Replay{session, session.journals.redo, session.journals.undo, JournalSide::Undo}.Step();
}

void RegisterUndoCommands(CommandTable& table) {
  const auto ending = [](void (*action)(Session&)) {
    return [action](Session& session) {
      action(session);
      EndCommand(session);
    };
  };
  // Keys of the graphics window: the key is their caption too.
  // An empty history says so on the status bar instead of ending silently.
  const auto stepping = [](UndoJournal UndoJournals::*from, void (*action)(Session&),
                           const char* nothing) {
    return [from, action, nothing](Session& session) {
      // A TIN edit reaches the journal when it is sealed.
      session.tinRecorder.Seal();
      const bool any = (session.journals.*from).Newest().has_value();
      action(session);
      EndCommand(session);
      if (!any) session.port.ShowPrompt(nothing);
    };
  };
  table.RegisterKey(kUndoCommand, "Ctrl+Z",
                    stepping(&UndoJournals::undo, UndoStep, "Geri alınacak işlem yok."));
  table.RegisterKey(kRedoCommand, "Ctrl+Shift+Z",
                    stepping(&UndoJournals::redo, RedoStep, "Yinelenecek işlem yok."));
  // The Delete key asks whether anything is fenced or selected before it
  // selects the command.
  table.Register(kDeleteCommand, "Delete", ending(DeleteFencedOrSelected));
  table.RegisterKey(kActiveLayerLinesCommand, "Ctrl+G", ending(MoveLinesToActiveLayer));
}

}  // namespace varn
