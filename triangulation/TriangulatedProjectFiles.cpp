#include "triangulation/TriangulatedProjectFiles.h"

#include <stdexcept>
#include <system_error>

#include "base/FileIo.h"
#include "base/Paths.h"
#include "model/Project.h"
#include "projectfile/ProjectWriter.h"
#include "terrain/AddedPointLog.h"
#include "terrain/TriangleFileJournal.h"
#include "triangulation/TriangulationError.h"

namespace varn {

namespace fs = std::filesystem;

void RequireProjectExtension(const fs::path& kpd5) {
  if (UpperExtension(kpd5) != ".KPD5") {
    throw TriangulationError("Proje dosyasının uzantısı .kpd5 olmalı: " + kpd5.string());
  }
}

// Both files are written whole beside their targets first and take their
// names only when both are complete, the triangle file before the project
// file: a failure leaves an existing project of that name as it was. The log
// of added points and the edit journal that project left do not belong to the
// new one.
void WriteTriangulatedProject(const fs::path& kpd5, Project& project, const Bytes& triangleFile,
                              InteractionPort& port) {
  const fs::path ucg = WithExtension(kpd5, ".ucg");
  fs::path stagedUcg = ucg;
  stagedUcg += ".yeni";
  fs::path stagedKpd5 = kpd5;
  stagedKpd5 += ".yeni";
  std::error_code ec;
  const auto fail = [&](const fs::path& target) {
    fs::remove(stagedUcg, ec);
    fs::remove(stagedKpd5, ec);
    throw TriangulationError(target.string() + " dosyası yazılamadı.");
  };
  if (!WriteFileAtomically(stagedUcg, triangleFile)) fail(ucg);
  if (!WriteFileAtomically(stagedKpd5, EncodeProjectFile(project, {}, port))) fail(kpd5);
  fs::rename(stagedUcg, ucg, ec);
  if (ec) fail(ucg);
  fs::rename(stagedKpd5, kpd5, ec);
  if (ec) fail(kpd5);
  fs::remove(AddedPointLogOf(kpd5), ec);
  fs::remove(TriangleJournalOf(ucg), ec);
}

}  // namespace varn
