#pragma once
// Cell libraries of the older CAD design-file family (".cel") turned into a
// point-symbol library: every cell becomes a symbol, its lines, line
// strings, shapes, curves, ellipses and arcs become the symbol's
// instructions. Nothing of the bytes is trusted: every length and count is
// checked against the element and the file before it is used.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Binary.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

struct CellLibraryImport {
  // Empty when the file could not be read; the library in memory stays.
  std::optional<SymbolLibrary> library{};
  // Why not, in the program's words (Turkish), with the byte offset.
  std::string problem{};
  // Elements of kinds that hold nothing a symbol can draw (texts, nested
  // cells, the library's own header ...), and elements before the first cell.
  int skippedElements = 0;
};

CellLibraryImport DecodeCellLibrary(ByteView bytes);

// The design file's encodings, exposed for the tests.
// Three characters per 16-bit word.
std::string Radix50Text(std::uint16_t word);
// A VAX D-floating double from its 8 bytes as they lie in the file; none for
// the reserved operand (sign set, exponent 0).
std::optional<double> VaxDouble(const std::uint8_t* p);
// A 32-bit integer stored high 16-bit word first, each word little-endian.
std::int32_t MiddleEndianInt32(const std::uint8_t* p);

}  // namespace varn
