#pragma once
// A session whose port plays a script and records a transcript, for tests of
// commands and of the dispatcher.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "commands/Script.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"

namespace varn::testing {

inline std::vector<ScriptLine> Lines(const std::string& script) {
  ParsedScript parsed = ParseScript(script);
  EXPECT_FALSE(parsed.error) << parsed.error->message;
  return std::move(parsed.lines);
}

struct ScriptedSession {
  explicit ScriptedSession(const std::string& script = "")
      : port(Lines(script), transcript), session(port) {}

  std::string Transcript() const { return transcript.str(); }

  std::ostringstream transcript;
  ScriptPort port;
  Session session;
};

}  // namespace varn::testing
