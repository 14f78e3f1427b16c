#pragma once
// The family's settings files ("Varn56.ini", "Velka56.ini", a project's
// ".INI") are Windows private-profile files, and project INI files travel
// with their projects between Windows and Linux machines. So they are read
// and written here with the rules of the Windows profile functions rather
// than with a general INI library:
//
// - section and key names match without regard to ASCII letter case;
// - blanks around names and values are dropped; values are otherwise taken
//   as they stand, with no escapes and no quoting;
// - a line whose first non-blank character is ';' is a comment; a line that
//   is neither a section header nor "key=value" is ignored, as are keys
//   before the first section; when a section or a key appears twice, the
//   first one counts;
// - the file is code page 1254 with CR LF line ends (LF alone is accepted on
//   reading); text in memory is UTF-8.
//
// Writing keeps every line it does not change, byte for byte, so that a file
// edited by hand or by the family's programs keeps its order, its comments
// and the spelling of its names.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varn {

class IniFile {
 public:
  // A missing file reads as one without keys, as with the profile functions.
  // A file that exists but cannot be read throws std::runtime_error rather
  // than passing for empty, so that a later save cannot wipe it.
  static IniFile Load(const std::filesystem::path& path);
  // The content of a file, in code page 1254.
  static IniFile Parse(std::string_view cp1254);

  // The file content in code page 1254, each line ended by CR LF.
  std::string Serialize() const;
  // Writes a temporary file beside `path` and renames it over `path`, so a
  // failed save leaves the previous file as it was. False when it failed.
  bool Save(const std::filesystem::path& path) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // The leading decimal digits of the value with an optional sign; a value
  // that does not start with them gives `fallback`. Values beyond the 32-bit
  // range are held at its ends.
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  // The family stores booleans as "1" and "0". Also accepted: "true" and
  // "false" in any case, and any other whole number, non-zero being true.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  // An existing key keeps its place and spelling and takes the new value; a
  // new key goes after the last key of its section; a new section goes at the
  // end of the file.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  struct Line {
    enum class Kind { kOther, kSection, kEntry };
    Kind kind = Kind::kOther;
    std::string text;   // the line as it is written back
    std::string name;   // section or key name as spelt in the file
    std::string value;  // an entry's value
  };

  static Line Classify(std::string text);
  // Index of the section header, or of the key's line; lines_.size() when
  // there is none.
  std::size_t FindSection(std::string_view section) const;
  std::size_t FindEntry(std::size_t sectionLine, std::string_view key) const;
  const std::string* Find(std::string_view section, std::string_view key) const;

  std::vector<Line> lines_;
};

}  // namespace varn
