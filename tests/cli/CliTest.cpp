/*
 * Runs the varn-cli program through RunCli and checks its exit status and output: 0 for success, 1
 * when a script or file cannot be run, and 2 for a command line it does not accept. With "-" in
 * place of a project, exec runs the script with no project open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RunCli.h"

namespace {

using Result = varn::testing::CliResult;
using varn::testing::RunCli;

// Writes the script into the system's temporary folder and gives its path; a name used again
// overwrites the earlier text.
std::string WriteScript(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path) << text;
  return path.string();
}

TEST(Cli, VersionAndCommandList) {
  const Result version = RunCli("--version");
  EXPECT_EQ(version.status, 0);
  // rfind from position 0 can only match at the start, so this checks that the output begins with
  // the name.
  EXPECT_EQ(version.out.rfind("varn-cli ", 0), 0u);

  const Result list = RunCli("commands");
  EXPECT_EQ(list.status, 0);
  EXPECT_NE(list.out.find("14401\tÜçgen İptal\n"), std::string::npos);
  EXPECT_NE(list.out.find("10201\tBüyüt    F3\n"), std::string::npos);
}

TEST(Cli, ExecWithoutProjectRunsTheScript) {
  const std::string script =
      WriteScript("varn_exec_undo.txt", "# an undo with nothing to undo\ncommand 19111\n");
  const Result r = RunCli("exec - " + script);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "command: 19111\nend: 19111\nprompt: Geri alınacak işlem yok.\n");
}

// A number the dispatcher cannot run refuses the whole script before
// anything runs: unknown or negative (a command without a handler is
// refused the same way; ScriptTest registers one).
TEST(Cli, ExecRefusesCommandsItCannotRun) {
  const struct {
    const char* number;
    const char* error;
  } cases[] = {
      {"99999", "error: satır 2: bilinmeyen komut: 99999\n"},
      {"-14310", "error: satır 2: bilinmeyen komut: -14310\n"},
      {"11211", "error: satır 2: bilinmeyen komut: 11211\n"},
  };
  // The output holds only the error, with no line from the valid first command, so the script was
  // refused before anything ran; lines count from 1.
  for (const auto& c : cases) {
    const std::string script = WriteScript(
        "varn_exec_unknown.txt", std::string("command 19111\ncommand ") + c.number + "\n");
    const Result r = RunCli("exec - " + script);
    EXPECT_EQ(r.status, 1) << c.number;
    EXPECT_EQ(r.out, c.error) << c.number;
  }
}

TEST(Cli, ExecRefusesAFolderAsItsScript) {
  const Result r = RunCli("exec - " + std::filesystem::temp_directory_path().string());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
}

TEST(Cli, ExecReportsTheLineThatDoesNotFit) {
  const std::string script = WriteScript("varn_exec_bad.txt", "command 19111\nclick 1 2\n");
  const Result r = RunCli("exec - " + script);
  EXPECT_EQ(r.status, 1);
  // Input that no command waits for is found only when its line is reached, so the first command's
  // output comes before the error, while an unreadable line is refused before anything runs.
  EXPECT_EQ(r.out,
            "command: 19111\nend: 19111\nprompt: Geri alınacak işlem yok.\n"
            "error: satır 2: bu girdiyi bekleyen komut yok\n");

  const std::string garbled = WriteScript("varn_exec_garbled.txt", "command 19111\nflick\n");
  const Result g = RunCli("exec - " + garbled);
  EXPECT_EQ(g.status, 1);
  EXPECT_EQ(g.out, "error: satır 2: bilinmeyen betik satırı: flick\n");
}

TEST(Cli, UsageErrorsAndMissingFiles) {
  EXPECT_EQ(RunCli("").status, 2);
  EXPECT_EQ(RunCli("frobnicate").status, 2);
  EXPECT_EQ(RunCli("exec").status, 2);
  EXPECT_EQ(RunCli("exec - a.txt b.txt").status, 2);
  // A script file that does not exist fails the run with status 1, while a missing argument, an
  // extra script, --save without a project and --force in that place are usage errors with status
  // 2.
  EXPECT_EQ(RunCli("exec - a.txt --save").status, 2);  // nothing to save
  EXPECT_EQ(RunCli("exec --force - a.txt").status, 2);
  EXPECT_EQ(RunCli("exec - /nonexistent/script.txt").status, 1);
}

}  // namespace
