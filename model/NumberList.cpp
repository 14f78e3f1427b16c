#include "model/NumberList.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "messages/Catalogues.h"

namespace varn {
namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '+' || c == ',' || c == '-' || c == '.';
}

// One token and what follows it: 0 for a plain separator or the end, '-' or
// '+' when a range starts.
struct Token {
  std::string_view text;
  char joiner = 0;
};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // The next token; blanks around separators belong to them, so "1 - 9" is a
  // range like "1-9". Separators without a number between them are skipped.
  std::optional<Token> Next() {
    SkipBlanks();
    while (pos_ < text_.size() && (text_[pos_] == ',' || text_[pos_] == '.')) {
      ++pos_;
      SkipBlanks();
    }
    if (pos_ >= text_.size()) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsSeparator(text_[pos_])) ++pos_;
    Token token{text_.substr(start, pos_ - start)};
    SkipBlanks();
    if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) {
      token.joiner = text_[pos_++];
    }
    return token;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Digits only; a value too large for the program's numbers still counts as a
// whole number and fails the bounds instead.
std::optional<std::int64_t> WholeNumber(std::string_view token) {
  if (token.empty()) return std::nullopt;
  for (const char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
  return value;
}

NumberList Refuse(std::string message) {
  return NumberList{{}, std::move(message)};
}

}  // namespace

NumberList ParseNumberList(std::string_view text, std::string_view name, int lowest, int highest,
                           int offset) {
  const auto notNumber = [&] {
    return Refuse(std::string(name) + std::string(CadMessage(Cad::kNotNumbers)));
  };
  const auto outside = [&] {
    return Refuse(std::string(name) + std::string(CadMessage(Cad::kNumbers)) +
                  std::to_string(lowest) + "-" + std::to_string(highest) +
                  std::string(CadMessage(Cad::kBetween)));
  };
  const auto inBounds = [&](std::int64_t n) { return n >= lowest && n <= highest; };

  NumberList result;
  const auto add = [&](std::int64_t n) {
    if (result.numbers.size() < kMaxListedNumbers) {
      result.numbers.push_back(static_cast<int>(n) + offset);
    }
  };
  Scanner scanner(text);
  while (const std::optional<Token> token = scanner.Next()) {
    const std::optional<std::int64_t> first = WholeNumber(token->text);
    if (!first) return notNumber();
    // An opening number outside the bounds would put numbers that name
    // nothing into the range, so it is refused like any other.
    if (!inBounds(*first)) return outside();
    if (token->joiner == 0) {
      add(*first);
      continue;
    }
    const std::optional<Token> closing = scanner.Next();
    if (!closing) {
      // "5-" at the end: the range never closes, the number stands alone.
      add(*first);
      continue;
    }
    const std::optional<std::int64_t> last = WholeNumber(closing->text);
    if (!last) return notNumber();
    if (!inBounds(*last)) return outside();
    if (*last < *first) return Refuse(std::string(CadMessage(Cad::kBackwards)));
    const std::int64_t step = token->joiner == '+' ? 2 : 1;
    for (std::int64_t n = *first; n <= *last && result.numbers.size() < kMaxListedNumbers;
         n += step) {
      add(n);
    }
  }
  return result;
}

}  // namespace varn
