#pragma once

#include <stdexcept>
#include <string>

namespace varn {

// Input that cannot become a terrain model. The text is the user's message,
// in Turkish, and says what to correct; nothing has been written.
class TriangulationError : public std::runtime_error {
 public:
  explicit TriangulationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace varn
