/*
 * Reads and decodes a symbol library file. A missing file quietly gives an empty library, while an
 * unreadable or undecodable one is reported through the port and also gives an empty one. The name
 * overload resolves the path first.
 */
#include "symbols/LoadSymbolLibrary.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include "base/FileIo.h"
#include "symbols/LibraryFiles.h"
#include "symbols/SymbolLibraryFormat.h"

namespace varn {

SymbolLibrary LoadSymbolLibrary(const std::filesystem::path& file, InteractionPort& port) {
  std::error_code ec;
  // Unlike a damaged file, an absent one produces no message.
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  std::optional<SymbolLibrary> library;
  try {
    library = DecodeSymbolLibrary(ReadWholeFile(file));
  } catch (const std::runtime_error&) {
    library = std::nullopt;
  }
  if (!library) {
    port.Message(DamagedLibraryMessage(file));
    return {};
  }
  return std::move(*library);
}

SymbolLibrary LoadSymbolLibrary(const std::filesystem::path& dataDirectory, std::string_view name,
                                InteractionPort& port) {
  return LoadSymbolLibrary(LibraryFile(dataDirectory, name, kSymbolLibraryExtension), port);
}

}  // namespace varn
