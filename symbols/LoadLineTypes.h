#pragma once
// Loading the project's line-type library when a project is opened.

#include <filesystem>
#include <string>

#include "port/InteractionPort.h"
#include "symbols/LineTypeLibrary.h"

namespace varn {

enum class LineTypeLoadOutcome {
  Loaded,
  // No library: the file was missing and the user cancelled the file dialog
  // or chose a file that does not exist. Lines are drawn plainly.
  Missing,
  // The file exists but is no line-type library; the user was told, and
  // lines are drawn plainly.
  Damaged,
};

struct LineTypeLoad {
  LineTypeLibrary library{};  // empty unless loaded
  std::string name{};         // the library name in use, possibly chosen by the user
  LineTypeLoadOutcome outcome = LineTypeLoadOutcome::Missing;
};

// Reads `dataDirectory` + `name` + ".SBI". When it is missing the user is
// told and asked for another library in the data directory; the chosen
// file's name becomes the library name and loading starts again. A missing
// library never ends the program: without one every line is drawn plainly.
LineTypeLoad LoadLineTypes(const std::filesystem::path& dataDirectory, std::string name,
                           InteractionPort& port);

}  // namespace varn
