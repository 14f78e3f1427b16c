/*
 * ParameterControls lists dialog controls, each bound to one field of the ProjectParameters block
 * by its offset, field type and control kind. ShowParameterControl renders that field as text.
 * StoreParameterControl parses text back into the field and returns nullopt on success; on failure
 * it returns a message and leaves the block unchanged. The tests check that names and offsets are
 * unique and rising, that every field fits the block, and that show-then-store returns even random
 * blocks byte for byte. They also check that each edit touches only its own field, and that bad
 * text is refused with the expected message.
 */
#include "model/ParameterControls.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "base/Binary.h"

namespace varn {
namespace {

using P = ProjectParameters;

// A block as a damaged or foreign writer may leave it: every byte random,
// except the two fields whose controls repair what they show.
P RandomBlock(unsigned seed) {
  // A fixed seed makes every run fill the block with the same bytes.
  P p;
  std::mt19937 random(seed);
  for (auto& byte : p.raw.bytes) byte = static_cast<std::uint8_t>(random());
  // 3 and 33 are values these two controls show as they are, so the byte-for-byte round trip can
  // hold; other values would be repaired when shown.
  p.raw.Set(P::kSelectionLineWidth, 3);
  p.raw.Set(P::kCentralMeridian, 33);
  return p;
}

// The number of bytes a control's field covers. A string field adds a length byte to its capacity,
// so a capacity of 20 covers 21 bytes.
std::size_t FieldSize(const ParameterControl& c) {
  switch (c.type) {
    case FieldType::U8:
      return 1;
    case FieldType::I16:
      return 2;
    case FieldType::I32:
    case FieldType::F32:
      return 4;
    case FieldType::F64:
      return 8;
    case FieldType::String:
      break;
  }
  return static_cast<std::size_t>(c.capacity) + 1;
}

// A text the control accepts that differs from what it shows.
std::string OtherText(const ParameterControl& c, const std::string& shown) {
  switch (c.kind) {
    case ControlKind::Switch:
      return shown == "1" ? "0" : "1";
    case ControlKind::Text:
      return shown == "YENİ" ? "ESKİ" : "YENİ";
    case ControlKind::Colour:
      return shown == "123456" ? "654321" : "123456";
    case ControlKind::Choice:
      return std::to_string((std::stoi(shown) + 1) % static_cast<int>(c.choices.size()));
    case ControlKind::Number:
      break;
  }
  // A number control with a lower bound of 1 or more gets 2 and any other gets 7. Whichever equals
  // the text already shown is replaced by 9.
  const std::string value = c.lowest && *c.lowest >= 1 ? "2" : "7";
  return shown == value ? "9" : value;
}

TEST(ParameterControls, EveryControlHasItsOwnNameAndField) {
  std::set<std::string> names;
  std::set<std::size_t> offsets;
  std::size_t previous = 0;
  for (const ParameterControl& c : ParameterControls()) {
    // insert returns false in second for a name already seen, which flags the repeated control.
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_TRUE(offsets.insert(c.offset).second) << c.name;
    // Offsets must rise strictly, so the list follows the block's layout. Because previous starts
    // at 0, no control may sit at offset 0.
    EXPECT_GT(c.offset, previous) << c.name << " stored out of the block's order";
    EXPECT_LE(c.offset + FieldSize(c), P::kSize) << c.name;
    // The lookup must return the very element of the list, not a copy.
    EXPECT_EQ(FindParameterControl(c.name), &c);
    previous = c.offset;
  }
  EXPECT_EQ(FindParameterControl("yok"), nullptr);
}

TEST(ParameterControls, StoringWhatIsShownKeepsTheBlockByteForByte) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    P p = RandomBlock(seed);
    const P before = p;
    for (const ParameterControl& c : ParameterControls()) {
      // Showing and then storing each control must be accepted, and it must leave every byte as it
      // was, including bytes that lie between fields.
      EXPECT_EQ(StoreParameterControl(p, c, ShowParameterControl(p, c)), std::nullopt) << c.name;
    }
    EXPECT_EQ(p.raw.bytes, before.raw.bytes) << "seed " << seed;
  }
  // The new-project block must also survive the round trip, compared here as a whole block.
  P fresh = P::ForNewProject();
  const P before = fresh;
  for (const ParameterControl& c : ParameterControls()) {
    StoreParameterControl(fresh, c, ShowParameterControl(fresh, c));
  }
  EXPECT_EQ(fresh, before);
}

