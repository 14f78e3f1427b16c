#pragma once
// Command 13300 ("&3D"): the 3D window.

namespace varn {

struct Session;
class CommandTable;

// Writes the coordinate triangle file from the TIN as it stands, then asks
// the port for the 3D window (the one already open, or a new one).
void Open3dViewCommand(Session& session);

void RegisterView3dCommand(CommandTable& table);

}  // namespace varn
