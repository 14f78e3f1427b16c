#pragma once
// Undo and redo of entity edits, one step at a time. Editing code records an
// entry before it changes or deletes an entity and after it adds one; an
// operation on many entities brackets its entries with group markers and is
// undone as one step.

#include "model/SelectionList.h"
#include "model/UndoJournal.h"

namespace varn {

struct Session;
class CommandTable;

// The window keys that edit entities, as commands, so that scripts can run them.
inline constexpr int kUndoCommand = 19111;              // Ctrl+Z
inline constexpr int kRedoCommand = 19112;              // Ctrl+Shift+Z
inline constexpr int kDeleteCommand = 19113;            // Delete
inline constexpr int kActiveLayerLinesCommand = 19114;  // Ctrl+G

// For Added, Deleted and Changed the payload is the entity now at `index`.
// A group is opened with (GroupBegin, 1, 1) and closed with (GroupEnd, 0, 0).
void RecordUndo(Session& session, JournalOp op, int kind, int index);

void RecordUndo(Session& session, JournalOp op, EntityKind kind, int index);
void OpenUndoGroup(Session& session);
void CloseUndoGroup(Session& session);

// Nothing happens when the journal is empty. Entities that can no longer be
// found are skipped and their entries consumed.
void UndoStep(Session& session);
void RedoStep(Session& session);

void RegisterUndoCommands(CommandTable& table);

}  // namespace varn
