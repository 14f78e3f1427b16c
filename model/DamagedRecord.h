#pragma once
// A record whose own length or count field cannot be true: reading it further
// would mean trusting a damaged file.

#include <stdexcept>
#include <string>

namespace varn {

class DamagedRecord : public std::runtime_error {
 public:
  explicit DamagedRecord(const std::string& what) : std::runtime_error("damaged record: " + what) {}
};

}  // namespace varn
