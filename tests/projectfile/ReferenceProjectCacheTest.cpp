#include "projectfile/ReferenceProjectCache.h"

#include <gtest/gtest.h>

#include "model/Project.h"
#include "tests/projectfile/SampleProject.h"

namespace varn {
namespace {

using testing::FileBytes;
using testing::ReadFileBytes;

class ReferenceCache : public testing::SampleProjectTest {
 protected:
  std::vector<std::string> Update(const std::vector<std::string>& listed) {
    return cache.Update(listed, folder_.Path());
  }
  ReferenceProjectCache cache;
};

TEST_F(ReferenceCache, AListedPathGetsItsExtensionAndTheProjectFolder) {
  EXPECT_EQ(ReferenceFileOf("komsu", "/is/proje"), std::filesystem::path("/is/proje/komsu.KPD5"));
  EXPECT_EQ(ReferenceFileOf("/eski/pafta", "/is/proje"),
            std::filesystem::path("/eski/pafta.KPD5"));
}

// Read once: later looks find the same file and neither read nor report.
TEST_F(ReferenceCache, AProjectIsReadOnceAndReadAgainWhenItsFileChanges) {
  CopySampleAs("ornek.kpd5", "komsu.kpd5");
  EXPECT_EQ(Update({"komsu"}), std::vector<std::string>{});
  const Project* first = cache.At(0);
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->PointTable.Count(), 0);
  EXPECT_EQ(Update({"komsu"}), std::vector<std::string>{});
  EXPECT_EQ(cache.At(0), first);

  // A shorter file (a different size) is a change, whatever its time.
  const FileBytes whole = ReadFileBytes(folder_ / "komsu.kpd5");
  testing::WriteFileBytes(folder_ / "komsu.kpd5", whole.substr(0, whole.size() - 1));
  const std::vector<std::string> report = Update({"komsu"});
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].rfind((folder_ / "komsu.kpd5").string() + "\n", 0), 0u) << report[0];
  EXPECT_NE(cache.At(0), first);
  EXPECT_EQ(Update({"komsu"}), std::vector<std::string>{});
}

TEST_F(ReferenceCache, AMissingFileIsReportedOnceAndDrawsNothing) {
  const std::vector<std::string> report = Update({"yok"});
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0], (folder_ / "yok.KPD5").string() + " isimli Dosya Bulunamadı !");
  EXPECT_EQ(cache.At(0), nullptr);
  EXPECT_EQ(Update({"yok"}), std::vector<std::string>{});
  // It appears later: the next look reads it.
  CopySampleAs("ornek.kpd5", "yok.KPD5");
  EXPECT_EQ(Update({"yok"}), std::vector<std::string>{});
  EXPECT_NE(cache.At(0), nullptr);
}

// A damaged project is reported with its path once; what is unusable draws
// nothing, the other slots are kept.
TEST_F(ReferenceCache, ADamagedProjectIsReportedAndTheOthersStay) {
  CopySampleAs("ornek.kpd5", "iyi.kpd5");
  PutProject("bozuk.kpd5", ReadFileBytes(folder_ / "iyi.kpd5").substr(0, 200));
  const std::vector<std::string> report = Update({"bozuk", "iyi"});
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].rfind((folder_ / "bozuk.kpd5").string() + "\n", 0), 0u) << report[0];
  EXPECT_EQ(cache.At(0), nullptr);
  EXPECT_NE(cache.At(1), nullptr);
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(Update({"iyi"}), std::vector<std::string>{});
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_NE(cache.At(0), nullptr);
}

}  // namespace
}  // namespace varn
