#pragma once
// The contour commands: the parameters dialog on its own, and the runs that
// regenerate the project's contour file with one of the four methods.

#include <optional>

#include "port/InteractionPort.h"

namespace varn {

struct Session;
class CommandTable;

// Shows the parameters dialog until it is cancelled or confirmed with valid
// entries, which then go into the contour settings; nullopt when cancelled.
std::optional<DialogButton> AskContourParameters(Session& session);

struct ContourRunSummary {
  int levels = 0;    // levels traced
  int contours = 0;  // contour records written
  bool cancelled = false;
};

// Replaces the project's contour file with the contours of every level from
// the start level up to the end level, showing each level on the status bar
// and stopping between levels when the user asks to.
ContourRunSummary GenerateContours(Session& session, int method);

// Commands 14503, 14502, 14501 and 14505 (methods 1 to 4): refuses while
// control lines are shown, takes the elevation range again after edits, asks
// for the parameters, generates and, after "Ok&&Çiz", redraws.
void RunContours(Session& session, int method);

// Command 14504: the parameters dialog only.
void ContourParametersCommand(Session& session);

void RegisterContourCommands(CommandTable& table);

}  // namespace varn
