#pragma once
// Runs the varn-cli built with the tests and collects what it prints.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace varn::testing {

struct CliResult {
  int status = -1;
  std::string out;
};

// What a shell command line prints on stdout, and its exit status.
inline CliResult RunCommandLine(const std::string& command) {
  CliResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

// stdout is collected; stderr is discarded.
inline CliResult RunCli(const std::string& args) {
  return RunCommandLine(std::string(VARN_CLI) + " " + args + " 2>/dev/null");
}

}  // namespace varn::testing
