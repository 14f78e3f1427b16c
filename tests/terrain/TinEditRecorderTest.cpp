// The TIN store tells its recorder before it changes anything: when the
// recorder hears of a change, the triangle file and the points are still as
// they were, so an undo entry written then is never behind the files.

#include <gtest/gtest.h>

#include <vector>

#include "terrain/InsertPoint.h"
#include "terrain/NewTinPoint.h"
#include "terrain/RemoveTinVertex.h"
#include "terrain/TriangleState.h"
#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

// Notes what it is told and what the triangle file and the point count were
// at that moment.
class Witness final : public TinEditRecorder {
 public:
  explicit Witness(const TinScene& scene) : scene_(scene) {}

  void BeforeTriangleWrite(int number) override { Note("write " + std::to_string(number)); }
  void BeforeTriangleAppend(const TriangleRecord& record) override {
    Note("append " + std::to_string(record.number));
  }
  void BeforeLastTriangleRemoval() override { Note("remove last"); }
  void BeforePointChange(int slot) override { Note("point " + std::to_string(slot)); }
  void BeforePointInsert(int slot, const PointRecord&) override {
    Note("insert point " + std::to_string(slot));
  }
  void BeforePointRemoval(int slot) override { Note("remove point " + std::to_string(slot)); }
  void BeforeSurveyPointChange(EntityKind, int row) override {
    Note("survey " + std::to_string(row));
  }
  void BeforeCountersChange() override { Note("counters"); }

  std::vector<std::string> heard;
  std::vector<Bytes> files;
  std::vector<int> pointCounts;

 private:
  void Note(std::string what) {
    heard.push_back(std::move(what));
    files.push_back(scene_.ReadFile(".ucg"));
    pointCounts.push_back(scene_.tin.TinPointCount);
  }
  const TinScene& scene_;
};

TEST(TinEditRecorder, HearsOfEveryChangeBeforeTheFileHasIt) {
  TinScene scene;
  scene.WriteTriangles(scene.Square());
  ASSERT_TRUE(scene.Load().ok);
  Witness witness(scene);
  scene.tin.SetRecorder(&witness);
  const Bytes start = scene.ReadFile(".ucg");

  WriteCancelled(scene.tin, 1, true);
  ASSERT_EQ(witness.heard, std::vector<std::string>{"write 1"});
  EXPECT_EQ(witness.files[0], start);

  const Bytes cancelled = scene.ReadFile(".ucg");
  const int point = AppendTinPoint(scene.tin, scene.project, {7, 3}, 101);
  EXPECT_EQ(witness.heard[1], "counters");
  EXPECT_EQ(witness.heard[2], "insert point 5");
  EXPECT_EQ(witness.pointCounts[2], 4);
  ASSERT_NE(InsertPointIntoTin(scene.tin, point, scene.project), 0);
  // Triangle 2 splits: its neighbour-free edges need no rewrite, then it and
  // its two new triangles.
  EXPECT_EQ(std::vector(witness.heard.begin() + 3, witness.heard.end()),
            (std::vector<std::string>{"write 2", "append 3", "append 4"}));
  EXPECT_EQ(witness.files[3], cancelled);
  EXPECT_EQ(witness.files[4].size(), cancelled.size());
  EXPECT_EQ(witness.files[5].size(), cancelled.size() + TriangleRecord::kSize);

  scene.tin.RemoveLastTriangle();
  EXPECT_EQ(witness.heard.back(), "remove last");
  EXPECT_EQ(witness.files.back().size(), cancelled.size() + 2 * TriangleRecord::kSize);
  scene.tin.SetRecorder(nullptr);
}

}  // namespace
}  // namespace varn
