/*
 * Reads and writes the "Window" and "ReferansProje" sections of IniFile objects. ReadPlacement
 * looks up each size and place key in the project file first, then in the program file, then takes
 * a built-in default.
 */
#include "app/WindowPlacement.h"

#include <string>

#include "base/IniFile.h"

namespace varn {
namespace {

constexpr char kWindow[] = "Window";
constexpr char kReferences[] = "ReferansProje";
constexpr int kCascade = 10;

}  // namespace

std::filesystem::path ProjectIniPath(const std::filesystem::path& project) {
  std::filesystem::path path = project;
  // A project path with no extension gets ".INI" appended.
  return path.replace_extension(".INI");
}

WindowPlacement ReadPlacement(const IniFile& program, const IniFile& project, int slot) {
  WindowPlacement placement;
  // With no stored state, the default 3 gives SystemPlace; 2 gives Maximised, and any other value,
  // 1 included, gives Normal.
  const int state = project.ReadInteger(kWindow, "GRFWinState", 3);
  if (state == 2) {
    placement.state = WindowPlacement::State::Maximised;
    return placement;
  }
  const auto read = [&](const char* key, int fallback) {
    return project.ReadInteger(kWindow, key, program.ReadInteger(kWindow, key, fallback));
  };
  // At the system's place the window still needs a size: the stored one.
  placement.width = read("GRFWinWidth", 680);
  placement.height = read("GRFWinHeight", 440);
  if (state == 3) return placement;
  placement.state = WindowPlacement::State::Normal;
  // Each slot moves kCascade pixels, so slot 2 with no stored place opens at 140, 120.
  placement.left = read("GRFWinLeft", 120) + kCascade * slot;
  placement.top = read("GRFWinTop", 100) + kCascade * slot;
  return placement;
}

void WritePlacement(IniFile& project, int state, int left, int top, int width, int height) {
  project.WriteInteger(kWindow, "GRFWinState", state);
  if (state != 0) return;
  project.WriteInteger(kWindow, "GRFWinLeft", left);
  project.WriteInteger(kWindow, "GRFWinTop", top);
  project.WriteInteger(kWindow, "GRFWinWidth", width);
  project.WriteInteger(kWindow, "GRFWinHeight", height);
}

std::bitset<100> ReadReferenceFlags(const IniFile& project) {
  // A missing key reads as 100 '1' characters, so every reference shows; any character other than
  // '1' clears its flag.
  const std::string text = project.ReadString(kReferences, "RefList", std::string(100, '1'));
  std::bitset<100> flags;
  for (std::size_t i = 0; i < flags.size() && i < text.size(); ++i) flags[i] = text[i] == '1';
  return flags;
}

void WriteReferenceFlags(IniFile& project, const std::bitset<100>& flags) {
  std::string text(flags.size(), '0');
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i]) text[i] = '1';
  }
  project.WriteString(kReferences, "RefList", text);
}

}  // namespace varn
