#pragma once
// A session whose port plays a script and records a transcript, for tests of
// commands and of the dispatcher.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "commands/Script.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "commands/SessionProblems.h"

namespace varn::testing {

inline std::vector<ScriptLine> Lines(const std::string& script) {
  ParsedScript parsed = ParseScript(script);
  EXPECT_FALSE(parsed.error) << parsed.error->message;
  return std::move(parsed.lines);
}

// A script port that runs the session's invariant checkers whenever a
// command ends: a command that leaves a reference dangling fails its test
// there, not in some later drawing.
class CheckingScriptPort : public ScriptPort {
 public:
  using ScriptPort::ScriptPort;
  void Watch(const Session& session) { session_ = &session; }
  // For a case that pins a state the checkers refuse.
  void Unwatch() { session_ = nullptr; }
  void CommandEnded(int number) override {
    ScriptPort::CommandEnded(number);
    if (!session_) return;
    for (const std::string& problem : SessionProblems(*session_)) {
      ADD_FAILURE() << "after command " << number << ": " << problem;
    }
  }

 private:
  const Session* session_ = nullptr;
};

struct ScriptedSession {
  explicit ScriptedSession(const std::string& script = "")
      : port(Lines(script), transcript), session(port) {
    port.Watch(session);
  }

  std::string Transcript() const { return transcript.str(); }

  std::ostringstream transcript;
  CheckingScriptPort port;
  Session session;
};

}  // namespace varn::testing
