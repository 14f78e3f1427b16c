// A layer file (.tbk): read as the layer dialog loads it; what was read, written
// and read again, must then keep its bytes, so that a scheme carried from
// project to project does not drift.

#include <cstdlib>

#include "fuzz/FuzzHarness.h"
#include "projectfile/LayerFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn;
  const LayerFileContents read = ReadLayerFile(fuzz::Input(data, size));
  if (read.error) (void)LayerFileErrorMessage("FUZZ.tbk", *read.error);
  const Bytes written = LayerFileBytes(read.layers);
  const LayerFileContents again = ReadLayerFile(written);
  if (again.error || LayerFileBytes(again.layers) != written) std::abort();
  return 0;
}
