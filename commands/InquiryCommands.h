#pragma once
// The graphics window's inquiries: what a line is, how far apart two points
// are, how far a point lies from a line, and how large the closed figure
// around the cursor is. Each runs as a command of its own so that the keys
// that start them wait for picks like any command, and scripts can run them.

namespace varn {

struct Session;
class CommandTable;

inline constexpr int kLineInformation = 19101;        // Ctrl+B
inline constexpr int kPointDistance = 19102;          // Ctrl+D
inline constexpr int kPerpendicularDistance = 19103;  // Ctrl+E
inline constexpr int kClosedFigureArea = 19104;       // Ctrl+F

void LineInformationCommand(Session& session);
void PointDistanceCommand(Session& session);
void PerpendicularDistanceCommand(Session& session);
void ClosedFigureAreaCommand(Session& session);

void RegisterInquiryCommands(CommandTable& table);

}  // namespace varn
