/*
 * Checks how ScriptPort turns a click's plan position into window pixels, using the limits given
 * to SetView and the current window size. Until a view is set, and for limits with no extent,
 * every pixel is 0. A position outside the pixel range stops the script with the line number.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ScriptedSession.h"

namespace varn {
namespace {

// A project 1000 m wide and 400 m high, shown whole in the default window of
// 1000 x 800 pixels: one pixel to the metre, anchored at the bottom left.
constexpr ProjectLimits kLimits{
    .FullXMin = 4400000, .FullYMin = 500000, .FullXMax = 4400400, .FullYMax = 501000};

TEST(ScriptPortView, ClicksGetThePixelsOfTheFullView) {
  std::ostringstream transcript;
  ScriptPort port(testing::Lines("click 500100 4400050\nmove 500100 4400050\nclick 500100 "
                                 "4400050\nclick 500000 4400000\n"),
                  transcript);
  const InputEvent unseen = port.WaitInput();
  EXPECT_EQ(unseen.px, 0);
  EXPECT_EQ(unseen.py, 0);

  port.SetView(kLimits, 1);
  const InputEvent move = port.WaitInput();
  EXPECT_EQ(move.kind, InputEvent::Kind::Move);
  EXPECT_EQ(move.px, 100);
  // px = 500100 − 500000 = 100, and py counts up from the bottom: 800 − (4400050 − 4400000) = 750.
  EXPECT_EQ(move.py, 750);

  port.SetWindowSize(500, 400);
  const InputEvent smaller = port.WaitInput();
  EXPECT_EQ(smaller.px, 50);
  // A 500 × 400 window halves the scale: px = 100 / 2 = 50 and py = 400 − 50 / 2 = 375.
  EXPECT_EQ(smaller.py, 375);
  // The bottom-left corner of the limits maps to py = 400, the bottom edge of the smaller window.
  EXPECT_EQ(port.WaitInput().py, 400);
}

TEST(ScriptPortView, AClickBeyondThePixelRangeStopsTheScript) {
  std::ostringstream transcript;
  // 5e12 metres at one pixel to the metre cannot fit in a pixel coordinate.
  ScriptPort port(testing::Lines("click 5e12 0\n"), transcript);
  port.SetView(kLimits, 1);
  try {
    port.WaitInput();
    FAIL() << "the click was taken";
  } catch (const InputClosed& closed) {
    EXPECT_EQ(closed.reason, "satır 1: nokta pencerenin piksel aralığının dışında");
  }
}

TEST(ScriptPortView, LimitsWithoutExtentGiveNoPixels) {
  std::ostringstream transcript;
  ScriptPort port(testing::Lines("click 5 5\n"), transcript);
  port.SetView(ProjectLimits{}, 1);
  EXPECT_EQ(port.WaitInput().px, 0);
}

}  // namespace
}  // namespace varn
