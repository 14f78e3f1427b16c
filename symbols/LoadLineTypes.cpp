/*
 * LoadLineTypes loops. A regular file under the current name ends the loop as loaded, or as
 * damaged after a message when it cannot be read or decoded. A missing file is reported and an
 * open dialog is shown. The chosen file's stem becomes the new name, and the loop looks again. A
 * cancel or a choice that is no regular file ends it as missing.
 */
#include "symbols/LoadLineTypes.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/FileIo.h"
#include "messages/Catalogues.h"
#include "symbols/LibraryFiles.h"

namespace varn {
namespace {

std::optional<LineTypeLibrary> ReadLineTypes(const std::filesystem::path& file) {
  try {
    return DecodeLineTypes(ReadWholeFile(file));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

bool IsRegularFile(const std::filesystem::path& file) {
  // The error_code overload makes a filesystem error read as "not a regular file" instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

LineTypeLoad LoadLineTypes(const std::filesystem::path& dataDirectory, std::string name,
                           InteractionPort& port) {
  for (;;) {
    const std::filesystem::path file = LibraryFile(dataDirectory, name, kLineTypeExtension);
    if (IsRegularFile(file)) {
      std::optional<LineTypeLibrary> library = ReadLineTypes(file);
      if (!library) {
        port.Message(DamagedLibraryMessage(file));
        return {{}, std::move(name), LineTypeLoadOutcome::Damaged};
      }
      return {std::move(*library), std::move(name), LineTypeLoadOutcome::Loaded};
    }
    // The message shows the plain spelling of name and ".SBI", not any file found with another
    // case.
    port.Message((dataDirectory / name).string() + std::string(kLineTypeExtension) + " " +
                 std::string(CadMessage(Cad::kLineTypesMissing)));
    const auto chosen = port.OpenFile("", CadMessage(Cad::kLineTypeFilter), dataDirectory.string());
    if (!chosen || !IsRegularFile(*chosen)) {
      return {{}, std::move(name), LineTypeLoadOutcome::Missing};
    }
    // Only the stem is kept, so "ABC.sbi" gives the name "ABC" and the next lookup is again in the
    // data directory.
    name = std::filesystem::path(*chosen).stem().string();
  }
}

}  // namespace varn
