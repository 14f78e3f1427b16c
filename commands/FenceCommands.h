#pragma once
// Drawing and changing the fence: general fences vertex by vertex, rectangles
// and circles from two picks, moving one vertex or the whole fence. The fence
// lives in the session and the windows draw it from there, so every change is
// followed by a redraw.

namespace varn {

struct Session;
class CommandTable;

enum class FenceShape { General, Rectangle, Circle };

// Forgets the fence and, when there was one, redraws every window without it.
void EraseFence(Session& session);

// Commands 10210, 10215 and 10216: a new fence of the given shape. Esc or the
// right button forgets what was entered; so does selecting another command.
void DrawFence(Session& session, FenceShape shape);

// Command 10211: pick a vertex, then its new place, as often as wanted.
void MoveFenceVertex(Session& session);

// Command 10217: the whole fence follows the cursor until a click sets it.
void MoveFence(Session& session);

void RegisterFenceCommands(CommandTable& table);

}  // namespace varn
