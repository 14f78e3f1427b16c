// A project file (.kpd5) opened with the small project's triangle, named-point
// and contour files beside it, then validated, drawn and contoured.

#include "fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn::fuzz;
  OpenAndExercise(PlaceProject(".kpd5", Input(data, size)), static_cast<int>(size));
  return 0;
}
