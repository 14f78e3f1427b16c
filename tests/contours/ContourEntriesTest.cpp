/*
 * Checks how the six contour dialog texts are validated, shown and stored: start level, end level,
 * interval, label spacing, label step and label text size, in that order.
 */
#include <gtest/gtest.h>

#include <variant>

#include "contours/ContourEntries.h"

namespace varn {
namespace {

const ContourEntryTexts kValid = {"10.5", "12", "0.5", "100", "5", "2.00"};

ContourEntryTexts With(std::size_t entry, const char* text) {
  ContourEntryTexts texts = kValid;
  texts[entry] = text;
  return texts;
}

TEST(ValidateContourEntries, FirstInvalidEntryGivesItsMessage) {
  const struct {
    ContourEntryTexts texts;
    Terrain message;
  } cases[] = {
      {With(0, "a"), Terrain::kBadStart},
      {With(1, "1,5"), Terrain::kBadEnd},
      {With(2, "x"), Terrain::kBadInterval},
      {With(2, "0"), Terrain::kZeroInterval},
      {With(2, "-1"), Terrain::kZeroInterval},
      {With(3, ""), Terrain::kBadLabelSpacing},
      {With(4, "1.5"), Terrain::kBadLabelEvery},
      {With(5, "2mm"), Terrain::kBadLabelSize},
      {{"a", "b", "c", "d", "e", "f"}, Terrain::kBadStart},
      {{"1", "2", "0", "d", "e", "f"}, Terrain::kZeroInterval},
  };
  // Entries are checked in order and the first failure is returned. With interval 0 ahead of bad
  // label texts, the zero-interval message wins.
  for (const auto& c : cases) {
    const auto result = ValidateContourEntries(c.texts);
    ASSERT_TRUE(std::holds_alternative<Terrain>(result)) << static_cast<int>(c.message);
    EXPECT_EQ(std::get<Terrain>(result), c.message);
  }
}

TEST(ValidateContourEntries, AcceptsWhatItCanParse) {
  // Spaces around a number are accepted. Nothing checks end against start, and negative label
  // values are not rejected.
  const auto result = ValidateContourEntries({" 10.5 ", "9", "0.25", "-1", "-3", "0"});
  ASSERT_TRUE(std::holds_alternative<ContourEntries>(result));
  const ContourEntries& e = std::get<ContourEntries>(result);
  EXPECT_EQ(e.startLevel, 10.5);
  EXPECT_EQ(e.endLevel, 9);
  EXPECT_EQ(e.interval, 0.25);
  EXPECT_EQ(e.labelSpacing, -1);
  EXPECT_EQ(e.labelEvery, -3);
  EXPECT_EQ(e.labelTextSize, 0);
}

TEST(ContourEntries, ShownWithTwoDecimalsAndStoredWithTheInterval) {
  ContourSettings settings;
  settings.StartLevel = 10.5;
  settings.EndLevel = 45;
  // Defaults are interval 1, spacing 100, step 1 and size 2. The label step is shown as an integer
  // and the rest with two decimals.
  EXPECT_EQ(ShowContourEntries(settings),
            (ContourEntryTexts{"10.50", "45.00", "1.00", "100.00", "1", "2.00"}));
  ApplyContourEntries({1, 2, 0.5, 50, 4, 3}, settings);
  // Applying sets both the working interval and the stored one.
  EXPECT_EQ(settings.ContourInterval, 0.5);
  EXPECT_EQ(settings.StoredInterval, 0.5);
  EXPECT_EQ(settings.LabelEvery, 4);
  EXPECT_EQ(settings.LabelTextSize, 3);
}

TEST(TakeContourEntries, StoresValidEntriesAndLeavesTheSettingsOtherwise) {
  ContourSettings settings;
  EXPECT_EQ(TakeContourEntries(With(3, "?"), settings), Terrain::kBadLabelSpacing);
  // A rejected set of texts leaves the defaults untouched.
  EXPECT_EQ(settings.StartLevel, 0);
  EXPECT_EQ(settings.ContourInterval, 1);
  EXPECT_EQ(TakeContourEntries(kValid, settings), std::nullopt);
  EXPECT_EQ(settings.StartLevel, 10.5);
  EXPECT_EQ(settings.EndLevel, 12);
  EXPECT_EQ(settings.StoredInterval, 0.5);
  EXPECT_EQ(settings.LabelEvery, 5);
}

}  // namespace
}  // namespace varn
