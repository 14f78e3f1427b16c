// A contour file (.MUN5): its parameters read when the small project opens,
// its contours drawn, then replaced by a contour run.

#include "fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn::fuzz;
  OpenAndExercise(PlaceProject(".MUN5", Input(data, size)), static_cast<int>(size));
  return 0;
}
