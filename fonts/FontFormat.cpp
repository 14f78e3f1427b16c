/*
 * Reads and writes the vector font file form. DecodeFont checks the signature, reads the header
 * record, then the 256 glyph records in code order through ReadGlyph, whose record layout depends
 * on the header's hasGlyphMetrics flag. EncodeFont writes the same fields in the same order, so a
 * decoded font encodes back to that layout. A TruncatedRecord anywhere while reading gives no font
 * rather than a partial one. ReadFontIdentity reads only a short file prefix, so a directory scan
 * never loads whole files.
 */
#include "fonts/FontFormat.h"

#include <array>
#include <stdexcept>

#include "base/AsciiCase.h"
#include "base/FileIo.h"

namespace varn {
namespace {

constexpr std::array<char, kFontSignatureSize> kSignature = {6, 'G', 'F', 'n', 't', '0', '0'};

Glyph ReadGlyph(RecordReader& reader, const FontHeader& header) {
  Glyph glyph;
  reader(glyph.word0);
  // Only the value 1 means per-glyph metrics; any other value takes the header defaults.
  // EncodeFont tests the same value, so the two stay in step.
  if (header.hasGlyphMetrics == 1) {
    reader(glyph.advance);
    reader(glyph.metric2);
    reader(glyph.metric3);
  } else {
    glyph.advance = header.defaultAdvance;
    glyph.metric2 = header.defaultMetric2;
    glyph.metric3 = header.defaultMetric3;
  }
  std::int16_t count = 0;
  reader(count);
  // A negative count cannot be honoured any more than a cut record can.
  if (count < 0) throw TruncatedRecord();
  // A count of 0 gives a glyph with no strokes; at most 32767 segments fit the int16 count.
  glyph.segments.resize(static_cast<std::size_t>(count));
  for (GlyphSegment& s : glyph.segments) {
    reader(s.x1);
    reader(s.y1);
    reader(s.x2);
    reader(s.y2);
  }
  return glyph;
}

}  // namespace

bool HasFontSignature(ByteView bytes) {
  if (bytes.size() < kFontSignatureSize) return false;
  for (std::size_t i = 0; i < kFontSignatureSize; ++i) {
    // Both sides are lowered, so the letters of the signature match in any case.
    if (AsciiLower(static_cast<char>(bytes[i])) != AsciiLower(kSignature[i])) return false;
  }
  return true;
}

bool IsFontFile(const std::filesystem::path& path) {
  return HasFontSignature(ReadFilePrefix(path, kFontSignatureSize));
}

std::optional<TGCFont> DecodeFont(ByteView bytes) {
  if (!HasFontSignature(bytes)) return std::nullopt;
  try {
    // The header record starts right after the signature.
    RecordReader reader(bytes.subspan(kFontSignatureSize));
    TGCFont font;
    font.header = ReadRecord<FontHeader>(reader);
    // All 256 glyph records must be present; bytes left over after the last one are not checked.
    for (Glyph& glyph : font.glyphs) glyph = ReadGlyph(reader, font.header);
    return font;
  } catch (const TruncatedRecord&) {
    return std::nullopt;
  }
}

Bytes EncodeFont(const TGCFont& font) {
  // The canonical signature is written whatever spelling the font was read from.
  Bytes out(kSignature.begin(), kSignature.end());
  AppendRecord(font.header, out);
  RecordWriter writer(out);
  for (const Glyph& glyph : font.glyphs) {
    writer(glyph.word0);
    if (font.header.hasGlyphMetrics == 1) {
      writer(glyph.advance);
      writer(glyph.metric2);
      writer(glyph.metric3);
    }
    // Written as the int16 that ReadGlyph reads back.
    writer(static_cast<std::int16_t>(glyph.segments.size()));
    for (const GlyphSegment& s : glyph.segments) {
      writer(s.x1);
      writer(s.y1);
      writer(s.x2);
      writer(s.y2);
    }
  }
  return out;
}

std::optional<TGCFont> ReadFontFile(const std::filesystem::path& path) {
  // Testing the prefix first avoids reading a whole file that is no font.
  if (!IsFontFile(path)) return std::nullopt;
  try {
    return DecodeFont(ReadWholeFile(path));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::optional<FontIdentity> ReadFontIdentity(const std::filesystem::path& path) {
  constexpr int kNameCapacity = FontHeader::kNameCapacity;
  // The prefix covers the signature, the name's 21 characters plus one more byte, and the two
  // bytes of the int16 number.
  const Bytes bytes = ReadFilePrefix(path, kFontSignatureSize + kNameCapacity + 1 + 2);
  if (!HasFontSignature(bytes)) return std::nullopt;
  try {
    RecordReader reader(ByteView(bytes).subspan(kFontSignatureSize));
    FontIdentity identity;
    reader.ShortString(identity.name, kNameCapacity);
    reader(identity.number);
    return identity;
  } catch (const TruncatedRecord&) {
    return std::nullopt;
  }
}

}  // namespace varn
