#pragma once
// Forcing breaklines into the TIN: a chain of TIN points picked in a window,
// or the edges of the loaded boundary.

namespace varn {

struct Session;
class CommandTable;

// Command 14308: points picked one after another form a chain, shown with a
// rubber band to the cursor; Esc or the right button asks to force the
// chain's segments into the TIN, and a new chain can be picked. Esc with no
// chain ends the command; while a chain is open, menu commands are ignored.
void SwapEdgesInteractive(Session& session);

// Command 14313: the boundary's vertices, matched to TIN points or inserted
// into the TIN as new points, are forced in as a chain, first to last.
void SwapEdgesAlongBoundary(Session& session);

void RegisterEdgeSwapCommands(CommandTable& table);

}  // namespace varn
