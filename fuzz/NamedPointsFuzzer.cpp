// A named-point map (.upn) read while the small project's triangle file is
// loaded, then the TIN validated, drawn and contoured.

#include "fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn::fuzz;
  OpenAndExercise(PlaceProject(".upn", Input(data, size)), static_cast<int>(size));
  return 0;
}
