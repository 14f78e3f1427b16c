/*
 * Keeps a profile file as a list of lines, each classified once as a section header, a key=value
 * entry or anything else, with its original text kept for writing back. Lookups walk that list:
 * FindSection takes the first header of a name, and FindEntry scans forward from it and stops at
 * the next header. Writes replace or insert single lines through Classify, so every other line,
 * and what Serialize writes for it, stays as it was read.
 */
#include "base/IniFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "base/AsciiCase.h"
#include "base/Cp1254.h"
#include "base/FileIo.h"
#include "base/TrimBlanks.h"

namespace varn {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return EqualIgnoringAsciiCase(a, b);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Leading digits with an optional sign, held at the ends of the 32-bit range.
std::optional<int> LeadingInteger(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || !IsDigit(s.front())) return std::nullopt;
  constexpr std::int64_t kMagnitudeLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; !s.empty() && IsDigit(s.front()); s.remove_prefix(1)) {
    magnitude = std::min(magnitude * 10 + (s.front() - '0'), kMagnitudeLimit);
  }
  if (negative) return static_cast<int>(-magnitude);
  return static_cast<int>(std::min<std::int64_t>(magnitude, std::numeric_limits<int>::max()));
}

}  // namespace

IniFile IniFile::Load(const std::filesystem::path& path) {
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return IniFile{};
  const Bytes bytes = ReadWholeFile(path);
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

IniFile IniFile::Parse(std::string_view cp1254) {
  IniFile ini;
  const std::string text = Cp1254ToUtf8(cp1254);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // Text after the last LF forms a final line, but a trailing LF adds no empty line. So "a\r\n"
    // is one line and Serialize writes it back unchanged, while a file without a last line end
    // gains one on saving.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    ini.lines_.push_back(Classify(std::string(line)));
  }
  return ini;
}

IniFile::Line IniFile::Classify(std::string text) {
  Line line;
  const std::string_view content = TrimBlanks(text);
  if (content.empty() || content.front() == ';') {
    line.text = std::move(text);
    return line;
  }
  // A '[' without ']' leaves the line as kOther. Text after ']' is ignored, and "[]" is a section
  // with an empty name.
  if (content.front() == '[') {
    const std::size_t close = content.find(']');
    if (close != std::string_view::npos) {
      line.kind = Line::Kind::kSection;
      line.name = TrimBlanks(content.substr(1, close - 1));
    }
  } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
    const std::string_view key = TrimBlanks(content.substr(0, equals));
    // An empty key, as in "=5", leaves the line as kOther.
    if (!key.empty()) {
      line.kind = Line::Kind::kEntry;
      line.name = key;
      line.value = TrimBlanks(content.substr(equals + 1));
    }
  }
  // Name and value are copied from views into `text`, so `text` may be moved only after them.
  line.text = std::move(text);
  return line;
}

std::string IniFile::Serialize() const {
  std::string text;
  for (const Line& line : lines_) {
    text += line.text;
    text += "\r\n";
  }
  return Utf8ToCp1254(text);
}

bool IniFile::Save(const std::filesystem::path& path) const {
  const std::string bytes = Serialize();
  return WriteFileAtomically(
      path, ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::size_t IniFile::FindSection(std::string_view section) const {
  const std::string_view wanted = TrimBlanks(section);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::Kind::kSection && SameName(lines_[i].name, wanted)) return i;
  }
  return lines_.size();
}

std::size_t IniFile::FindEntry(std::size_t sectionLine, std::string_view key) const {
  const std::string_view wanted = TrimBlanks(key);
  // Starts after the header, so keys above the first section are never found. Stopping at the next
  // header keeps the keys of a repeated section out of reach.
  for (std::size_t i = sectionLine + 1; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::Kind::kSection) break;
    if (lines_[i].kind == Line::Kind::kEntry && SameName(lines_[i].name, wanted)) return i;
  }
  return lines_.size();
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
  const std::size_t sectionLine = FindSection(section);
  if (sectionLine == lines_.size()) return nullptr;
  const std::size_t entryLine = FindEntry(sectionLine, key);
  if (entryLine == lines_.size()) return nullptr;
  return &lines_[entryLine].value;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  const std::string* value = Find(section, key);
  return value ? *value : std::string(fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const std::string* value = Find(section, key);
  if (!value) return fallback;
  return LeadingInteger(*value).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  const std::string* value = Find(section, key);
  if (!value) return fallback;
  if (SameName(*value, "true")) return true;
  if (SameName(*value, "false")) return false;
  const std::optional<int> number = LeadingInteger(*value);
  // So "yes" gives the fallback, while "1abc" reads as true.
  return number ? *number != 0 : fallback;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string sectionName(TrimBlanks(section));
  const std::string keyName(TrimBlanks(key));
  const std::size_t sectionLine = FindSection(sectionName);
  // The appended header's index equals the old lines_.size(), so sectionLine, which held the
  // not-found mark, now names the new header.
  if (sectionLine == lines_.size()) {
    lines_.push_back(Classify("[" + sectionName + "]"));
  }
  const std::size_t entryLine = FindEntry(sectionLine, keyName);
  if (entryLine != lines_.size()) {
    Line& entry = lines_[entryLine];
    // The line is rebuilt from the name as spelt in the file, so any blanks or other layout it had
    // are lost.
    entry = Classify(entry.name + "=" + std::string(value));
    return;
  }
  // The new key goes after the section's last entry, or right after its header when the section
  // has none. Blank and comment lines after the last entry stay below the new key.
  std::size_t insertAt = sectionLine + 1;
  for (std::size_t i = sectionLine + 1; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::Kind::kSection) break;
    if (lines_[i].kind == Line::Kind::kEntry) insertAt = i + 1;
  }
  // The line's text keeps any blanks around the value, but its value field is trimmed, as on
  // reading.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                Classify(keyName + "=" + std::string(value)));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace varn
