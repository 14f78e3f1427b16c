/*
 * ParseNumberList reads a comma list of numbers and ranges and checks each number against the
 * given bounds. It returns the numbers in the order written and, on an error, a message and no
 * numbers. "a-b" lists a through b, "a+b" lists every second number from a up to b, and spaces and
 * dots separate entries like commas. A range with no end, such as "7-", gives just its start.
 */
#include "model/NumberList.h"

#include <gtest/gtest.h>

namespace varn {
namespace {

// The out-of-range message begins with the name handed to the parser, here TABAKA, and states the
// bounds 1 and 100.
const std::string kOutside = "TABAKA   numaraları  1-100 arasında olmalı !!!";

TEST(ParseNumberList, ListsRangesAndMessages) {
  const struct {
    const char* text;
    std::vector<int> numbers;
    const char* message;
  } cases[] = {
      {"1-9,13,21,23", {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 21, 23}, nullptr},
      {"1+9", {1, 3, 5, 7, 9}, nullptr},
      {"2+7", {2, 4, 6}, nullptr},
      {"5 5.5", {5, 5, 5}, nullptr},
      {" 4 - 6 , 8 ", {4, 5, 6, 8}, nullptr},
      {"7-", {7}, nullptr},
      {"", {}, nullptr},
      {"3-3", {3}, nullptr},
      {"3-1", {}, " - başındaki sayı , sonundakinden büyük olamaz."},
      {"0", {}, kOutside.c_str()},
      {"101", {}, kOutside.c_str()},
      {"0-5", {}, kOutside.c_str()},
      {"5-101", {}, kOutside.c_str()},
      {"99999999999999999999", {}, kOutside.c_str()},
      {"1,a", {}, "TABAKA Numaralarında  HATA VAR !!!"},
      {"1-x", {}, "TABAKA Numaralarında  HATA VAR !!!"},
      {"1*", {}, "TABAKA Numaralarında  HATA VAR !!!"},
  };
  for (const auto& c : cases) {
    const NumberList list = ParseNumberList(c.text, "TABAKA", 1, 100);
    EXPECT_EQ(list.numbers, c.numbers) << c.text;
    if (c.message) {
      EXPECT_EQ(list.message.value_or("(none)"), c.message) << c.text;
    } else {
      EXPECT_FALSE(list.message) << c.text;
    }
  }
}

TEST(ParseNumberList, StopsAtAThousandNumbersAndAddsTheOffset) {
  // The list stops at kMaxListedNumbers, a thousand entries. So "1-5000" is cut at 1000 and the
  // trailing 7 is never reached. The offset 10 is added to each number, turning 1 into 11 and 1000
  // into 1010.
  const NumberList list = ParseNumberList("1-5000,7", "TABAKA", 1, 10000, 10);
  ASSERT_EQ(list.numbers.size(), kMaxListedNumbers);
  EXPECT_EQ(list.numbers.front(), 11);
  EXPECT_EQ(list.numbers.back(), 1010);
}

}  // namespace
}  // namespace varn
