/*
 * Derives a project pair's staged names and settles what an interrupted pair write left behind.
 */
#include "terrain/StagedProjectPair.h"

#include <system_error>

#include "base/Paths.h"
#include "terrain/AddedPointLog.h"
#include "terrain/TriangleFileJournal.h"

namespace varn {

namespace fs = std::filesystem;

StagedProjectPair StagedPairOf(const fs::path& kpd5) {
  StagedProjectPair pair{.kpd5 = kpd5, .ucg = WithExtension(kpd5, ".ucg")};
  // The suffix is appended to the whole name, so project.kpd5 stages as project.kpd5.yeni.
  pair.stagedKpd5 = fs::path(pair.kpd5) += ".yeni";
  pair.stagedUcg = fs::path(pair.ucg) += ".yeni";
  return pair;
}

void ForgetOldPairsRecovery(const fs::path& kpd5) {
  const StagedProjectPair pair = StagedPairOf(kpd5);
  std::error_code ec;
  fs::remove(AddedPointLogOf(pair.kpd5), ec);
  fs::remove(TriangleJournalOf(pair.ucg), ec);
}

void SettleStagedPair(const fs::path& kpd5) {
  const StagedProjectPair pair = StagedPairOf(kpd5);
  std::error_code ec;
  // A staged triangle file still present means the pair never completed, so both staged files are
  // dropped.
  if (fs::exists(pair.stagedUcg, ec)) {
    fs::remove(pair.stagedUcg, ec);
    fs::remove(pair.stagedKpd5, ec);
    return;
  }
  if (!fs::exists(pair.stagedKpd5, ec)) return;
  // Errors from already-missing files are ignored through ec.
  ForgetOldPairsRecovery(kpd5);
  fs::rename(pair.stagedKpd5, pair.kpd5, ec);
}

}  // namespace varn
