#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/Jobs.h"
#include "commands/Script.h"
#include "commands/ScriptPort.h"
#include "commands/ScriptRunner.h"
#include "commands/Session.h"

namespace varn::cli {

int ExecJob(Args args) {
  if (args.size() != 2 || args[0] != "-") {
    std::cerr << "kullanım: varn-cli exec - BETİK   ('-': proje olmadan)\n";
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
  return RunScript(session, port, std::cout, {}) ? kDone : kFailed;
}

}  // namespace varn::cli
