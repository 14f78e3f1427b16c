/*
 * Checks the journal that TriangleFile keeps once KeepJournal is called. If the file object is
 * dropped without CommitEdit, the edited file and a journal beside it remain.
 * RollBackUnfinishedEdit then restores the old bytes and deletes the journal. After CommitEdit the
 * edit stays, no journal is left, and rollback changes nothing.
 */
#include "terrain/TriangleFileJournal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/FileIo.h"
#include "terrain/TriangleFile.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

Bytes Records(std::initializer_list<TriangleRecord> records) {
  Bytes bytes;
  for (const TriangleRecord& r : records) AppendRecord(r, bytes);
  return bytes;
}

const TriangleRecord kFirst{1, {10, 20, 30}, {-1, -1, 2}};
const TriangleRecord kSecond{2, {10, 30, 40}, {1, -1, -1}};

// An edit that overwrites record 1 twice, record 2 once and appends record 3.
void Edit(TriangleFile& file) {
  // Write takes a zero-based record index: 0 is triangle 1, and index 2, one past the end, appends
  // a third record.
  file.Write(0, {1, {10, 20, 50}, {-1, 3, 2}});
  // A second write to record 1, so rollback must still give the bytes from before the first one.
  file.Write(0, {1, {10, 20, 50}, {-1, 3, -1}});
  file.Write(1, {2, {10, 30, 40}, {3, -1, -1}});
  file.Write(2, {3, {20, 30, 50}, {-1, 2, 1}});
}

TEST(TriangleFileJournal, AnUnfinishedEditIsUndoneByteForByte) {
  ScratchFolder folder;
  const auto ucg = folder / "arazi.ucg";
  const Bytes before = Records({kFirst, kSecond});
  ASSERT_TRUE(WriteFileAtomically(ucg, before));
  {
    TriangleFile file(ucg);
    file.KeepJournal();
    Edit(file);
  }  // as if the program died here
  // The writes reach the file before any commit.
  EXPECT_NE(ReadWholeFile(ucg), before);
  EXPECT_TRUE(std::filesystem::exists(TriangleJournalOf(ucg)));

  EXPECT_TRUE(RollBackUnfinishedEdit(ucg));
  EXPECT_EQ(ReadWholeFile(ucg), before);
  EXPECT_FALSE(std::filesystem::exists(TriangleJournalOf(ucg)));
}

TEST(TriangleFileJournal, ACommittedEditStaysAndLeavesNoJournal) {
  ScratchFolder folder;
  const auto ucg = folder / "arazi.ucg";
  ASSERT_TRUE(WriteFileAtomically(ucg, Records({kFirst, kSecond})));
  TriangleFile file(ucg);
  file.KeepJournal();
  Edit(file);
  file.CommitEdit();
  const Bytes after = ReadWholeFile(ucg);
  EXPECT_EQ(after.size(), 3 * TriangleRecord::kSize);
  EXPECT_FALSE(std::filesystem::exists(TriangleJournalOf(ucg)));
  // With no journal present, rollback reports success and leaves the file as it is.
  EXPECT_TRUE(RollBackUnfinishedEdit(ucg));
  EXPECT_EQ(ReadWholeFile(ucg), after);

  // The next edit journals afresh.
  file.Write(0, kFirst);
  // The first write after a commit starts a new journal, so rollback returns to the committed
  // bytes.
  EXPECT_TRUE(RollBackUnfinishedEdit(ucg));
  EXPECT_EQ(ReadWholeFile(ucg), after);
}

}  // namespace
}  // namespace varn
