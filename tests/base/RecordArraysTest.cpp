/*
 * Checks that AppendRecordArray, which decodes a run of fixed-size records from bytes onto the end
 * of a vector, gives the same records as DecodeRecord one at a time and refuses a run that is not
 * a whole number of records long.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/RecordArrays.h"

namespace varn {
namespace {

// Scalars only, a double at an odd offset: what the point and triangle
// tables hold.
struct Plain {
  static constexpr std::size_t kSize = 2 + 8 + 4;
  std::int16_t small = 0;
  double value = 0;
  std::int32_t number = 0;

  static void Fields(auto& r, auto& io) {
    io(r.small);
    io(r.value);
    io(r.number);
  }
  bool operator==(const Plain&) const = default;
};

TEST(RecordArrays, DecodesAsTheFieldByFieldReader) {
  const std::vector<Plain> written{{-2, 1.5, 7}, {32767, -0.0, -2147483647 - 1}, {0, 1e300, 42}};
  Bytes bytes;
  for (const Plain& p : written) AppendRecord(p, bytes);
  // The vector starts with one record, so the test shows old contents stay in front of the new
  // ones.
  std::vector<Plain> read{{1, 2, 3}};
  AppendRecordArray(ByteView(bytes), read);
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read.front(), (Plain{1, 2, 3}));
  for (std::size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(read[i + 1], DecodeRecord<Plain>(ByteView(bytes).subspan(i * Plain::kSize))) << i;
    EXPECT_EQ(read[i + 1], written[i]) << i;
  }
}

TEST(RecordArrays, RefusesAPartialRecord) {
  Bytes bytes;
  AppendRecord(Plain{1, 2, 3}, bytes);
  bytes.pop_back();
  std::vector<Plain> read;
  EXPECT_THROW(AppendRecordArray(ByteView(bytes), read), TruncatedRecord);
  // An empty view adds nothing; the vector is still empty here, so the call that threw added
  // nothing either.
  AppendRecordArray(ByteView(bytes).first(0), read);
  EXPECT_TRUE(read.empty());
}

}  // namespace
}  // namespace varn
