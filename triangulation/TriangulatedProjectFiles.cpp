#include "triangulation/TriangulatedProjectFiles.h"

#include <stdexcept>
#include <system_error>

#include "base/FileIo.h"
#include "base/Paths.h"
#include "model/Project.h"
#include "projectfile/ProjectWriter.h"
#include "terrain/StagedProjectPair.h"
#include "triangulation/TriangulationError.h"

namespace varn {

namespace fs = std::filesystem;

void RequireProjectExtension(const fs::path& kpd5) {
  if (UpperExtension(kpd5) != ".KPD5") {
    throw TriangulationError("Proje dosyasının uzantısı .kpd5 olmalı: " + kpd5.string());
  }
}

// A failure leaves an existing project of that name as it was; a crash
// leaves the old pair or the new one (terrain/StagedProjectPair.h).
void WriteTriangulatedProject(const fs::path& kpd5, Project& project, const Bytes& triangleFile,
                              InteractionPort& port) {
  const StagedProjectPair pair = StagedPairOf(kpd5);
  std::error_code ec;
  const auto fail = [&](const fs::path& target) {
    fs::remove(pair.stagedUcg, ec);
    fs::remove(pair.stagedKpd5, ec);
    throw TriangulationError(target.string() + " dosyası yazılamadı.");
  };
  if (!WriteFileAtomically(pair.stagedUcg, triangleFile)) fail(pair.ucg);
  if (!WriteFileAtomically(pair.stagedKpd5, EncodeProjectFile(project, {}, port))) fail(kpd5);
  ForgetOldPairsRecovery(kpd5);
  fs::rename(pair.stagedUcg, pair.ucg, ec);
  if (ec) fail(pair.ucg);
  // The new triangle file stands: the staged project file stays for the next
  // open to finish the pair, should its rename fail now.
  fs::rename(pair.stagedKpd5, kpd5, ec);
  if (ec) throw TriangulationError(kpd5.string() + " dosyası yazılamadı.");
}

}  // namespace varn
