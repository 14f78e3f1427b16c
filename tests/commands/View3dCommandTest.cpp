// Command 13300 writes the coordinate triangle file and asks for the window,
// then ends.

#include <gtest/gtest.h>

#include <filesystem>

#include "commands/Dispatcher.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

TEST(View3dCommand, AsksForTheWindowAndEnds) {
  testing::ScriptedSession s;
  SelectCommand(s.session, 13300);
  EXPECT_NE(s.Transcript().find("window: 3D"), std::string::npos) << s.Transcript();
  EXPECT_EQ(s.session.command.CurrentCommand, 0);
}

}  // namespace
}  // namespace varn
