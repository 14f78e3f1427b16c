#include <algorithm>

#include "base/Binary.h"
#include "base/Cp1254.h"

namespace varn {

void RecordReader::ShortString(std::string& utf8, int capacity) {
  const std::uint8_t* p = Take(static_cast<std::size_t>(capacity) + 1);
  // A length byte beyond the capacity comes from a damaged record; the
  // characters that exist are all that can be trusted.
  const int length = std::min<int>(p[0], capacity);
  utf8 = Cp1254ToUtf8(std::string_view(reinterpret_cast<const char*>(p + 1), length));
}

void RecordWriter::ShortString(const std::string& utf8, int capacity) {
  std::string bytes = Utf8ToCp1254(utf8);
  if (bytes.size() > static_cast<std::size_t>(capacity)) bytes.resize(capacity);
  std::uint8_t* p = Grow(static_cast<std::size_t>(capacity) + 1);
  p[0] = static_cast<std::uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), p + 1);
}

}  // namespace varn
