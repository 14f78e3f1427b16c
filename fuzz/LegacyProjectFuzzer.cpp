// An older project's text files: the points (.XYZ) and, after a line "--",
// the symbols (.SEM), imported as the editor opens such a project (with an
// empty triangle file beside them), then drawn.

#include <algorithm>
#include <string_view>

#include "fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSeparator = "\n--\n";
  const std::size_t split = std::min(text.find(kSeparator), text.size());
  const std::string_view points = text.substr(0, split);
  const std::string_view symbols = text.substr(std::min(split + kSeparator.size(), text.size()));
  const std::filesystem::path stem = Scratch() / "eski";
  WriteBytes(std::filesystem::path(stem).concat(".XYZ"),
             {reinterpret_cast<const std::uint8_t*>(points.data()), points.size()});
  WriteBytes(std::filesystem::path(stem).concat(".SEM"),
             {reinterpret_cast<const std::uint8_t*>(symbols.data()), symbols.size()});
  WriteBytes(std::filesystem::path(stem).concat(".ucg"), {});
  OpenAndExercise(std::filesystem::path(stem).concat(".XYZ"), static_cast<int>(size));
  return 0;
}
