#pragma once
// The older symbol table (".SBI", version 4) that the symbol dialog still
// loads. It keeps the form of the line-type library: 6-byte records {number,
// op, int16 a, int16 b}; a symbol is the run of records carrying its number,
// opened by its op 0 record. Ops 1 move, 2 line, 3 circle (radius a) and 4
// pixel are the drawing instructions of today's library; op 5 divides the
// size as it does for line types, c = c x 10 / a from c = 10, and a
// coordinate divided by c gives world units (a towards north, b towards east).

#include <optional>

#include "base/Binary.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

// None when the bytes are no such table (see DecodeLineTypes) or hold no
// symbol. Each symbol's extent is that of its points and circles;
// descriptions are "S" and the number.
std::optional<SymbolLibrary> DecodeOlderSymbolTable(ByteView bytes);

}  // namespace varn
