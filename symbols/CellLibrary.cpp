/*
 * Converts a cell library file, a stream of variable-length elements, into a SymbolLibrary of
 * symbols and drawing instructions. DecodeCellLibrary walks the elements by their length words and
 * hands each one to a Converter. A cell header opens a new symbol, and each later line, line
 * string, shape, curve, ellipse or arc appends instructions to the symbol opened last. Integers
 * are stored as middle-endian 32-bit values and reals as VAX doubles, decoded by the helpers at
 * the end. Any Damaged exception ends the decode with its message and no library.
 */
#include "symbols/CellLibrary.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string_view>

#include "base/TrimBlanks.h"

namespace varn {
namespace {

// Element types that carry something a symbol can draw.
enum CellElement : int {
  kCellHeader = 1,
  kLine = 3,
  kLineString = 4,
  kShape = 6,
  kCurve = 11,
  kEllipse = 15,
  kArc = 16,
};

constexpr std::size_t kElementPrefix = 4;  // header word and words to follow
constexpr std::uint16_t kEndOfFile = 0xFFFF;
// Stored coordinates are divided by this, so a stored 2500 becomes 2.5.
constexpr double kUnitsPerWorldUnit = 1000.0;
// Stored angles are divided by this to give degrees, so 9000000 is 25 degrees.
constexpr double kAngleUnitsPerDegree = 360000.0;
// A curve's first two and last two vertices only steer its end tangents.
constexpr std::size_t kCurveTangentVertices = 2;

// Offsets inside an element (bytes from its header word).
constexpr std::size_t kRangeAt = 4;
constexpr std::size_t kCellNameAt = 32;
constexpr std::size_t kCellDescriptionAt = 52;
constexpr int kCellDescriptionWords = 9;
// The header must reach past the last description word: 52 + 18 = 70 bytes.
constexpr std::size_t kCellHeaderSize = kCellDescriptionAt + 2 * kCellDescriptionWords;
// Line endpoints start here; line strings instead hold a vertex count here and their vertices from
// byte 38.
constexpr std::size_t kBodyAt = 36;
constexpr std::size_t kVertexCountAt = 36;
constexpr std::size_t kVerticesAt = 38;
constexpr std::size_t kRealSize = 8;
// Ellipses: two axes, then the 2D rotation or the 3D quaternion, then the
// centre as reals.
constexpr std::size_t kEllipsePrimaryAt = 36;
constexpr std::size_t kEllipseSecondaryAt = 44;
constexpr std::size_t kEllipseOriginAt2D = 56;
constexpr std::size_t kEllipseOriginAt3D = 68;
// Arcs: start angle and sweep, two axes, the rotation (2D) or quaternion (3D),
// the centre.
constexpr std::size_t kArcStartAt = 36;
constexpr std::size_t kArcSweepAt = 40;
constexpr std::size_t kArcPrimaryAt = 44;
constexpr std::size_t kArcTurnAt = 60;
constexpr std::size_t kArcOriginAt2D = 64;
constexpr std::size_t kArcOriginAt3D = 76;

// Thrown for any damage. The message starts with the byte offset, and DecodeCellLibrary passes it
// on as the problem.
class Damaged : public std::runtime_error {
 public:
  Damaged(std::size_t offset, std::string_view what)
      : std::runtime_error("bayt " + std::to_string(offset) + ": " + std::string(what)) {}
};

std::uint16_t Word(const std::uint8_t* p) {
  // Little-endian: bytes 34 12 give 0x1234.
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// One element as it lies in the file; every read is checked against its own
// length, which was checked against the file.
class Element {
 public:
  Element(ByteView bytes, std::size_t offset) : bytes_(bytes), offset_(offset) {}

  std::size_t Size() const { return bytes_.size(); }
  // The element type is the second byte of the header word.
  int Type() const { return bytes_[1]; }

  // The element must hold `size` bytes for its fixed part.
  void Need(std::size_t size, std::string_view kind) const {
    // Checks the fixed part once, up front, so a short element reports its own kind rather than a
    // generic error.
    if (size > bytes_.size()) throw Damaged(offset_, std::string(kind) + " öğesi kısa");
  }
  std::uint16_t U16(std::size_t at) const { return Word(At(at, 2)); }
  std::int32_t I32(std::size_t at) const { return MiddleEndianInt32(At(at, 4)); }
  // Ranges are stored with the sign bit flipped so that they sort unsigned.
  double Range(std::size_t at) const {
    const auto raw = static_cast<std::uint32_t>(I32(at));
    // Undoes the flipped sign bit: a stored 0x80000000 gives 0, and a stored 0 gives -2147483648.
    return static_cast<double>(raw) - 2147483648.0;
  }
  double Real(std::size_t at) const {
    const auto value = VaxDouble(At(at, 8));
    // When VaxDouble rejects the bytes, the error names the offset of the real itself, not just
    // that of the element.
    if (!value) throw Damaged(offset_ + at, "geçersiz gerçel sayı");
    return *value;
  }
  std::size_t Offset() const { return offset_; }

 private:
  const std::uint8_t* At(std::size_t at, std::size_t n) const {
    // Every read goes through here, so no read leaves the element's bytes.
    if (at + n > bytes_.size()) throw Damaged(offset_, "öğe kısa");
    return bytes_.data() + at;
  }

  ByteView bytes_;
  std::size_t offset_;
};

struct Point3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Turns elements into symbols in file order. Its state is the library being built and a count of
// the elements it could not use.
class Converter {
 public:
  explicit Converter(bool threeD) : threeD_(threeD) {}

  void Add(const Element& e) {
    switch (e.Type()) {
      case kCellHeader:
        Cell(e);
        return;
      case kLine:
      case kLineString:
      case kShape:
      case kCurve:
      case kEllipse:
      case kArc:
        // A drawable element before the first cell header has no symbol to go into, so it is
        // counted as skipped, like any other type.
        if (library_.symbols.empty()) break;
        Graphic(e);
        return;
      default:
        break;
    }
    ++skipped_;
  }

  int Skipped() const { return skipped_; }
  SymbolLibrary& Library() { return library_; }

 private:
  // A vertex is two or three 4-byte integers, depending on the file's 3D flag.
  std::size_t PointSize() const { return threeD_ ? 12 : 8; }

  void Cell(const Element& e) {
    e.Need(kCellHeaderSize, "hücre başlığı");
    // Capped so that the 1-based symbol number still fits in an int16.
    if (library_.symbols.size() >=
        static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
      throw Damaged(e.Offset(), "hücre sayısı çok büyük");
    }
    // A six-character name from two radix-50 words, then 27 description characters from nine
    // words.
    std::string name = Radix50Text(e.U16(kCellNameAt)) + Radix50Text(e.U16(kCellNameAt + 2));
    std::string description;
    for (int w = 0; w < kCellDescriptionWords; ++w) {
      description += Radix50Text(e.U16(kCellDescriptionAt + 2 * static_cast<std::size_t>(w)));
    }
    // Stored as "name;description", each part trimmed, then cut to the item's capacity.
    std::string text = std::string(TrimBlanks(name)) + ";" + std::string(TrimBlanks(description));
    if (text.size() > static_cast<std::size_t>(SymbolItem::kDescriptionCapacity)) {
      text.resize(SymbolItem::kDescriptionCapacity);
    }
    const std::size_t rangeStep = 4;
    // The range words sit 4 bytes apart, and the word at kRangeAt + 8 is not read. The low corner
    // is therefore taken from +0 and +4, and the high corner from +12 and +16.
    const double xLow = e.Range(kRangeAt);
    const double yLow = e.Range(kRangeAt + rangeStep);
    const double xHigh = e.Range(kRangeAt + 3 * rangeStep);
    const double yHigh = e.Range(kRangeAt + 4 * rangeStep);
    SymbolItem item;
    item.number = static_cast<std::int16_t>(library_.symbols.size() + 1);
    item.description = std::move(text);
    // A takes the y values and B the x values, the same swap that Emit makes.
    item.minA = Narrow(yLow / kUnitsPerWorldUnit, e);
    item.minB = Narrow(xLow / kUnitsPerWorldUnit, e);
    item.maxA = Narrow(yHigh / kUnitsPerWorldUnit, e);
    item.maxB = Narrow(xHigh / kUnitsPerWorldUnit, e);
    // Instructions are numbered from 1, and this symbol's instructions start at the next one to be
    // pushed.
    item.firstInstruction = static_cast<std::int32_t>(library_.instructions.size() + 1);
    item.lastInstruction = -1;
    library_.symbols.push_back(std::move(item));
  }

  void Graphic(const Element& e) {
    switch (e.Type()) {
      case kLine: {
        // Two endpoints follow the body offset: a move to the first, then a line to the second.
        e.Need(kBodyAt + 2 * PointSize(), "çizgi");
        Emit(kSymbolMove, Vertex(e, kBodyAt), e);
        Emit(kSymbolLine, Vertex(e, kBodyAt + PointSize()), e);
        return;
      }
      case kLineString:
      case kShape:
      case kCurve:
        Vertices(e);
        return;
      case kEllipse:
        Ellipse(e);
        return;
      case kArc:
        Arc(e);
        return;
      default:
        return;
    }
  }

  Point3 Vertex(const Element& e, std::size_t at) const {
    return {static_cast<double>(e.I32(at)), static_cast<double>(e.I32(at + 4)),
            threeD_ ? static_cast<double>(e.I32(at + 8)) : 0.0};
  }

  void Vertices(const Element& e) {
    e.Need(kVerticesAt, "çoklu çizgi");
    const std::size_t count = e.U16(kVertexCountAt);
    // Example: a 2D line string of 5 vertices needs 38 + 5 * 8 = 78 bytes.
    if (kVerticesAt + count * PointSize() > e.Size()) {
      throw Damaged(e.Offset(), "köşe sayısı öğeyi aşıyor");
    }
    std::size_t first = 0;
    std::size_t last = count;
    if (e.Type() == kCurve) {
      // A curve of 4 or fewer vertices has no drawn part; with 6 vertices, only vertices 2 and 3
      // are drawn.
      if (count <= 2 * kCurveTangentVertices) return;
      first = kCurveTangentVertices;
      last = count - kCurveTangentVertices;
    }
    for (std::size_t i = first; i < last; ++i) {
      // The first drawn vertex moves the pen, and each later one draws to it.
      Emit(i == first ? kSymbolMove : kSymbolLine, Vertex(e, kVerticesAt + i * PointSize()), e);
    }
  }

  // Centres are two or three 8-byte reals.
  std::size_t OriginSize() const { return (threeD_ ? 3 : 2) * kRealSize; }

  Point3 Origin(const Element& e, std::size_t at) const {
    return {e.Real(at), e.Real(at + kRealSize), threeD_ ? e.Real(at + 2 * kRealSize) : 0.0};
  }

  void Ellipse(const Element& e) {
    const std::size_t originAt = threeD_ ? kEllipseOriginAt3D : kEllipseOriginAt2D;
    e.Need(originAt + OriginSize(), "elips");
    // A move to the centre, then a circle instruction carrying both axes and 0 in the third field.
    Emit(kSymbolMove, Origin(e, originAt), e);
    Push({kSymbolCircle, Narrow(e.Real(kEllipsePrimaryAt) / kUnitsPerWorldUnit, e),
          Narrow(e.Real(kEllipseSecondaryAt) / kUnitsPerWorldUnit, e), 0},
         e);
  }

  void Arc(const Element& e) {
    const std::size_t originAt = threeD_ ? kArcOriginAt3D : kArcOriginAt2D;
    e.Need(originAt + OriginSize(), "yay");
    const double start = e.I32(kArcStartAt);
    // The sweep keeps its sign apart from its size.
    const auto rawSweep = static_cast<std::uint32_t>(e.I32(kArcSweepAt));
    // Sign and magnitude: 0x80000000 | 9000000 gives -9000000, that is -25 degrees.
    const double sweepSize = static_cast<double>(rawSweep & 0x7FFFFFFFu);
    const double sweep = (rawSweep & 0x80000000u) != 0 ? -sweepSize : sweepSize;
    double rotation =
        threeD_ ? QuaternionRotation(e, kArcTurnAt) : e.I32(kArcTurnAt) / kAngleUnitsPerDegree;
    // One subtraction brings rotations above 180, up to 360, into -180..180.
    if (rotation > 180) rotation -= 360;
    const double toRadians = std::numbers::pi / 180.0;
    const double r = rotation * toRadians;
    const double s = start / kAngleUnitsPerDegree * toRadians;
    const double w = sweep / kAngleUnitsPerDegree * toRadians;
    const double quarter = std::numbers::pi / 2;
    // `from` always lies below `to`, because a negative sweep swaps its ends. Example with no
    // rotation, start 0 and a sweep of -90 degrees: from = 0 - 90 + 90 = 0 and to = 90 degrees, in
    // radians 0 and about 1.571.
    const double from = w >= 0 ? r + s + quarter : r + s + w + quarter;
    const double to = w >= 0 ? r + s + w + quarter : r + s + quarter;
    // A move to the centre, then an arc whose radius is the primary axis, running from `from` to
    // `to`.
    Emit(kSymbolMove, Origin(e, originAt), e);
    Push({kSymbolArc, Narrow(e.Real(kArcPrimaryAt) / kUnitsPerWorldUnit, e), Narrow(from, e),
          Narrow(to, e)},
         e);
  }

  // The turn about the vertical axis of a 3D element's orientation, the
  // quaternion (w, x, y, z) at `at`, in degrees.
  static double QuaternionRotation(const Element& e, std::size_t at) {
    const double w = e.I32(at);
    const double x = e.I32(at + 4);
    const double y = e.I32(at + 8);
    const double z = e.I32(at + 12);
    const double norm = w * w + x * x + y * y + z * z;
    // A zero quaternion has no turn.
    if (norm == 0) return 0;
    // Dividing by the squared norm lets an unnormalised quaternion give the same angle. Example: w
    // = z = 1 and x = y = 0 give norm 2, sine 1 and cosine 0, so 90 degrees.
    const double sine = 2 * (w * z + x * y) / norm;
    const double cosine = 1 - 2 * (y * y + z * z) / norm;
    return std::atan2(sine, cosine) * 180.0 / std::numbers::pi;
  }

  void Emit(SymbolOp op, Point3 p, const Element& e) {
    // Instructions hold y first, then x, then z, each divided by 1000.
    Push({op, Narrow(p.y / kUnitsPerWorldUnit, e), Narrow(p.x / kUnitsPerWorldUnit, e),
          Narrow(p.z / kUnitsPerWorldUnit, e)},
         e);
  }

  void Push(SymbolInstruction instruction, const Element& e) {
    // Capped at the int32 maximum, the type of the instruction numbers kept in SymbolItem.
    if (library_.instructions.size() >=
        static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      throw Damaged(e.Offset(), "çok fazla çizim");
    }
    library_.instructions.push_back(instruction);
    ++library_.symbols.back().lastInstruction;
  }

  static float Narrow(double value, const Element& e) {
    // Rejects NaN, infinities and values a float cannot hold, instead of letting the cast
    // overflow.
    if (!std::isfinite(value) || std::abs(value) > FLT_MAX) {
      throw Damaged(e.Offset(), "sayı sınır dışı");
    }
    return static_cast<float>(value);
  }

  bool threeD_;
  SymbolLibrary library_;
  int skipped_ = 0;
};

}  // namespace

std::string Radix50Text(std::uint16_t word) {
  // Radix-50: each word holds three base-40 digits, most significant first, so word 1 gives two
  // blanks and then A.
  static constexpr std::string_view kCharacters = " ABCDEFGHIJKLMNOPQRSTUVWXYZ$.%0123456789";
  constexpr unsigned kBase = 40;
  if (word >= kBase * kBase * kBase) return "???";
  std::string text(3, ' ');
  unsigned rest = word;
  for (int i = 2; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kCharacters[rest % kBase];
    rest /= kBase;
  }
  return text;
}

std::optional<double> VaxDouble(const std::uint8_t* p) {
  const std::uint16_t w0 = Word(p);
  // In word 0, the sign is bit 15, the exponent is bits 7 to 14, and the top seven fraction bits
  // are bits 0 to 6.
  const bool negative = (w0 & 0x8000u) != 0;
  const int exponent = (w0 >> 7) & 0xFF;
  if (exponent == 0) {
    // Exponent 0 with the sign set is rejected; with the sign clear it is zero, whatever the
    // fraction.
    if (negative) return std::nullopt;
    return 0.0;
  }
  // Seven fraction bits in the first word, sixteen in each of the others,
  // behind a hidden leading one: 0.1fff... times two to (exponent - 128).
  std::uint64_t fraction = w0 & 0x7Fu;
  for (int i = 1; i < 4; ++i) fraction = (fraction << 16) | Word(p + 2 * i);
  const std::uint64_t mantissa = fraction | (std::uint64_t{1} << 55);
  // Example: 1.0 is binary 0.1 times 2^1, so exponent 129 and fraction 0; the mantissa 2^55 scaled
  // by 2^(129 - 184) gives 1.
  const double value = std::ldexp(static_cast<double>(mantissa), exponent - 128 - 56);
  return negative ? -value : value;
}

std::int32_t MiddleEndianInt32(const std::uint8_t* p) {
  // The high word comes first and each word is little-endian: bytes 01 00 02 00 give 0x00010002 =
  // 65538.
  const std::uint32_t high = Word(p);
  const std::uint32_t low = Word(p + 2);
  return static_cast<std::int32_t>((high << 16) | low);
}

CellLibraryImport DecodeCellLibrary(ByteView bytes) {
  CellLibraryImport result;
  try {
    if (bytes.size() < kElementPrefix) throw Damaged(0, "hücre kütüphanesi değil");
    // The 3D flag is bit 7 of the file's first byte, and it holds for every element.
    Converter converter((bytes[0] & 0x80u) != 0);
    std::size_t offset = 0;
    while (offset < bytes.size()) {
      if (bytes.size() - offset < 2) throw Damaged(offset, "yarım öğe");
      // Reading stops at the end-of-file word, and bytes after it are ignored. Without that word,
      // the loop ends at the file's last byte.
      if (Word(bytes.data() + offset) == kEndOfFile) break;
      if (bytes.size() - offset < kElementPrefix) throw Damaged(offset, "yarım öğe");
      // The second word counts the 16-bit words after the 4-byte prefix, so a count of 10 makes a
      // 24-byte element.
      const std::size_t size = kElementPrefix + 2 * std::size_t{Word(bytes.data() + offset + 2)};
      // Checked before the subspan, so an element never reaches past the file.
      if (size > bytes.size() - offset) throw Damaged(offset, "öğe uzunluğu dosyayı aşıyor");
      converter.Add(Element(bytes.subspan(offset, size), offset));
      offset += size;
    }
    result.skippedElements = converter.Skipped();
    SymbolLibrary& library = converter.Library();
    // A file with cells but no drawing, or with no cells at all, is reported as a problem with no
    // library.
    if (library.symbols.empty() || library.instructions.empty()) {
      result.problem = "dosyada çizilecek hücre yok";
      return result;
    }
    result.library = std::move(library);
  } catch (const Damaged& damaged) {
    // Any damage drops the whole library, even symbols already decoded.
    result.problem = damaged.what();
    result.library.reset();
  }
  return result;
}

}  // namespace varn
