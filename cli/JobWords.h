#pragma once
// The words after a job's name, read by Qt's command-line parser: options
// may stand anywhere among the job's files, "--name value" and
// "--name=value" both work, and a word like "-12.5" is a value (a negative
// coordinate), never an option.

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Jobs.h"

namespace varn::cli {

struct JobOption {
  std::string_view name;   // without the leading "--"
  bool takesValue = true;  // false: a switch
};

class JobWords {
 public:
  // Nothing when the words do not fit: an unknown option, an option without
  // its value, or fewer than `least` / more than `most` other words.
  static std::optional<JobWords> Parse(Args args, std::span<const JobOption> options,
                                       std::size_t least, std::size_t most);
  static std::optional<JobWords> Parse(Args args, std::initializer_list<JobOption> options,
                                       std::size_t least, std::size_t most) {
    return Parse(args, std::span(options.begin(), options.size()), least, most);
  }

  // The words that are no option, exactly as given, in their order.
  const std::vector<std::string>& Files() const { return files_; }
  const std::string& File(std::size_t i) const { return files_.at(i); }
  // The value of an option (the last one when it was given twice).
  std::optional<std::string> Value(std::string_view name) const;
  bool Has(std::string_view name) const;

 private:
  std::vector<std::string> files_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> given_;
};

}  // namespace varn::cli
