/*
 * Turns the text of a script into ScriptLine records, one per non-blank, non-comment line, with
 * each line's keyword choosing which fields are filled. ParseScript numbers every physical line
 * and stops at the first line ParseLine rejects, keeping the lines parsed up to that point.
 * NextWord splits a line into blank- or tab-separated words, and each keyword's branch checks how
 * many words follow and what they must be.
 */
#include "commands/Script.h"

#include <sstream>
#include <string_view>

#include "base/Numbers.h"
#include "base/TrimBlanks.h"
#include "port/Keys.h"

namespace varn {
namespace {

// Splits off the first blank-separated word.
std::string_view NextWord(std::string_view& rest) {
  // After the call `rest` holds the trimmed remainder, or is empty: "  click 10 20" gives "click"
  // and leaves "10 20".
  rest = TrimBlanks(rest);
  const std::size_t end = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : TrimBlanks(rest.substr(end));
  return word;
}

// Reads one line into `line`; returns an error text or an empty string.
std::string ParseLine(std::string_view rest, ScriptLine& line) {
  using Kind = ScriptLine::Kind;
  const std::string_view word = NextWord(rest);

  // The first number is Y and the second X, and anything after them rejects the line: "click 1 2
  // 3" fails.
  const auto twoReals = [&](Kind kind) -> std::string {
    const auto y = ParseReal(NextWord(rest));
    const auto x = ParseReal(NextWord(rest));
    if (!y || !x || !rest.empty()) return "Y X koordinatları bekleniyor";
    line.kind = kind;
    line.y = *y;
    line.x = *x;
    return "";
  };
  // The value is everything after the keyword (or after the control name), inner blanks included,
  // so "input a b" gives "a b".
  const auto restAsText = [&](Kind kind, bool required) -> std::string {
    if (required && rest.empty()) return "bir değer bekleniyor";
    line.kind = kind;
    line.text = std::string(rest);
    return "";
  };

  if (word == "click") return twoReals(Kind::Click);
  if (word == "rclick") return twoReals(Kind::RightClick);
  if (word == "move") return twoReals(Kind::Move);
  if (word == "window") {
    const auto w = ParseInteger(NextWord(rest));
    const auto h = ParseInteger(NextWord(rest));
    // Width and height must both lie in 1..20000, and nothing may follow them.
    if (!w || !h || *w < 1 || *h < 1 || *w > 20000 || *h > 20000 || !rest.empty()) {
      return "pencere genişliği ve yüksekliği bekleniyor";
    }
    line.kind = Kind::Window;
    line.number = *w;
    line.height = *h;
    return "";
  }
  if (word == "command") {
    const auto n = ParseInteger(NextWord(rest));
    if (!n || !rest.empty()) return "komut numarası bekleniyor";
    line.kind = Kind::Command;
    line.number = *n;
    return "";
  }
  if (word == "key") {
    const auto code = key::KeyFromName(NextWord(rest));
    if (!code || !rest.empty()) return "bilinmeyen tuş";
    line.kind = Kind::Key;
    line.number = *code;
    return "";
  }
  if (word == "answer") {
    const std::string_view a = NextWord(rest);
    if ((a != "yes" && a != "no") || !rest.empty()) return "yes veya no bekleniyor";
    line.kind = Kind::Answer;
    line.yes = a == "yes";
    return "";
  }
  if (word == "dialog") {
    const std::string_view b = NextWord(rest);
    if ((b != "ok" && b != "draw" && b != "cancel") || !rest.empty()) {
      return "ok, draw veya cancel bekleniyor";
    }
    line.kind = Kind::Dialog;
    line.text = std::string(b);
    return "";
  }
  if (word == "set") {
    line.control = std::string(NextWord(rest));
    if (line.control.empty()) return "denetim adı bekleniyor";
    // The value may be empty, so "set Name" alone sets the control to an empty text.
    return restAsText(Kind::Set, false);
  }
  if (word == "input") return restAsText(Kind::Input, false);
  if (word == "file") return restAsText(Kind::File, true);
  // "cancel" or "save" followed by more words does not match here and falls through to the
  // unknown-line error.
  if ((word == "cancel" || word == "save") && rest.empty()) {
    line.kind = word == "cancel" ? Kind::Cancel : Kind::Save;
    return "";
  }
  return "bilinmeyen betik satırı";
}

}  // namespace

ParsedScript ParseScript(const std::string& text) {
  ParsedScript script;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Every physical line is counted, including skipped blank and comment lines, so errors and
    // later messages point at the line in the file.
    ++number;
    const std::string_view body = TrimBlanks(raw);
    if (body.empty() || body.front() == '#') continue;
    ScriptLine line;
    line.lineNumber = number;
    if (const std::string error = ParseLine(body, line); !error.empty()) {
      // The message quotes the trimmed line, and parsing stops at this first error.
      script.error = ScriptParseError{number, error + ": " + std::string(body)};
      return script;
    }
    script.lines.push_back(std::move(line));
  }
  return script;
}

}  // namespace varn
