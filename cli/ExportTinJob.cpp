#include <iostream>
#include <string>

#include "cli/Jobs.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "terrain/TinExport.h"

namespace varn::cli {

// The file the TIN export command writes once its question is answered (yes
// with --cancelled) and its file chosen; the name is taken as given.
int ExportTinJob(Args args) {
  const bool withCancelled = args.size() == 3 && args[2] == "--cancelled";
  if (args.size() != 2 && !withCancelled) {
    std::cerr << "kullanım: varn-cli export-tin PROJE ÇIKTI.tin [--cancelled]\n";
    return kUsage;
  }
  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, args[0])) return kFailed;
  const std::string error =
      WriteTinText(std::string(args[1]), session.tin, session.project, withCancelled);
  if (!error.empty()) {
    std::cerr << error << '\n';
    return kFailed;
  }
  return kDone;
}

}  // namespace varn::cli
