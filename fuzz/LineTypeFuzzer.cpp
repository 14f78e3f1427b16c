// A line-type library (.SBI): loaded as a project's library is, then every
// type drawn along segments of several lengths and directions.

#include <sstream>

#include "commands/ScriptPort.h"
#include "fuzz/FuzzHarness.h"
#include "symbols/LoadLineTypes.h"
#include "symbols/PatternedSegment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn;
  fuzz::WriteBytes(fuzz::Scratch() / "FUZZ.SBI", fuzz::Input(data, size));
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  const LineTypeLoad load = LoadLineTypes(fuzz::Scratch(), "FUZZ", port);
  if (load.outcome != LineTypeLoadOutcome::Loaded) return 0;
  fuzz::NullCanvas canvas(64, 48);
  constexpr PixelPoint kEnds[][2] = {
      {{0, 0}, {63, 47}}, {{60, 5}, {2, 5}}, {{10, 10}, {10, 11}}, {{-500, 20}, {900, 30}}};
  for (int type = 0; type <= 40; ++type) {
    for (const auto& ends : kEnds) {
      DrawPatternedSegment(canvas, load.library, type, 0, ends[0], ends[1]);
    }
  }
  return 0;
}
