#pragma once
// The text scripts that drive commands headless (`varn-cli exec`, tests):
// one input per line, in the order the program would receive them.

#include <optional>
#include <string>
#include <vector>

namespace varn {

struct ScriptLine {
  enum class Kind {
    Window,   // window W H
    Command,  // command N
    Click,    // click Y X
    RightClick,
    Move,
    Key,     // key NAME
    Answer,  // answer yes|no
    Input,   // input TEXT
    Cancel,
    File,    // file PATH
    Set,     // set CONTROL VALUE
    Dialog,  // dialog ok|draw|cancel
    Save,
  };
  Kind kind = Kind::Save;
  int lineNumber = 0;
  double y = 0, x = 0;  // Click, RightClick, Move
  int number = 0;       // Command: the number; Key: the code; Window: width
  int height = 0;       // Window
  bool yes = false;     // Answer
  std::string text;     // Input, File, Set (the value), Dialog (ok|draw|cancel)
  std::string control;  // Set
};

struct ScriptParseError {
  int lineNumber = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::optional<ScriptParseError> error;
};

// Blank lines and lines starting with '#' are skipped.
ParsedScript ParseScript(const std::string& text);

}  // namespace varn
