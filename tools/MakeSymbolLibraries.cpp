// varn-make-symbols: makes the line-type library (".SBI") and the
// point-symbol library (".SBI5") from a readable text source, one
// instruction a line. The source's own comments describe its language.
//
//   varn-make-symbols SOURCE.txt OUT.SBI OUT.SBI5
//
// The committed libraries were made with
//   varn-make-symbols tools/symbols.txt data/VELKA.SBI data/VELKA.SBI5
//
// The output depends on nothing but the source file.

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Cp1254.h"
#include "base/FileIo.h"
#include "base/Numbers.h"
#include "base/TrimBlanks.h"
#include "symbols/LineTypeLibrary.h"
#include "symbols/SymbolLibraryFormat.h"

namespace varn {
namespace {

// The only exception type the tool reports on: Numbers, Whole, LeadingNumber and both sources
// throw it, ReadSource adds the line number to it, and main prints it and exits with 1.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One source line split into its keyword and the rest.
struct Statement {
  std::string keyword;
  std::string rest;
};

Statement Split(std::string_view line) {
  line = TrimBlanks(line.substr(0, line.find('#')));
  const auto space = line.find_first_of(" \t");
  if (space == std::string_view::npos) return {std::string(line), ""};
  return {std::string(line.substr(0, space)), std::string(TrimBlanks(line.substr(space)))};
}

// Every blank-separated word must parse as a real, and the count must match exactly. For example
// "circle 5 6" throws, because a circle takes one number.
std::vector<double> Numbers(const std::string& rest, std::size_t count) {
  std::istringstream words(rest);
  std::vector<double> numbers;
  std::string word;
  while (words >> word) {
    const auto value = ParseReal(word);
    if (!value) throw SourceError("sayı değil: " + word);
    numbers.push_back(*value);
  }
  if (numbers.size() != count) {
    throw SourceError(std::to_string(count) + " sayı beklenirdi: " + rest);
  }
  return numbers;
}

// Only whole values in the int16 range pass: 2.5 or 40000 throws, while -32768 passes.
std::int16_t Whole(double value) {
  if (value != std::trunc(value) || value < -32768 || value > 32767) {
    throw SourceError("tam sayı değil: " + FormatShortest(value));
  }
  return static_cast<std::int16_t>(value);
}

// The number that starts a linetype or symbol line; the rest is its name.
int LeadingNumber(const std::string& rest, std::string& name) {
  const auto space = rest.find_first_of(" \t");
  const auto number = ParseInteger(rest.substr(0, space));
  if (!number) throw SourceError("numara bekleniyordu: " + rest);
  // With no blank, the whole rest was parsed as the number and the name stays empty. For example
  // "3 Ağaç" gives 3 and "Ağaç".
  name = space == std::string::npos ? "" : std::string(TrimBlanks(rest.substr(space)));
  return *number;
}

// Collects line-type records in source order, each tagged with the number given to the latest
// Begin. ReadSource calls Add only after a Begin.
class LineTypeSource {
 public:
  void Begin(int number) {
    if (number < 1 || number > kLineTypeCount) {
      throw SourceError("hat tipi 1 ile 90 arasında olmalı: " + std::to_string(number));
    }
    number_ = number;
  }
  // Returns false for a keyword it does not know, so that ReadSource reports the line. A circle's
  // second operand is stored as 0.
  bool Add(const Statement& s) {
    if (s.keyword == "start") return Put(kPatternStart, Numbers(s.rest, 2));
    if (s.keyword == "scale") return Put(kPatternScale, Numbers(s.rest, 2));
    if (s.keyword == "move") return Put(kPatternMove, Numbers(s.rest, 2));
    if (s.keyword == "line") return Put(kPatternLine, Numbers(s.rest, 2));
    if (s.keyword == "pixel") return Put(kPatternPixel, Numbers(s.rest, 2));
    if (s.keyword == "circle") return Put(kPatternCircle, {Numbers(s.rest, 1)[0], 0});
    return false;
  }
  const std::vector<LineTypeRecord>& Records() const { return records_; }

 private:
  bool Put(LineTypeOp op, const std::vector<double>& ab) {
    const bool starts = records_.empty() || records_.back().number != number_;
    if (starts != (op == kPatternStart)) {
      throw SourceError("bir hat tipi tek bir start satırıyla başlar");
    }
    records_.push_back({static_cast<std::uint8_t>(number_), op, Whole(ab[0]), Whole(ab[1])});
    return true;
  }

