#pragma once
// Where a graphics window opens and what it remembers when it closes. The
// defaults come from the family's "Velka56.ini"; the project's ".INI" beside
// the project file overrides them and says whether windows open maximised,
// at the system's place, or at the stored place, later windows 10 pixels
// further right and down.

#include <bitset>
#include <filesystem>

namespace varn {

class IniFile;

struct WindowPlacement {
  enum class State { Normal, Maximised, SystemPlace };
  State state = State::SystemPlace;
  int left = 0, top = 0, width = 0, height = 0;
};

// The project's settings file: the project path with the extension ".INI".
std::filesystem::path ProjectIniPath(const std::filesystem::path& project);

WindowPlacement ReadPlacement(const IniFile& program, const IniFile& project, int slot);
// "GRFWinState" 0 normal, 1 minimised, 2 maximised; the place only for 0.
void WritePlacement(IniFile& project, int state, int left, int top, int width, int height);

// "RefList": character i "1" shows reference project slot i; characters
// missing from a short value count as not "1".
std::bitset<100> ReadReferenceFlags(const IniFile& project);
void WriteReferenceFlags(IniFile& project, const std::bitset<100>& flags);

}  // namespace varn
