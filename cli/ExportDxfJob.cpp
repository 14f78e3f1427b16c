#include <iostream>
#include <optional>
#include <stdexcept>

#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "scene3d/DxfFaces.h"

namespace varn::cli {

// The 3D window's "AutoCAD DXF Kayıt" for the project's TIN as it stands
// (what the 3D command would first write to the coordinate triangle file),
// without touching the project's own files; the name is taken as given.
int ExportDxfJob(Args args) {
  const std::optional<JobWords> words = JobWords::Parse(args, {}, 2, 2);
  if (!words) {
    std::cerr << "kullanım: varn-cli export-dxf PROJE ÇIKTI.dxf\n";
    return kUsage;
  }
  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, words->File(0))) return kFailed;
  if (session.tin.TriangleCount() == 0) {
    std::cerr << "Arazi Modeli Mevcut Değil..\n";
    return kFailed;
  }
  try {
    WriteDxfFaces(words->File(1), session.tin.UxyzRecords(), DxfDecimalsOf(session.project));
  } catch (const std::runtime_error& e) {
    std::cerr << e.what() << '\n';
    return kFailed;
  }
  return kDone;
}

}  // namespace varn::cli
