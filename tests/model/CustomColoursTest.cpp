// The project's custom colours: read from its entries, and only what the user
// changed in the colour dialog written back, so an untouched project keeps
// its bytes.

#include <gtest/gtest.h>

#include "model/CustomColours.h"

namespace varn {
namespace {

TEST(CustomColours, EntriesGiveTheirPlacesAndBadOnesArePassedOver) {
  const std::vector<std::string> entries = {"ColorA=4080FF", "ColorP=00c0c0", "ColorQ=112233",
                                            "ColorB=", "ColorC=12G", "Renk=FFFFFF",
                                            "ColorD=FF00FF00"};
  const CustomColourSlots slots = ReadCustomColours(entries);
  EXPECT_EQ(slots[0], 0x4080FF);
  EXPECT_EQ(slots[15], 0x00C0C0);
  EXPECT_EQ(slots[1], std::nullopt);
  EXPECT_EQ(slots[2], std::nullopt);
  EXPECT_EQ(slots[3], 0x00FF00);  // the high byte is no colour
  for (int place = 4; place < 15; ++place) EXPECT_EQ(slots[place], std::nullopt) << place;
}

TEST(CustomColours, OnlyChangedPlacesAreWrittenInLetterOrder) {
  std::vector<std::string> entries = {"ColorA=4080ff", "ColorC=00C0C0"};
  CustomColourSlots slots = ReadCustomColours(entries);
  EXPECT_FALSE(StoreCustomColours(entries, slots));
  EXPECT_EQ(entries, (std::vector<std::string>{"ColorA=4080ff", "ColorC=00C0C0"}));

  slots[1] = 0x0000FF;
  slots[2] = 0x123456;
  slots[5] = 0xFFFFFF;
  EXPECT_TRUE(StoreCustomColours(entries, slots));
  EXPECT_EQ(entries, (std::vector<std::string>{"ColorA=4080ff", "ColorB=0000FF", "ColorC=123456",
                                               "ColorF=FFFFFF"}));
}

}  // namespace
}  // namespace varn
