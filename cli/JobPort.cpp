#include "cli/JobPort.h"

#include <unistd.h>

#include <iostream>

namespace varn::cli {

JobPort::JobPort() : ScriptPort({}, std::cerr), terminal_(isatty(STDERR_FILENO) == 1) {}

void JobPort::ShowProgress(std::string_view caption, int percent) {
  if (terminal_) {
    std::cerr << '\r' << caption << ' ' << percent << "%\x1b[K" << std::flush;
    lineOpen_ = true;
    return;
  }
  // Captions that differ only in their numbers (the level being traced, a
  // count) are one stage, so a long run stays a few lines.
  const std::string_view stage = caption.substr(0, caption.find_first_of("0123456789"));
  const int quarter = percent / 25;
  if (stage == caption_ && quarter == quarter_) return;
  caption_ = stage;
  quarter_ = quarter;
  std::cerr << caption << ' ' << percent << "%\n";
}

void JobPort::HideProgress() {
  if (lineOpen_) std::cerr << "\r\x1b[K" << std::flush;
  lineOpen_ = false;
  caption_.clear();
  quarter_ = -1;
}

}  // namespace varn::cli
