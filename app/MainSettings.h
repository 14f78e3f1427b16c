#pragma once
// The editor's settings file "Varn56.ini": read at start-up, written when the
// main window closes. The triangle colours and switches of "Ucgen" are the
// session's TIN display settings (the boundary switch lives with the
// boundary).

#include <string>
#include <vector>

#include "base/IniFile.h"
#include "terrain/TinDisplaySettings.h"

namespace varn {

struct MainSettings {
  std::string SonDir = "C:\\";
  bool MenuSonDurumKayit = true;
  bool KenarMenuSonDurumKayit = true;
  int MenuStyle = 2;
  int MDIWinState = 2;  // 0 normal, 1 or 2 maximised
  int MDIWinLeft = 0, MDIWinTop = 0, MDIWinWidth = 640, MDIWinHeight = 480;
  bool TumGorunum = true;
  std::vector<std::string> recentFiles;  // "MRU", key order
  TinDisplaySettings tin;
  bool Sinir = true;
};

// How many projects the recent-files list keeps.
inline constexpr std::size_t kRecentFileCapacity = 9;

MainSettings ReadMainSettings(const IniFile& ini);
// The placement keys are written only for a normal window (MDIWinState 0).
void WriteMainSettings(const MainSettings& settings, IniFile& ini);

// Puts `path` first in the list, dropping an older entry of it and any beyond
// the capacity.
void AddRecentFile(std::vector<std::string>& list, const std::string& path);

}  // namespace varn
