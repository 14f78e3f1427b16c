#pragma once
// The port of a job that asks nobody anything: what it would show goes to
// stderr, and its progress too, as one line updated in place on a terminal
// and otherwise a line for each new stage and each further quarter.
// Prompts are not shown: the gauge tells where a long run is.

#include <string>

#include "commands/ScriptPort.h"

namespace varn::cli {

class JobPort : public ScriptPort {
 public:
  JobPort();
  void ShowProgress(std::string_view caption, int percent) override;
  void HideProgress() override;
  void ShowPrompt(std::string_view) override {}

 private:
  bool terminal_;
  std::string caption_;  // the stage last shown
  int quarter_ = -1;
  bool lineOpen_ = false;
};

}  // namespace varn::cli
