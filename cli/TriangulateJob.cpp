/*
 * Triangulates a points file into a new project. JobWords reads the files and options, SetOption
 * checks each value into TriangulateOptions, TriangulatePointsFile does the work, and PrintSummary
 * writes the counts as plain lines on stdout.
 */
#include <iostream>
#include <optional>
#include <string>

#include "base/Numbers.h"
#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "commands/ScriptPort.h"
#include "triangulation/PointsFile.h"
#include "triangulation/TriangulatePointsFile.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText =
    "kullanım: varn-cli triangulate NOKTALAR ÇIKTI.kpd5 [--order NXYZ|NYXZ|XYZ|YXZ]\n"
    "                               [--first-number N] [--max-edge L]\n";

struct Request {
  std::string points;
  std::string out;
  TriangulateOptions options;
};

// Every option takes a value. The same table is both parsed and walked, so an option added here
// with no branch in SetOption fails as wrong usage.
constexpr JobOption kOptions[] = {{"order"}, {"first-number"}, {"max-edge"}};

// Sets one option from its value; false when the value is not understood.
bool SetOption(std::string_view name, std::string_view value, TriangulateOptions& options) {
  if (name == "order") {
    const auto order = ParseColumnOrder(value);
    if (order) options.order = *order;
    return order.has_value();
  }
  if (name == "first-number") {
    const auto number = ParseInteger(value);
    // Point numbers run from 1 to kLargestPointNumber, so "--first-number 0" is wrong usage.
    const bool valid = number && *number >= 1 && *number <= kLargestPointNumber;
    if (valid) options.firstNumber = *number;
    return valid;
  }
  if (name == "max-edge") {
    const auto length = ParseReal(value);
    const bool valid = length && *length > 0;
    if (valid) options.maxEdge = *length;
    return valid;
  }
  return false;
}

std::optional<Request> ParseRequest(Args args) {
  const std::optional<JobWords> words = JobWords::Parse(args, kOptions, 2, 2);
  if (!words) return std::nullopt;
  Request request{words->File(0), words->File(1), {}};
  for (const JobOption& option : kOptions) {
    const std::optional<std::string> value = words->Value(option.name);
    // Only the options that were given are checked, and one invalid value rejects the whole
    // request.
    if (value && !SetOption(option.name, *value, request.options)) return std::nullopt;
  }
  return request;
}

void PrintSummary(const TriangulationResult& result) {
  std::cout << "nokta: " << result.points << '\n'
            << "üçgen: " << result.triangles << '\n'
            << "iptal edilen üçgen: " << result.cancelled << '\n'
            << "atılan yakın nokta: " << result.droppedNumbers.size();
  // Dropped numbers 12 and 40 end the last line as "atılan yakın nokta: 2 (12, 40)"; with none
  // dropped, only the count is shown.
  const char* separator = " (";
  for (const std::int32_t number : result.droppedNumbers) {
    std::cout << separator << number;
    separator = ", ";
  }
  std::cout << (result.droppedNumbers.empty() ? "\n" : ")\n");
}

}  // namespace

int TriangulateJob(Args args) {
  const std::optional<Request> request = ParseRequest(args);
  if (!request) {
    std::cerr << kUsageText;
    return kUsage;
  }
  // Nothing here asks the user anything; progress goes to stderr.
  ScriptPort port({}, std::cerr, &std::cerr);
  const TriangulationResult result =
      TriangulatePointsFile(request->points, request->out, request->options, port);
  if (!result.ok) {
    std::cerr << result.message << '\n';
    return kFailed;
  }
  PrintSummary(result);
  return kDone;
}

}  // namespace varn::cli
