#include "contours/ContourFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

std::vector<ContourItem> Items(int record, int count) {
  std::vector<ContourItem> items;
  for (int i = 0; i < count; ++i) {
    items.push_back({static_cast<std::uint8_t>(1 + i % 3), record + i * 0.25, -record - i * 0.5});
  }
  return items;
}

void Expect(Bytes& bytes, std::span<const ContourItem> items) {
  const auto count = static_cast<std::int32_t>(items.size());
  AppendRecord(ContourRecordHeader{1, count, count * static_cast<std::int32_t>(ContourItem::kSize)},
               bytes);
  for (const ContourItem& item : items) AppendRecord(item, bytes);
}

// The writer gathers records into blocks before the file gets them: records
// that fill several blocks, one larger than any block and an empty one come
// out as the record encoder lays them, in order, and only on Commit.
TEST(ContourFileWriter, RecordsComeOutWholeAndInOrderHoweverTheyFallIntoBlocks) {
  ScratchFolder folder;
  const std::filesystem::path file = folder / "arazi.MUN5";
  Bytes expected;
  Expect(expected, std::vector<ContourItem>{{ContourItem::ParamsInterval, 0.5, 4},
                                            {ContourItem::ParamsMethod, 3, 2.5}});
  std::vector<std::vector<ContourItem>> records;
  for (int r = 0; r < 900; ++r) records.push_back(Items(r, 1 + r % 40));
  records.push_back(Items(900, 6000));  // about 100 kB, larger than a block
  records.push_back({});
  for (int r = 902; r < 1200; ++r) records.push_back(Items(r, 7));
  {
    ContourFileWriter writer(file, {0.5, 4, 3, 2.5});
    for (const auto& record : records) {
      writer.WriteRecord(record);
      Expect(expected, record);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    writer.Commit();
  }
  EXPECT_EQ(ReadWholeFile(file), expected);
  EXPECT_FALSE(std::filesystem::exists(TemporaryFileOf(file)));
}

}  // namespace
}  // namespace varn
