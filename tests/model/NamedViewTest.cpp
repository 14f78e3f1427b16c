#include "model/NamedView.h"

#include <gtest/gtest.h>

#include "base/Binary.h"

namespace varn {
namespace {

// The layout byte for byte: the name in code page 1254 at 0, the four
// extents as little-endian doubles at 51, 59, 67 and 75.
TEST(NamedView, TheRecordLayout) {
  NamedViewRecord record;
  EncodeNamedView({"ŞEV", 500000.5, 4400000.25, 501000, -1}, record);
  NamedViewRecord expected;
  expected.bytes[0] = 3;
  expected.bytes[1] = 0xDE;  // Ş
  expected.bytes[2] = 'E';
  expected.bytes[3] = 'V';
  StoreLE<double>(expected.bytes.data() + 51, 500000.5);
  StoreLE<double>(expected.bytes.data() + 59, 4400000.25);
  StoreLE<double>(expected.bytes.data() + 67, 501000);
  StoreLE<double>(expected.bytes.data() + 75, -1);
  EXPECT_EQ(record.bytes, expected.bytes);
  EXPECT_EQ(DecodeNamedView(record), (NamedView{"ŞEV", 500000.5, 4400000.25, 501000, -1}));
}

// Bytes this program gives no meaning, and the rest of a shorter name, are
// what the file held before.
TEST(NamedView, EncodingKeepsTheBytesBehindTheExtents) {
  NamedViewRecord record;
  for (std::size_t i = 0; i < record.bytes.size(); ++i) record.bytes[i] = static_cast<std::uint8_t>(i);
  const NamedViewRecord before = record;
  EncodeNamedView(DecodeNamedView(record), record);
  for (std::size_t i = 83; i < record.bytes.size(); ++i) EXPECT_EQ(record.bytes[i], before.bytes[i]);
  // A name longer than its 50 places is cut.
  EncodeNamedView({std::string(60, 'A'), 0, 0, 0, 0}, record);
  EXPECT_EQ(DecodeNamedView(record).name, std::string(50, 'A'));
}

}  // namespace
}  // namespace varn
