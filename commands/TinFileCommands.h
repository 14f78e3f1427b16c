#pragma once
// The terrain's text files: the boundary read from a .snr file, and the TIN
// written as .tin text for other software.

namespace varn {

struct Session;
class CommandTable;

// Command 14314: asks for a boundary file, reads it over the TIN, separates
// nearly equal neighbours, switches the boundary display on and redraws
// every window. A cancelled dialog leaves no boundary.
void LoadBoundaryCommand(Session& session);

// Command 14412: asks whether cancelled triangles go too, then for the file
// to write (its extension becomes .tin), and writes the TIN text.
void ExportTinCommand(Session& session);

void RegisterTinFileCommands(CommandTable& table);

}  // namespace varn
