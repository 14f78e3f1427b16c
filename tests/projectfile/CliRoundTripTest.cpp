/*
 * Runs the command-line tool on a copy of the sample project and compares the results with stored
 * files. The info report is compared field by field against expected.json. An exec run with an
 * empty script and --save must leave a file equal to ornek_no_empty.kpd5 apart from the project
 * directory. FlatJson splits a flat JSON object into key and value text, and Items splits a
 * bracketed value into its elements. SameValue compares those elements, numerically when both
 * parse fully as numbers.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "SampleProject.h"
#include "tests/cli/RunCli.h"

namespace varn {
namespace {

using testing::CliResult;
using testing::kSampleFolder;
using testing::ReadFileBytes;
using testing::RunCli;
using testing::SameExceptProjectDirectory;
using testing::SampleProjectTest;

// A flat JSON object as key -> value text, whitespace removed. Enough for the
// report of `info`, whose values are numbers, booleans and number pairs.
std::map<std::string, std::string> FlatJson(const std::string& text) {
  std::string compact;
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
  }
  std::map<std::string, std::string> fields;
  // Text that is not a single braced object yields an empty map, which the size checks then
  // reject.
  if (compact.size() < 2 || compact.front() != '{' || compact.back() != '}') return fields;
  const std::string body = compact.substr(1, compact.size() - 2);
  int depth = 0;
  std::size_t start = 0;
  // i runs one past the end so the last item is taken without a trailing comma. Depth tracking
  // skips commas inside brackets, so number pairs stay whole.
  for (std::size_t i = 0; i <= body.size(); ++i) {
    if (i < body.size() && body[i] == '[') ++depth;
    if (i < body.size() && body[i] == ']') --depth;
    if (i < body.size() && (body[i] != ',' || depth > 0)) continue;
    const std::string item = body.substr(start, i - start);
    const std::size_t colon = item.find(':');
    if (colon != std::string::npos && colon >= 2) {
      // The key is taken as quoted: the first character and the one before the colon are dropped,
      // so "a":1 gives key a and value 1.
      fields[item.substr(1, colon - 2)] = item.substr(colon + 1);
    }
    start = i + 1;
  }
  return fields;
}

// Numbers compare by value, so "100.12" and "100.120" agree.
std::vector<std::string> Items(const std::string& value) {
  // A value not starting with a bracket is one item. Otherwise the items are split at each comma
  // or closing bracket.
  if (value.empty() || value.front() != '[') return {value};
  std::vector<std::string> items;
  std::size_t start = 1;
  for (std::size_t i = 1; i < value.size(); ++i) {
    if (value[i] == ',' || value[i] == ']') {
      items.push_back(value.substr(start, i - start));
      start = i + 1;
    }
  }
  return items;
}

bool SameValue(const std::string& a, const std::string& b) {
  const auto as = Items(a);
  const auto bs = Items(b);
  if (as.size() != bs.size()) return false;
  for (std::size_t k = 0; k < as.size(); ++k) {
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(as[k].c_str(), &endA);
    const double y = std::strtod(bs[k].c_str(), &endB);
    // An item counts as a number only when it is non-empty and strtod consumed all of it. Other
    // items compare as exact text.
    const bool numbers = !as[k].empty() && !bs[k].empty() && *endA == '\0' && *endB == '\0';
    if (numbers ? x != y : as[k] != bs[k]) return false;
  }
  return true;
}

using CliRoundTrip = SampleProjectTest;

TEST_F(CliRoundTrip, InfoReportsWhatTheIndependentWriterPutIn) {
  const auto path = CopyWholeSample();
  const CliResult r = RunCli("info " + path.string());
  ASSERT_EQ(r.status, 0) << r.out;

  const auto actual = FlatJson(r.out);
  const auto expected = FlatJson(ReadFileBytes(kSampleFolder / "expected.json"));
  // The expected report has 18 fields. The size check at the end catches any extra fields in the
  // actual output.
  ASSERT_EQ(expected.size(), 18u);
  for (const auto& [key, value] : expected) {
    ASSERT_TRUE(actual.contains(key)) << key << " missing in\n" << r.out;
    EXPECT_TRUE(SameValue(actual.at(key), value))
        << key << ": " << actual.at(key) << " != " << value;
  }
  EXPECT_EQ(actual.size(), expected.size()) << r.out;
}

TEST_F(CliRoundTrip, ExecWithAnEmptyScriptSavesTheProjectUnchanged) {
  const auto path = CopyWholeSample();
  const auto script = folder_ / "bos.txt";
  testing::WriteFileBytes(script, "# nothing to do, only the save\n");
  const CliResult r = RunCli("exec " + path.string() + " " + script.string() + " --save");
  ASSERT_EQ(r.status, 0) << r.out;

  // The saved file must match the reference file apart from the project directory.
  EXPECT_TRUE(SameExceptProjectDirectory(ReadFileBytes(path),
                                         ReadFileBytes(kSampleFolder / "ornek_no_empty.kpd5")));
}

}  // namespace
}  // namespace varn
