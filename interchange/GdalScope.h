#pragma once
// GDAL reports its problems through a process-wide handler that prints them;
// this program shows its own messages instead. While a scope lives GDAL's
// drivers are registered and its messages are kept rather than printed, so
// that the last one can be added to the program's own.

#include <string>

namespace varn {

class GdalScope {
 public:
  GdalScope();
  ~GdalScope();
  GdalScope(const GdalScope&) = delete;
  GdalScope& operator=(const GdalScope&) = delete;

  // GDAL's last message in parentheses, after a space; empty when it has
  // none.
  static std::string Detail();
};

}  // namespace varn
