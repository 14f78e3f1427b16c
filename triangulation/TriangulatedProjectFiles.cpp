#include "triangulation/TriangulatedProjectFiles.h"

#include <stdexcept>
#include <system_error>

#include "base/FileIo.h"
#include "base/Paths.h"
#include "model/Project.h"
#include "projectfile/ProjectWriter.h"
#include "triangulation/TriangulationError.h"

namespace varn {

namespace fs = std::filesystem;

void RequireProjectExtension(const fs::path& kpd5) {
  if (UpperExtension(kpd5) != ".KPD5") {
    throw TriangulationError("Proje dosyasının uzantısı .kpd5 olmalı: " + kpd5.string());
  }
}

void WriteTriangulatedProject(const fs::path& kpd5, Project& project, const Bytes& triangleFile,
                              InteractionPort& port) {
  const fs::path ucg = WithExtension(kpd5, ".ucg");
  if (!WriteFileAtomically(ucg, triangleFile)) {
    throw TriangulationError(ucg.string() + " dosyası yazılamadı.");
  }
  try {
    WriteProjectFile(kpd5, project, {}, port);
  } catch (const std::runtime_error&) {
    std::error_code ignored;
    fs::remove(ucg, ignored);
    throw TriangulationError(kpd5.string() + " dosyası yazılamadı.");
  }
}

}  // namespace varn
