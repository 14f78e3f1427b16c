/*
 * Reads and writes the layer file as text. Reading splits the bytes into lines, then parses each
 * line through a FieldReader that hands out blank-separated fields from the left in a fixed order.
 * It stops at the first BadField, keeping that line's 1-based number and reason beside the layers
 * read before it. Writing right-aligns each value to a column width and joins the values with
 * blanks and CRLF, in the same field order the reader expects.
 */
#include "projectfile/LayerFile.h"

#include <cmath>
#include <cstdint>

#include "base/Cp1254.h"
#include "base/FileIo.h"
#include "base/Numbers.h"

namespace varn {
namespace {

constexpr int kMaxLineType = 90;
// Layer numbers are 16-bit in the project file.
constexpr std::size_t kMaxLayers = INT16_MAX;

// One line's fields, read from the left as the family's programs read them.
class FieldReader {
 public:
  explicit FieldReader(std::string_view line) : line_(line) {}

  // The next blank-separated field; an empty view at the end of the line.
  std::string_view Field() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !IsBlank(line_[pos_])) ++pos_;
    return line_.substr(start, pos_ - start);
  }
  std::string_view Rest() const { return line_.substr(pos_); }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  std::string_view line_;
  std::size_t pos_ = 0;
};

struct BadField {
  std::string reason;
};

// Reads the next field as an integer within [lowest, highest]; a missing, non-integer or
// out-of-range field throws. Each reason starts with a blank because LayerFileErrorMessage appends
// it straight after "hata var !".
std::int32_t Integer(FieldReader& reader, std::string_view what, std::int64_t lowest,
                     std::int64_t highest) {
  const std::string_view field = reader.Field();
  if (field.empty()) throw BadField{" " + std::string(what) + " eksik."};
  const std::optional<std::int32_t> value = ParseInteger(field);
  if (!value) {
    throw BadField{" " + std::string(what) + " tamsayı değil: " + Cp1254ToUtf8(field)};
  }
  if (*value < lowest || *value > highest) {
    throw BadField{" " + std::string(what) + " " + std::to_string(lowest) + " ile " +
                   std::to_string(highest) + " arasında olmalı: " + std::string(field)};
  }
  return *value;
}

float Thickness(FieldReader& reader) {
  const std::string_view field = reader.Field();
  if (field.empty()) throw BadField{" Kalınlık eksik."};
  const std::optional<double> value = ParseReal(field);
  // The check is made after narrowing to float, so a finite double too large for float, such as
  // 1e40, becomes infinite and is rejected.
  if (!value || !std::isfinite(static_cast<float>(*value))) {
    throw BadField{" Kalınlık sayı değil: " + Cp1254ToUtf8(field)};
  }
  return static_cast<float>(*value);
}

// Leading blanks go, but never the last character; the name keeps at most
// its capacity.
std::string Name(std::string_view rest) {
  while (rest.size() > 1 && rest.front() == ' ') rest.remove_prefix(1);
  // The loop stops at one remaining character, so an all-blank rest such as "   " reduces to " ",
  // and this line turns that into an empty name.
  if (rest == " ") rest = {};
  return Cp1254ToUtf8(rest.substr(0, LayerRecord::kNameCapacity));
}

LayerRecord ReadLine(std::string_view line) {
  FieldReader reader(line);
  LayerRecord layer;
  // The fields must come in this order. Each cast keeps its value because Integer has already
  // bounded it to the target type's range.
  layer.number = static_cast<std::int16_t>(Integer(reader, "Tabaka no", INT16_MIN, INT16_MAX));
  layer.colour = Integer(reader, "Renk", INT32_MIN, INT32_MAX);
  layer.lineType = static_cast<std::int16_t>(Integer(reader, "Çizgi tipi", 0, kMaxLineType));
  layer.thickness = Thickness(reader);
  layer.plotFlag = static_cast<std::uint8_t>(Integer(reader, "Blastro", 0, 1));
  layer.extra = static_cast<std::int16_t>(Integer(reader, "Ek değer", INT16_MIN, INT16_MAX));
  // The name is everything after the extra value's field, so it may contain blanks; " Ana Yol"
  // reads as "Ana Yol".
  layer.name = Name(reader.Rest());
  return layer;
}

// Splits on LF and drops a CR before it, so Windows and Unix line ends both read. Trailing lines
// of blanks and tabs are dropped, but a blank line in the middle stays and fails in ReadLine as a
// missing "Tabaka no".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos) {
    lines.pop_back();
  }
  return lines;
}

// Right-aligns without cutting: Padded(-5, 3) gives " -5", while Padded(12345, 3) gives "12345"
// and pushes later columns right, which the blank-separated reader still accepts.
std::string Padded(std::int64_t value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

Bytes LayerFileBytes(const std::vector<LayerRecord>& layers) {
  std::string text;
  for (const LayerRecord& layer : layers) {
    text += Padded(layer.number, 6) + ' ' + Padded(layer.colour, 10) + ' ' +
            Padded(layer.lineType, 3) + ' ' + FormatFixed(layer.thickness, 2, 6) + ' ' +
            Padded(layer.plotFlag, 1) + ' ' + Padded(layer.extra, 3) + ' ' +
            Utf8ToCp1254(layer.name) + "\r\n";
  }
  return Bytes(text.begin(), text.end());
}

LayerFileContents ReadLayerFile(ByteView bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  LayerFileContents contents;
  const std::vector<std::string_view> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // At most kMaxLayers lines are read; the next line is reported as too many, and the layers
    // before it are kept.
    if (i >= kMaxLayers) {
      contents.error = LayerFileError{static_cast<int>(i + 1), " Tabaka sayısı çok fazla."};
      break;
    }
    try {
      contents.layers.push_back(ReadLine(lines[i]));
    } catch (const BadField& bad) {
      // The error line is 1-based, so a bad first line reports 1.
      contents.error = LayerFileError{static_cast<int>(i + 1), bad.reason};
      break;
    }
  }
  return contents;
}

std::string LayerFileErrorMessage(const std::filesystem::path& path, const LayerFileError& error) {
  return path.string() + " Dosyasının " + std::to_string(error.line) + ".satırında hata var !" +
         error.reason;
}

bool WriteLayerFile(const std::filesystem::path& path, const std::vector<LayerRecord>& layers) {
  return WriteFileAtomically(path, LayerFileBytes(layers));
}

}  // namespace varn
