#include "triangulation/PointsFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/FileIo.h"
#include "base/TrimBlanks.h"
#include "triangulation/TriangulationError.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

// Coordinates beyond a million kilometres belong to no survey; refusing them
// keeps every later computation (grids, squared lengths) far from overflow.
constexpr double kLargestCoordinate = 1e9;
// A line quoted in a message is cut to this length, so that a binary file
// given by mistake does not fill the screen.
constexpr std::size_t kQuotedLength = 120;
// Notepad and some office programs start a text file with this mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReading = "Noktalar okunuyor";

using Fields = std::array<std::string_view, 4>;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDelimiter(char c) {
  return c == ',' || c == ';';
}

// Blanks separate fields, and so does one comma or semicolon with or without
// blanks around it. An empty field ("1,,2", a comma at either end) leaves a
// value out, so it makes the line invalid rather than being skipped.
std::optional<Fields> SplitFields(std::string_view line, std::size_t wanted) {
  Fields fields;
  std::size_t count = 0;
  bool afterDelimiter = false;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    if (IsDelimiter(line[i])) {
      if (count == 0 || afterDelimiter) return std::nullopt;
      afterDelimiter = true;
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && !IsDelimiter(line[i])) ++i;
    if (count == wanted) return std::nullopt;
    fields[count++] = line.substr(start, i - start);
    afterDelimiter = false;
  }
  if (count != wanted || afterDelimiter) return std::nullopt;
  return fields;
}

// What a line should hold, for the message about one that does not.
std::string Layout(ColumnOrder order) {
  std::string layout;
  for (const char field : ColumnOrderName(order)) {
    if (!layout.empty()) layout += ' ';
    if (field == 'N') {
      layout += "numara";
    } else {
      layout += field;
    }
  }
  return layout;
}

// A field read as a number the way ParseInteger and ParseReal read text (a
// point, no grouping, an optional plus sign), but without their trimming and
// character checks: a split field has no blanks, and the range test below
// refuses the "inf" and "nan" that from_chars would take. A million lines
// make the difference worth having.
template <class T>
std::optional<T> FieldNumber(std::string_view field) {
  if (field.size() > 1 && field.front() == '+' && field[1] != '+' && field[1] != '-') {
    field.remove_prefix(1);
  }
  T value{};
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

std::optional<double> Coordinate(std::string_view field) {
  const std::optional<double> value = FieldNumber<double>(field);
  if (!value || !(std::fabs(*value) < kLargestCoordinate)) return std::nullopt;
  return value;
}

// Why the line is not a point, or nothing when `point` now holds it.
// `number` is the number a file without numbers gives this point.
std::optional<std::string> ParsePoint(std::string_view line, ColumnOrder order, std::int64_t number,
                                      PointRecord& point) {
  const bool numbered = HasNumbers(order);
  const auto fields = SplitFields(line, numbered ? 4 : 3);
  if (!fields) return "beklenen: " + Layout(order);
  if (numbered) {
    const std::optional<std::int32_t> given = FieldNumber<std::int32_t>((*fields)[0]);
    if (!given) return "nokta numarası tam sayı değil";
    number = *given;
  }
  if (number < 1 || number > kLargestPointNumber) {
    return "nokta numarası 1 ile " + std::to_string(kLargestPointNumber) + " arasında olmalı";
  }
  const std::size_t first = numbered ? 1 : 0;
  const auto a = Coordinate((*fields)[first]);
  const auto b = Coordinate((*fields)[first + 1]);
  const auto z = Coordinate((*fields)[first + 2]);
  if (!a || !b || !z) return "koordinat sayı değil ya da çok büyük";
  point.number = static_cast<std::int32_t>(number);
  point.x = EastingFirst(order) ? *b : *a;
  point.y = EastingFirst(order) ? *a : *b;
  point.z = *z;
  return std::nullopt;
}

[[noreturn]] void RefuseLine(const fs::path& path, std::int32_t lineNumber, std::string_view line,
                             const std::string& reason) {
  std::string quoted(line.substr(0, kQuotedLength));
  if (line.size() > kQuotedLength) quoted += "...";
  throw TriangulationError(path.string() + ", satır " + std::to_string(lineNumber) +
                           " okunamadı (" + reason + "): " + quoted);
}

// Two points with one number would make the network's vertices ambiguous.
void RefuseRepeatedNumbers(const fs::path& path, const PointsFileContents& contents) {
  // Files are usually in ascending order already, and then nothing repeats.
  const auto notAscending = [](const PointRecord& a, const PointRecord& b) {
    return a.number >= b.number;
  };
  if (std::ranges::adjacent_find(contents.points, notAscending) == contents.points.end()) return;
  std::vector<std::pair<std::int32_t, std::int32_t>> numbers;  // number, line
  numbers.reserve(contents.points.size());
  for (std::size_t i = 0; i < contents.points.size(); ++i) {
    numbers.emplace_back(contents.points[i].number, contents.lines[i]);
  }
  std::ranges::sort(numbers);
  const auto same = [](const auto& a, const auto& b) { return a.first == b.first; };
  const auto repeated = std::ranges::adjacent_find(numbers, same);
  if (repeated == numbers.end()) return;
  throw TriangulationError(path.string() + ": " + std::to_string(repeated->first) +
                           " numaralı nokta iki kez var (satır " +
                           std::to_string(repeated->second) + " ve satır " +
                           std::to_string(std::next(repeated)->second) + ")");
}

// Reports the share of the file read in steps of a tenth.
class ReadingProgress {
 public:
  ReadingProgress(std::size_t size, Feedback* feedback)
      : size_(std::max<std::size_t>(size, 1)), feedback_(feedback) {}
  void At(std::size_t offset) {
    if (!feedback_) return;
    const int tenths = static_cast<int>(std::min<std::size_t>(offset * 10 / size_, 10));
    if (tenths <= reported_) return;
    reported_ = tenths;
    feedback_->ShowProgress(kReading, 10 * tenths);
  }

 private:
  std::size_t size_;
  Feedback* feedback_;
  int reported_ = -1;
};

Bytes ReadOrRefuse(const fs::path& path) {
  try {
    return ReadWholeFile(path);
  } catch (const std::runtime_error&) {
    throw TriangulationError(path.string() + " dosyası okunamadı.");
  }
}

}  // namespace

PointsFileContents ReadPointsFile(const fs::path& path, ColumnOrder order, std::int32_t firstNumber,
                                  Feedback* feedback) {
  const Bytes bytes = ReadOrRefuse(path);
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  // About 30 characters a line is typical; the guess saves most regrowth.
  PointsFileContents contents;
  contents.points.reserve(text.size() / 32);
  contents.lines.reserve(text.size() / 32);
  ReadingProgress progress(text.size(), feedback);
  progress.At(0);
  std::int32_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = TrimBlanks(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    PointRecord point;
    const std::int64_t nextNumber = std::int64_t{firstNumber} + std::ssize(contents.points);
    if (auto problem = ParsePoint(line, order, nextNumber, point)) {
      RefuseLine(path, lineNumber, line, *problem);
    }
    contents.points.push_back(point);
    contents.lines.push_back(lineNumber);
    progress.At(start);
  }
  RefuseRepeatedNumbers(path, contents);
  return contents;
}

}  // namespace varn