TEST(ParameterControls, AnEditOfEachControlLandsAtItsOffsetOnly) {
  for (const ParameterControl& c : ParameterControls()) {
    P p = RandomBlock(7);
    const P before = p;
    // OtherText yields a different value the control accepts, so the store must succeed, and at
    // least one byte of the field must change.
    const std::string text = OtherText(c, ShowParameterControl(p, c));
    ASSERT_EQ(StoreParameterControl(p, c, text), std::nullopt) << c.name << " " << text;
    EXPECT_EQ(ShowParameterControl(p, c), text) << c.name;
    bool changed = false;
    for (std::size_t i = 0; i < P::kSize; ++i) {
      // A byte belongs to the field when it lies from the offset up to the offset plus the field
      // size; every byte outside that range must stay untouched.
      const bool inside = i >= c.offset && i < c.offset + FieldSize(c);
      changed = changed || p.raw.bytes[i] != before.raw.bytes[i];
      if (!inside) {
        EXPECT_EQ(p.raw.bytes[i], before.raw.bytes[i]) << c.name << " byte " << i;
      }
    }
    EXPECT_TRUE(changed) << c.name;
  }
}

TEST(ParameterControls, ValuesLandAsTheirFieldsKeepThem) {
  P p = P::ForNewProject();
  const auto store = [&](const char* name, const char* text) {
    return StoreParameterControl(p, *FindParameterControl(name), text);
  };
  // Integer, float, double and string fields each receive the value parsed from the text.
  EXPECT_EQ(store("EdOlcek", "500"), std::nullopt);
  EXPECT_EQ(p.raw.Get(P::kDrawingScale), 500);
  EXPECT_EQ(store("EdTxtFak", "0.25"), std::nullopt);
  EXPECT_EQ(p.raw.Get(P::kTextDisplayFactor), 0.25f);
  EXPECT_EQ(store("EdGlobalZ", "-12.5"), std::nullopt);
  EXPECT_EQ(p.raw.Get(P::kGlobalZ), -12.5);
  EXPECT_EQ(store("EdNoktaFont", "Courier New"), std::nullopt);
  EXPECT_EQ(p.Text(P::kPointNumberFontName), "Courier New");
  // The third central meridian of the list is 33; the first ellipsoid is true.
  EXPECT_EQ(store("cbDilimOM", "2"), std::nullopt);
  EXPECT_EQ(p.raw.Get(P::kCentralMeridian), 33);
  // Choice index 0 of the ellipsoid control sets the international ellipsoid flag, and index 1 of
  // the zone control sets six-degree zones.
  EXPECT_EQ(store("rgElipsoid", "0"), std::nullopt);
  EXPECT_TRUE(p.Flag(P::kInternationalEllipsoid));
  EXPECT_EQ(store("rgDilim", "1"), std::nullopt);
  EXPECT_TRUE(p.Flag(P::kSixDegreeZones));
}

TEST(ParameterControls, ShowingRepairsTheSelectionWidthAndTheMeridian) {
  P p = P::ForNewProject();
  // A width of 12 lies outside the control's range of 1..10, and 0 is not a meridian in the list.
  p.raw.Set(P::kSelectionLineWidth, 12);
  p.raw.Set(P::kCentralMeridian, 0);
  const ParameterControl& width = *FindParameterControl("seSecimKal");
  const ParameterControl& meridian = *FindParameterControl("cbDilimOM");
  // Showing falls back to width 1 and choice index 0, the meridian 27.
  EXPECT_EQ(ShowParameterControl(p, width), "1");
  EXPECT_EQ(ShowParameterControl(p, meridian), "0");
  // Confirmed unchanged, the repaired values are what is stored.
  StoreParameterControl(p, width, ShowParameterControl(p, width));
  StoreParameterControl(p, meridian, ShowParameterControl(p, meridian));
  EXPECT_EQ(p.raw.Get(P::kSelectionLineWidth), 1);
  EXPECT_EQ(p.raw.Get(P::kCentralMeridian), 27);
}

TEST(ParameterControls, ATextThatDoesNotConvertLeavesTheFieldAndSaysWhy) {
  const struct {
    const char* control;
    const char* text;
    const char* message;
  } cases[] = {
      {"EdOlcek", "bin", "'bin' geçerli bir sayı değil !"},
      {"EdOlcek", "2.5", "'2.5' geçerli bir sayı değil !"},
      {"EdTxtFak", "1,5", "'1,5' geçerli bir sayı değil !"},
      {"EdTxtFak", "1e40", "'1e40' geçerli bir sayı değil !"},
      {"seNoktaPunto", "300", "'300' geçerli bir sayı değil !"},
      {"seyak", "17", "Yaklaşım: 0 ile 16 arasında olmalı !"},
      {"seSecimKal", "0", "Seçim Kalınlığı : 1 ile 10 arasında olmalı !"},
      {"cbDilimOM", "7", "Dilim O.M: 0 ile 6 arasında olmalı !"},
      {"chkHat", "2", "'2' geçerli bir sayı değil !"},
      {"EdZemin", "kırmızı", "'kırmızı' geçerli bir sayı değil !"},
  };
  for (const auto& c : cases) {
    P p = P::ForNewProject();
    const P before = p;
    EXPECT_EQ(StoreParameterControl(p, *FindParameterControl(c.control), c.text), c.message)
        << c.control;
    // A refused text must leave the whole block as it was.
    EXPECT_EQ(p, before) << c.control;
  }
}

}  // namespace
}  // namespace varn
