/*
 * Reads and writes a text record: the shared fixed fields, an int16 length, then that many CP1254
 * bytes, held as UTF-8 in memory.
 */
#include "model/TextRecord.h"

#include <string_view>

#include "base/Cp1254.h"
#include "model/DamagedRecord.h"

namespace varn {

TextRecord TextRecord::Read(RecordReader& reader) {
  TextRecord text;
  FixedFields(text, reader);
  std::int16_t length = 0;
  reader(length);
  // A length of -1 or 300, say, throws before any characters are read.
  if (length < 0 || static_cast<std::size_t>(length) > kMaxLength) {
    throw DamagedRecord("text length " + std::to_string(length));
  }
  Bytes characters;
  reader.Raw(characters, static_cast<std::size_t>(length));
  text.text = Cp1254ToUtf8(
      std::string_view(reinterpret_cast<const char*>(characters.data()), characters.size()));
  return text;
}

void TextRecord::Write(RecordWriter& writer) const {
  std::string characters = Utf8ToCp1254(text);
  // The cut counts encoded bytes, one per character, so the int16 written stays within 0..255.
  if (characters.size() > kMaxLength) characters.resize(kMaxLength);
  FixedFields(*this, writer);
  writer(static_cast<std::int16_t>(characters.size()));
  writer.Raw(Bytes(characters.begin(), characters.end()), characters.size());
}

}  // namespace varn
