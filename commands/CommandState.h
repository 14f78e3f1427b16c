#pragma once

#include <string>

namespace varn {

// The state of command dispatch; one set per session.
struct CommandState {
  int CurrentCommand = 0;  // selected; 0 = none
  int RunningCommand = 0;  // being executed by the dispatcher; 0 = none
  int LastCommand = 0;     // the one that ended last, for "repeat last command"
  int ViewOperation = 0;   // transparent view operation in progress; 0 = none
  std::string SavedPrompt;
  int RememberedKey = 0;  // key that began typing a value in a window; 0 = none
};

}  // namespace varn
