#pragma once
// Taking triangles out of the terrain surface and putting them back: by
// clicking, by the fence or the boundary, by edge length, inside closed
// regions, and all at once.

#include "terrain/CancelByPolygon.h"

namespace varn {

struct Session;
class CommandTable;

// Commands 14401, 14402 and 14413. With a fence (or, without one, a shown
// boundary taken as the fence for the two questions) asks whether the
// triangles inside or outside go; otherwise toggles the triangles clicked,
// which the centroid mode cannot do without a fence.
void CancelTriangles(Session& session, CancelMode mode);

// Command 14406: asks the limit; a negative value restores.
void CancelByEdgeLengthCommand(Session& session);

// Command 14408: the region clicked, as often as wanted.
void CancelInRegionCommand(Session& session);

// Command 14409: every region on a switched-on layer.
void CancelInAllRegionsCommand(Session& session);

// Command 14410: every cancelled triangle, after a question.
void RestoreAllTrianglesCommand(Session& session);

void RegisterTriangleCancelCommands(CommandTable& table);

}  // namespace varn
