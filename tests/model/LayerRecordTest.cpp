/*
 * Checks four things about a layer record: switching off negates its number, switching on restores
 * the sign, repeating either call changes nothing, and LayerNumber reports the number without its
 * sign.
 */
#include <gtest/gtest.h>

#include "model/LayerRecord.h"

namespace varn {
namespace {

TEST(LayerRecordSwitch, OffNegatesTheNumberAndOnRestoresIt) {
  LayerRecord layer{.number = 17};
  EXPECT_TRUE(layer.IsOn());

  layer.SwitchOff();
  EXPECT_EQ(layer.number, -17);
  EXPECT_FALSE(layer.IsOn());
  EXPECT_EQ(layer.LayerNumber(), 17);

  layer.SwitchOff();
  EXPECT_EQ(layer.number, -17);

  layer.SwitchOn();
  EXPECT_EQ(layer.number, 17);
  EXPECT_TRUE(layer.IsOn());

  layer.SwitchOn();
  EXPECT_EQ(layer.number, 17);
}

}  // namespace
}  // namespace varn
