#include <fstream>
#include <iostream>
#include <sstream>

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

std::string SaveOpenProject(Session& session) {
  if (session.projectPath.empty()) return "Açık proje yok";
  return SaveSessionProject(session) ? "" : "Proje kaydedilemedi";
}

}  // namespace

int ExecJob(Args args) {
  const bool saveAtEnd = args.size() == 3 && args[2] == "--save";
  if (args.size() != 2 && !saveAtEnd) {
    std::cerr << kUsageText;
    return kUsage;
  }
  const std::string projectPath(args[0]);
  if (saveAtEnd && projectPath == "-") {
    std::cerr << kUsageText;
    return kUsage;
  }
  const std::string scriptPath(args[1]);
  std::ifstream file(scriptPath, std::ios::binary);
  if (!file) {
    std::cerr << scriptPath << " isimli Dosya Bulunamadı !\n";
    return kFailed;
  }
  std::ostringstream text;
  text << file.rdbuf();

  ParsedScript script = ParseScript(text.str());
  if (script.error) {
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
