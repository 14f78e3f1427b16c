#pragma once
// Sets of numbers typed as text, as every dialog that takes layer lists reads
// them: "1-9,13,21+25" is 1 to 9, 13, then 21, 23 and 25.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varn {

// At most this many numbers come out of one list; a longer range is cut.
inline constexpr std::size_t kMaxListedNumbers = 1000;

struct NumberList {
  std::vector<int> numbers;
  // The information box to show; when set, `numbers` is empty.
  std::optional<std::string> message;
};

// Numbers separated by blanks, ",", "." (each stands for itself), "-" (a
// range) or "+" (every second number of a range), in text order with
// duplicates kept, each with `offset` added. A token that is not a whole
// number, a number outside lowest..highest or a range that runs backwards
// gives the message and no numbers; `name` starts the message ("TABAKA").
NumberList ParseNumberList(std::string_view text, std::string_view name, int lowest, int highest,
                           int offset = 0);

}  // namespace varn
