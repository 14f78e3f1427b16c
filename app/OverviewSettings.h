#pragma once
// What the overview window remembers per project ("TumGorunum" in the
// project's ".INI") and where it opens: the defaults of "Velka56.ini",
// section "Window", overridden by the project's ".INI". "TumWinState" is
// written but never applied when the window opens.

#include "graphics/OverviewDrawing.h"

namespace varn {

class IniFile;

struct OverviewOptions {
  int winType = 1;  // "WinType": 0 always on top, 1 normal
  OverviewObjects objects;
  bool operator==(const OverviewOptions&) const = default;
};

struct OverviewPlacement {
  int state = 0;  // "TumWinState": 0 normal, 1 minimised, 2 maximised
  int left = 100, top = 100, width = 165, height = 150;
  bool operator==(const OverviewPlacement&) const = default;
};

OverviewOptions ReadOverviewOptions(const IniFile& project);
OverviewPlacement ReadOverviewPlacement(const IniFile& program, const IniFile& project);
// The options, and the state with the place only in the normal state.
void WriteOverviewSettings(IniFile& project, const OverviewOptions& options,
                           const OverviewPlacement& placement);

}  // namespace varn
