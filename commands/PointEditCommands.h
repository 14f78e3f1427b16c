#pragma once
// Editing the points under the TIN: adding one (its triangle is split around
// it), moving one, and setting or interpolating elevations, one point at a
// time, for the points inside the fence, or for every point without one.

namespace varn {

struct Session;
class CommandTable;

// Command 14310.
void AddPointCommand(Session& session);
// Command 14302.
void MovePointCommand(Session& session);
// Command 14301.
void SetElevationCommand(Session& session);
// Command 14304.
void InterpolateElevationCommand(Session& session);
// Command 14309.
void InterpolateZeroElevationsCommand(Session& session);

void RegisterPointEditCommands(CommandTable& table);

}  // namespace varn
