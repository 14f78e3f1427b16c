// A script run on the small project as `varn-cli exec` runs it, saves
// included; the project is then validated, drawn and contoured.

#include <string_view>

#include "fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn::fuzz;
  const std::filesystem::path project = PlaceProject("", {});
  OpenAndExercise(project, static_cast<int>(size),
                  std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
