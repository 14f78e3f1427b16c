#pragma once
// A project file and its triangle file made together (a new network over a
// project's points) must reach the disk as a pair. Each is first written
// whole beside its target under ".yeni"; then the recovery files of the pair
// they replace go (they would be applied to the new files), the triangle
// file takes its name, and the project file last. The staged project file
// alone left behind therefore says the pair was complete and only its last
// rename was cut off; a staged triangle file left behind says it never was.

#include <filesystem>

namespace varn {

struct StagedProjectPair {
  std::filesystem::path kpd5;
  std::filesystem::path ucg;
  std::filesystem::path stagedKpd5;
  std::filesystem::path stagedUcg;
};

StagedProjectPair StagedPairOf(const std::filesystem::path& kpd5);

// Removes the added-point log and the triangle-file journal of the pair at
// `kpd5`, which belong to the files about to be replaced.
void ForgetOldPairsRecovery(const std::filesystem::path& kpd5);

// Finishes or forgets what a crash left of a pair's writing, before the
// project at `kpd5` is opened: a staged project file without its staged
// triangle file takes its name; the staged files of a pair never completed go.
void SettleStagedPair(const std::filesystem::path& kpd5);

}  // namespace varn
