/*
 * Prints every command of the standard command table to stdout, one line each: its number, a tab
 * and its menu caption without accelerator marks, returning kUsage when the arguments do not
 * parse.
 */
#include <iostream>
#include <string>

#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "commands/CommandTable.h"

namespace varn::cli {
namespace {

// Menu captions mark their accelerator with '&'; "&&" is a literal one.
std::string WithoutAccelerator(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // For example "&Dosya" gives "Dosya" and "&&" gives a single '&'.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out.push_back(caption[i]);
  }
  return out;
}

}  // namespace

int CommandsJob(Args args) {
  if (!JobWords::Parse(args, {}, 0, 0)) {
    std::cerr << "kullanım: varn-cli commands\n";
    return kUsage;
  }
  const CommandTable table = CommandTable::Standard();
  for (const auto& [number, entry] : table.Entries()) {
    std::cout << number << '\t' << WithoutAccelerator(entry.caption) << '\n';
  }
  return kDone;
}

}  // namespace varn::cli
