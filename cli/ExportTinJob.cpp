#include <iostream>
#include <optional>
#include <string>

#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "terrain/TinExport.h"

namespace varn::cli {

// The file the TIN export command writes once its question is answered (yes
// with --cancelled) and its file chosen; the name is taken as given.
int ExportTinJob(Args args) {
  const std::optional<JobWords> words = JobWords::Parse(args, {{"cancelled", false}}, 2, 2);
  if (!words) {
    std::cerr << "kullanım: varn-cli export-tin PROJE ÇIKTI.tin [--cancelled]\n";
    return kUsage;
  }
  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, words->File(0))) return kFailed;
  const std::string error =
      WriteTinText(words->File(1), session.tin, session.project, words->Has("cancelled"));
  if (!error.empty()) {
    std::cerr << error << '\n';
    return kFailed;
  }
  return kDone;
}

}  // namespace varn::cli
