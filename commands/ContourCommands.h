#pragma once
// The contour commands: the parameters dialog on its own, and the runs that
// regenerate the project's contour file with one of the four methods.

#include <optional>
#include <string>
#include <string_view>

#include "port/InteractionPort.h"

namespace varn {

struct Session;
class CommandTable;

// The page of the terrain parameters dialog with the contour entries.
inline constexpr std::string_view kContourPage = "Münhani";

// Shows the terrain parameters dialog on `page` (by its caption) until it is
// cancelled or confirmed with every control valid: the parameter block's
// controls are stored first (a text that does not convert is shown and the
// dialog comes back), then, once the contour entries and the triangle
// switches and colours (see TinDisplayValues.h) are valid, the switches and
// colours are stored and the entries go into the contour settings; nullopt
// when cancelled.
std::optional<DialogButton> AskContourParameters(Session& session, std::string_view page);

struct ContourRunSummary {
  int levels = 0;    // levels traced
  int contours = 0;  // contour records written
  bool cancelled = false;
};

// A run of more levels than this is asked about in the editor and refused by
// varn-cli without --force: a wrong elevation (a damaged point, a height in
// the wrong unit) would otherwise trace levels for hours.
inline constexpr double kLevelsWithoutQuestion = 100000;

// How many levels the settings' start, end and interval give.
double ContourLevelCount(const Session& session);

// "... seviye çizilecek ..." for a run of `levels` levels.
std::string TooManyLevelsText(double levels);

// Replaces the project's contour file with the contours of every level from
// the start level up to the end level, showing each level on the status bar
// and stopping between levels when the user asks to. The file is written
// beside the old one and replaces it only at the end (a cancelled run keeps
// the levels it traced): a failure (std::runtime_error) or a kill leaves the
// old contour file.
ContourRunSummary GenerateContours(Session& session, int method);

// Commands 14503, 14502, 14501 and 14505 (methods 1 to 4): refuses while
// control lines are shown, takes the elevation range again after edits, asks
// for the parameters (and, for more than kLevelsWithoutQuestion levels,
// whether to go on), generates and, after "Ok&&Çiz", redraws.
void RunContours(Session& session, int method);

// Command 14504: the parameters dialog only.
void ContourParametersCommand(Session& session);

void RegisterContourCommands(CommandTable& table);

}  // namespace varn
