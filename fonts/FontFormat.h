#pragma once
// The ".fnt" font file: a 7-byte signature (a short string "GFnt00", any
// case), the 50-byte header, then 256 glyph records for codes 0 to 255.
// Little-endian, no padding.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/Binary.h"
#include "fonts/Font.h"

namespace varn {

inline constexpr std::size_t kFontSignatureSize = 7;

// True when the bytes start with the signature, its letters in any case.
bool HasFontSignature(ByteView bytes);

// False also when the file cannot be read or is shorter than the signature.
bool IsFontFile(const std::filesystem::path& path);

// None when the signature is wrong or the file ends before its last glyph
// record: a font that lacks glyphs would draw some characters as nothing
// without telling anyone, so a cut file is refused as a whole.
std::optional<TGCFont> DecodeFont(ByteView bytes);

// None when the file is missing, unreadable, or refused by DecodeFont.
std::optional<TGCFont> ReadFontFile(const std::filesystem::path& path);

// The file form, signature in the canonical spelling. Glyph metrics are
// written only when the header says every glyph carries its own.
Bytes EncodeFont(const TGCFont& font);

// What a directory scan needs to know of a font file without loading it.
struct FontIdentity {
  std::string name{};
  std::int16_t number = 0;
};

// Reads only the signature, the name and the number.
std::optional<FontIdentity> ReadFontIdentity(const std::filesystem::path& path);

}  // namespace varn