  int number_ = 0;
  std::vector<LineTypeRecord> records_;
};

// Worked example: 0° gives π/2 and 90° gives π, returned as a float.
float Radians(double degrees) {
  // Libraries measure arc angles a quarter turn on from east: a quarter
  // turn points east, half a turn north.
  return static_cast<float>((degrees + 90) * (std::numbers::pi / 180));
}

// Builds one flat instruction list shared by all symbols. Each symbol records its 1-based
// firstInstruction, a lastInstruction that Put counts up, and a bounding box that Widen grows.
// current_ keeps the last point, around which circles and arcs are bounded.
class SymbolSource {
 public:
  // Numbers must run 1, 2, 3… with no gap. The description limit is counted in code page 1254
  // bytes, not in UTF-8 bytes.
  void Begin(int number, const std::string& description) {
    if (number != static_cast<int>(library_.symbols.size()) + 1) {
      throw SourceError("semboller 1'den sırayla numaralanır: " + std::to_string(number));
    }
    if (Utf8ToCp1254(description).size() > SymbolItem::kDescriptionCapacity) {
      throw SourceError("açıklama 20 karakteri geçiyor: " + description);
    }
    SymbolItem item;
    item.number = static_cast<std::int16_t>(number);
    item.description = description;
    item.firstInstruction = static_cast<std::int32_t>(library_.instructions.size()) + 1;
    library_.symbols.push_back(item);
  }
  bool Add(const Statement& s) {
    if (s.keyword == "move") return Point(kSymbolMove, Numbers(s.rest, 2));
    if (s.keyword == "line") return Point(kSymbolLine, Numbers(s.rest, 2));
    if (s.keyword == "pixel") return Point(kSymbolPixel, Numbers(s.rest, 2));
    if (s.keyword == "circle") return Round(kSymbolCircle, Numbers(s.rest, 1)[0], 0, 0);
    if (s.keyword == "arc") {
      const auto n = Numbers(s.rest, 3);
      return Round(kSymbolArc, n[0], Radians(n[1]), Radians(n[2]));
    }
    return false;
  }
  const SymbolLibrary& Library() const { return library_; }

 private:
  // Sets the current point, widens the box by that single point, and stores it as A and B with a
  // zero third operand.
  bool Point(SymbolOp op, const std::vector<double>& ab) {
    current_ = {static_cast<float>(ab[0]), static_cast<float>(ab[1])};
    Widen(current_[0], current_[0], current_[1], current_[1]);
    return Put({op, current_[0], current_[1], 0});
  }
  // The box grows by the whole square around the current point, even for an arc. For example,
  // centre (2,3) and r 1 give A 1..3 and B 2..4. Only the radius and the two angles are stored.
  bool Round(SymbolOp op, double radius, float from, float to) {
    const auto r = static_cast<float>(radius);
    Widen(current_[0] - r, current_[0] + r, current_[1] - r, current_[1] + r);
    return Put({op, r, from, to});
  }
  // Must run after Widen, because Widen takes a negative lastInstruction to mean the symbol has no
  // instruction yet.
  bool Put(const SymbolInstruction& instruction) {
    library_.instructions.push_back(instruction);
    ++library_.symbols.back().lastInstruction;
    return true;
  }
  // The first instruction of a symbol sets the box outright; later ones can only extend it.
  void Widen(float lowA, float highA, float lowB, float highB) {
    SymbolItem& item = library_.symbols.back();
    const bool first = item.lastInstruction < 0;
    item.minA = first ? lowA : std::min(item.minA, lowA);
    item.maxA = first ? highA : std::max(item.maxA, highA);
    item.minB = first ? lowB : std::min(item.minB, lowB);
    item.maxB = first ? highB : std::max(item.maxB, highB);
  }

  SymbolLibrary library_;
  std::array<float, 2> current_{};
};

struct Libraries {
  LineTypeSource lineTypes;
  SymbolSource symbols;
};

enum class Section { None, LineType, Symbol };

// ReadSource sends only "linetype" or "symbol" here. The name is kept only for symbols.
Section Begin(const Statement& s, Libraries& out) {
  std::string name;
  const int number = LeadingNumber(s.rest, name);
  if (s.keyword == "linetype") {
    out.lineTypes.Begin(number);
    return Section::LineType;
  }
  out.symbols.Begin(number, name);
  return Section::Symbol;
}

// The section last opened decides which Add sees a statement. A statement before any header, or
// one the open section rejects, is an error. Line numbers count every line from 1, blank lines
// included.
void ReadSource(std::istream& in, Libraries& out) {
  Section section = Section::None;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    try {
      const Statement s = Split(line);
      if (s.keyword.empty()) continue;
      if (s.keyword == "linetype" || s.keyword == "symbol") {
        // The && short-circuits, so only the open section's Add is tried.
        section = Begin(s, out);
      } else if (!(section == Section::LineType && out.lineTypes.Add(s)) &&
                 !(section == Section::Symbol && out.symbols.Add(s))) {
        throw SourceError("bilinmeyen satır: " + s.keyword);
      }
    } catch (const SourceError& e) {
      throw SourceError("satır " + std::to_string(number) + ": " + e.what());
    }
  }
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  // A wrong argument count exits with 2; every other failure exits with 1.
  if (argc != 4) {
    std::cerr << "kullanım: varn-make-symbols KAYNAK.txt ÇIKTI.SBI ÇIKTI.SBI5\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "okunamadı: " << argv[1] << "\n";
    return 1;
  }
  varn::Libraries libraries;
  try {
    varn::ReadSource(in, libraries);
  } catch (const varn::SourceError& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  // Both libraries are encoded in full before anything is written.
  const varn::Bytes lineTypes =
      varn::EncodeLineTypes(varn::LineTypeLibrary(libraries.lineTypes.Records()));
  const varn::Bytes symbols = varn::EncodeSymbolLibrary(libraries.symbols.Library());
  // What the program would refuse to load is not written.
  if (!varn::DecodeLineTypes(lineTypes) || !varn::DecodeSymbolLibrary(symbols)) {
    std::cerr << argv[1] << ": program bu kütüphaneleri okuyamaz\n";
    return 1;
  }
  // The .SBI is written first; if that write fails, || skips the .SBI5.
  if (!varn::WriteFileAtomically(argv[2], lineTypes) ||
      !varn::WriteFileAtomically(argv[3], symbols)) {
    std::cerr << "yazılamadı\n";
    return 1;
  }
  return 0;
}
