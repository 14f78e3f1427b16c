// An INI file: parsed, written back, read again, and made into the display
// settings of an imported older project.

#include <cstdlib>
#include <string>
#include <string_view>

#include "base/IniFile.h"
#include "fuzz/FuzzHarness.h"
#include "model/LegacySettings.h"

namespace {

// Every "[section]" and "key=" of the text, as a reader would ask for them.
void ReadEveryKey(const varn::IniFile& ini, std::string_view text) {
  std::string section;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.front() == '[') {
      section = std::string(line.substr(1, line.find(']') - 1));
    } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
      const std::string_view key = line.substr(0, equals);
      ini.ReadString(section, key, "");
      ini.ReadInteger(section, key, 0);
      ini.ReadBool(section, key, false);
    }
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  varn::IniFile ini = varn::IniFile::Parse(text);
  ReadEveryKey(ini, text);
  // What is written back must read as it was read.
  const std::string written = ini.Serialize();
  if (varn::IniFile::Parse(written).Serialize() != written) std::abort();
  ini.WriteString("Fuzz", "Anahtar", "değer");
  ini.WriteInteger("Fuzz", "Sayı", -7);
  ini.Serialize();
  varn::ImportLegacySettings(ini, std::nullopt);
  return 0;
}
