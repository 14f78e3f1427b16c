/*
 * Runs the camera path recorder through record, replay, stop, resume and rewind. BeginReplay
 * returns the 1-based frame where replay starts, or a false value when nothing has been recorded.
 */
#include <gtest/gtest.h>

#include "scene3d/RecordedPath.h"

namespace varn {
namespace {

Camera3d At(double eyeX) {
  Camera3d c;
  c.eyeX = eyeX;
  return c;
}

TEST(RecordedPath, NothingRecordedReplaysNothing) {
  RecordedPath path;
  EXPECT_FALSE(path.BeginReplay());
  EXPECT_TRUE(path.Recording());
}

TEST(RecordedPath, KeepsTheFirst999FramesAndCountsOn) {
  RecordedPath path;
  path.StartRecording();
  // All 1005 frames are counted, but only the first 999 are stored.
  for (int i = 1; i <= 1005; ++i) path.Record(At(i));
  EXPECT_EQ(path.Count(), 1005);
  EXPECT_EQ(path.LastFrame(), 999);
  ASSERT_EQ(path.BeginReplay(), 1);
  EXPECT_FALSE(path.Recording());
  // Frame 999 still holds eyeX 999 below, which shows that Record during a replay leaves the
  // stored frames as they are.
  path.Record(At(-1));  // frames drawn by the replay are not recorded
  Camera3d c;
  path.Apply(999, c);
  EXPECT_EQ(c.eyeX, 999);
  path.Apply(1, c);
  EXPECT_EQ(c.eyeX, 1);
}

TEST(RecordedPath, StoppedReplayResumesWhereItStopped) {
  RecordedPath path;
  path.StartRecording();
  for (int i = 1; i <= 100; ++i) path.Record(At(i));
  ASSERT_EQ(path.BeginReplay(), 1);
  path.RequestStop();
  EXPECT_TRUE(path.StopRequested());
  // Stopping at frame 40 returns to recording and makes 40 the next starting point. Finished keeps
  // that point and Rewind resets it to 1.
  path.StoppedAt(40);
  EXPECT_TRUE(path.Recording());
  EXPECT_FALSE(path.StopRequested());
  EXPECT_EQ(path.BeginReplay(), 40);
  path.Finished();
  EXPECT_EQ(path.BeginReplay(), 40) << "the end of a replay leaves the position";
  path.Rewind();
  EXPECT_EQ(path.BeginReplay(), 1);
  path.StartRecording();
  EXPECT_EQ(path.Count(), 0);
}

}  // namespace
}  // namespace varn
