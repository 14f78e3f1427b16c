/*
 * Tests the two durable writers: WriteFileAtomically, which replaces a whole file by way of a
 * temporary file beside it and must leave the old contents whole when it fails, and
 * AppendRecordDurably, which adds bytes to the end of a file. Each test works in its own
 * ScratchFolder.
 */
#include "base/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

// Copies the bytes of the text as they are, so a UTF-8 literal such as "yeni içerik" gives its
// multibyte form.
Bytes Of(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporary) {
  ScratchFolder folder;
  const fs::path file = folder / "proje.kpd5";
  ASSERT_TRUE(WriteFileAtomically(file, Of("eski")));
  ASSERT_TRUE(WriteFileAtomically(file, Of("yeni içerik")));
  EXPECT_EQ(ReadWholeFile(file), Of("yeni içerik"));
  EXPECT_FALSE(fs::exists(TemporaryFileOf(file)));
}

// Ways a write fails even for root: the temporary file cannot be created (a
// folder stands in its place) or the target's folder is a file.
TEST(WriteFileAtomically, AFailedWriteKeepsTheOldFileByteForByte) {
  ScratchFolder folder;
  const fs::path file = folder / "proje.kpd5";
  ASSERT_TRUE(WriteFileAtomically(file, Of("eski içerik")));
  // A child inside makes the temporary path a non-empty folder, which a plain remove of a file or
  // empty folder cannot clear.
  fs::create_directories(TemporaryFileOf(file) / "dolu");
  EXPECT_FALSE(WriteFileAtomically(file, Of("yeni")));
  EXPECT_EQ(ReadWholeFile(file), Of("eski içerik"));

  const fs::path notAFolder = folder / "dosya";
  ASSERT_TRUE(WriteFileAtomically(notAFolder, Of("x")));
  EXPECT_FALSE(WriteFileAtomically(notAFolder / "proje.kpd5", Of("yeni")));
  EXPECT_EQ(ReadWholeFile(notAFolder), Of("x"));
}

TEST(AppendRecordDurably, AppendsWholeRecordsAndCreatesTheFile) {
  ScratchFolder folder;
  const fs::path file = folder / "kayit";
  ASSERT_TRUE(AppendRecordDurably(file, Of("abc")));
  ASSERT_TRUE(AppendRecordDurably(file, Of("def")));
  EXPECT_EQ(ReadWholeFile(file), Of("abcdef"));
  EXPECT_FALSE(AppendRecordDurably(folder / "yok" / "kayit", Of("abc")));
}

}  // namespace
}  // namespace varn
