#pragma once
// Every import ends the same way whatever stopped it: a triangulation that
// refused the points or a file too big for memory becomes the result's
// message, and the progress shown goes.

#include <filesystem>
#include <new>
#include <type_traits>

#include "port/InteractionPort.h"
#include "triangulation/TriangulationError.h"

namespace varn {

template <class Run>
std::invoke_result_t<Run> GuardedImport(const std::filesystem::path& source, InteractionPort& port,
                                        Run&& run) {
  std::invoke_result_t<Run> result;
  try {
    result = run();
  } catch (const TriangulationError& error) {
    result = {};
    result.message = error.what();
  } catch (const std::bad_alloc&) {
    result = {};
    result.message = "Bellek yetmedi: " + source.string() + " bu bilgisayar için çok büyük.";
  }
  port.HideProgress();
  return result;
}

}  // namespace varn
