// A triangle file (.ucg) loaded over the small project's points, then
// validated, drawn and contoured.

#include "fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn::fuzz;
  OpenAndExercise(PlaceProject(".ucg", Input(data, size)), static_cast<int>(size));
  return 0;
}
