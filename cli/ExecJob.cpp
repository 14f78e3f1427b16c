/*
 * Runs a script file against a session from the command line. The script is read and parsed first;
 * a project is then opened unless its path is '-', and the script runs through a ScriptPort fed
 * with the parsed lines. Reading problems go to stderr, while parse, open and save errors are
 * printed to stdout as "error:" lines, and every failure returns kFailed. With --save the open
 * project is saved after the script finishes.
 */
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/FileIo.h"
#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "commands/ProjectSession.h"
#include "commands/Script.h"
#include "commands/ScriptPort.h"
#include "commands/ScriptRunner.h"
#include "commands/Session.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText =
    "kullanım: varn-cli exec PROJE BETİK [--save]   (PROJE '-': proje olmadan)\n";

// Empty on success, else the reason; RunScript is given it as the save action, and ExecJob uses it
// again for --save.
std::string SaveOpenProject(Session& session) {
  if (session.projectPath.empty()) return "Açık proje yok";
  return SaveSessionProject(session) ? "" : "Proje kaydedilemedi";
}

// The script's text; nothing, with the reason on stderr, when there is no
// file to read (a folder is not a script, even where it can be opened).
std::optional<std::string> ReadScript(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    std::cerr << path << " isimli Dosya Bulunamadı !\n";
    return std::nullopt;
  }
  if (std::filesystem::is_directory(path, error)) {
    std::cerr << path << " bir klasör, betik dosyası değil !\n";
    return std::nullopt;
  }
  try {
    const Bytes bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
  } catch (const std::runtime_error&) {
    std::cerr << path << " okunamadı !\n";
    return std::nullopt;
  }
}

}  // namespace

int ExecJob(Args args) {
  const std::optional<JobWords> words = JobWords::Parse(args, {{"save", false}}, 2, 2);
  const bool saveAtEnd = words && words->Has("save");
  // --save needs a project to save, so it is refused together with '-'.
  if (!words || (saveAtEnd && words->File(0) == "-")) {
    std::cerr << kUsageText;
    return kUsage;
  }
  const std::string& projectPath = words->File(0);
  const std::string& scriptPath = words->File(1);
  std::optional<std::string> text = ReadScript(scriptPath);
  if (!text) return kFailed;
  ParsedScript script = ParseScript(*text);
  if (script.error) {
    // A parse error stops the job before any project is opened.
    std::cout << "error: satır " << script.error->lineNumber << ": " << script.error->message
              << '\n';
    return kFailed;
  }
  ScriptPort port(std::move(script.lines), std::cout, &std::cerr);
  Session session(port);
  if (projectPath != "-") {
    try {
      if (!OpenProject(session, projectPath, TakeBackWithNote)) {
        std::cout << "error: " << projectPath << " açılamadı\n";
        return kFailed;
      }
    } catch (const InputClosed& closed) {
      std::cout << "error: " << closed.reason << '\n';
      return kFailed;
    }
    const ProjectParameters& parameters = session.project.Parameters;
    // The port's view is set only when a project was opened, from its limits and its text display
    // factor.
    port.SetView(session.project.Limits, parameters.raw.Get(ProjectParameters::kTextDisplayFactor));
  }
  if (!RunScript(session, port, std::cout, SaveOpenProject)) return kFailed;
  if (saveAtEnd) {
    if (const std::string error = SaveOpenProject(session); !error.empty()) {
      std::cout << "error: " << error << '\n';
      return kFailed;
    }
  }
  return kDone;
}

}  // namespace varn::cli
