// A LandXML surface imported as the editor imports it: a file that is not a
// sound surface must be refused with the user's message and leave nothing
// behind; one that is imported must open as a project whose TIN holds.

#include <filesystem>
#include <sstream>

#include "commands/ScriptPort.h"
#include "fuzz/FuzzHarness.h"
#include "interchange/LandXmlImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn;
  namespace fs = std::filesystem;
  const fs::path in = fuzz::Scratch() / "YUZEY.xml";
  const fs::path out = fuzz::Scratch() / "YUZEY.kpd5";
  for (const char* e : {".kpd5", ".ucg", ".upn"}) fs::remove(fs::path(out).replace_extension(e));
  fuzz::WriteBytes(in, fuzz::Input(data, size));
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  const LandXmlImportResult result = ImportLandXml(in, out, port);
  if (!result.ok) {
    if (result.message.empty() || fs::exists(out)) std::abort();
    return 0;
  }
  fuzz::OpenAndExercise(out, static_cast<int>(size));
  return 0;
}
