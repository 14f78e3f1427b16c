#pragma once
// Projects of the family's older versions keep their display settings in a
// per-project INI file and a 1024-byte parameter record (".PRJ") instead of
// the parameter block of the project file. Importing such a project makes the
// block from them.

#include <cstddef>
#include <optional>

#include "base/Binary.h"
#include "base/IniFile.h"
#include "model/ProjectParameters.h"

namespace varn {

inline constexpr std::size_t kLegacyParameterRecordSize = 1024;

// The block of a new project, with the settings found in the INI file (keys
// that are missing or unreadable keep their new-project values), the entity
// counter at 0 and layer 1 active.
//
// The layout of the ".PRJ" record is not known, so nothing is taken from it:
// it is only checked to be complete, and a record shorter than its 1024
// bytes throws TruncatedRecord, as any other damaged record does. No record
// at all is accepted; the settings then come from the INI file alone.
ProjectParameters ImportLegacySettings(const IniFile& projectIni,
                                       const std::optional<Bytes>& prjRecord);

}  // namespace varn
