#pragma once
// The point-symbol library file (".SBI5"): two blocks, each a 12-byte header
// {int32 block id, int32 count, int32 byte size} and that many bytes; block
// 101 holds the 49-byte symbols, block 102 the 13-byte instructions.

#include <optional>

#include "base/Binary.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

inline constexpr std::int32_t kSymbolBlock = 101;
inline constexpr std::int32_t kInstructionBlock = 102;

// None when the bytes are no symbol library: a block missing, out of order,
// with a negative count, a byte size other than count records, or running
// past the end; a number that is not finite; a symbol whose instructions lie
// outside block 102. Bytes after block 102 are ignored.
std::optional<SymbolLibrary> DecodeSymbolLibrary(ByteView bytes);

Bytes EncodeSymbolLibrary(const SymbolLibrary& library);

}  // namespace varn
