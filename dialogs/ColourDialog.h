#pragma once
// The colour dialog of the layer dialog. Its row of custom colours is the
// project's ("Özel Renkler"), so colours mixed once are there again in the
// next session and on another machine that opens the project.

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace varn {

// Asks for a colour preset with `colour`; colours are Windows colour values
// (red in the low byte). The custom row starts from `customColours` and what
// the user left in it is written back there. nullopt when cancelled.
std::optional<int> ChooseColour(QWidget* parent, int colour, std::vector<std::string>& customColours);

}  // namespace varn
