#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace varn {

struct Session;
class ScriptPort;

// Saves the session's project; returns an error text, empty on success.
using SaveProject = std::function<std::string(Session&)>;

// Plays the script's top-level lines (window sizes, command selections,
// saves); the commands take their own input lines through the port. A line
// that fits nothing that waits ends the run with an "error:" line in the
// transcript. Returns true when the whole script was played.
bool RunScript(Session& session, ScriptPort& port, std::ostream& transcript,
               const SaveProject& save);

}  // namespace varn
