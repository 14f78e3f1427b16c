#pragma once
// How many entities of each kind a project holds, as the parameters dialog's
// page "Bilgi Ve Polyaz" shows them. A reference project's counts come from
// its file's section headers, without reading its tables.

#include <cstdint>

namespace varn {

class Project;

struct EntityCounts {
  std::int32_t points = 0;
  std::int32_t traversePoints = 0;
  std::int32_t triangulationPoints = 0;
  std::int32_t lines = 0;
  std::int32_t texts = 0;
  std::int32_t elements = 0;
  std::int32_t regions = 0;
  std::int32_t symbols = 0;
};

EntityCounts CountEntities(const Project& project);

}  // namespace varn
