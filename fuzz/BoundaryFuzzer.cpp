// A boundary file (.snr) loaded over the small project's TIN with the load
// command, its edges then forced into the TIN along the boundary, and the
// result validated, drawn and contoured.

#include <string>

#include "fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn::fuzz;
  const std::filesystem::path project = PlaceProject(".snr", Input(data, size));
  const std::string script = "command 14314\nfile " +
                             std::filesystem::path(project).replace_extension(".snr").string() +
                             "\ncommand 14313\nanswer yes\n";
  OpenAndExercise(project, static_cast<int>(size), script);
  return 0;
}
