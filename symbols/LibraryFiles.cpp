/*
 * Turns a project's library name into a file path, falling back to the default name when it is
 * blank and to the constructed spelling when no file is found, and words the damaged-file message.
 */
#include "symbols/LibraryFiles.h"

#include "base/FindFile.h"
#include "base/TrimBlanks.h"
#include "messages/Catalogues.h"

namespace varn {
std::string LibraryNameOrDefault(std::string_view name) {
  const std::string trimmed(TrimBlanks(name));
  return trimmed.empty() ? std::string(kDefaultLibraryName) : trimmed;
}

std::filesystem::path LibraryFile(const std::filesystem::path& directory, std::string_view name,
                                  std::string_view extension) {
  // Name and extension are joined as they are; for example "VELKA" and ".SBI" give "VELKA.SBI".
  const std::filesystem::path file = directory / (std::string(name) + std::string(extension));
  return FindExistingFile(file).value_or(file);
}

std::string DamagedLibraryMessage(const std::filesystem::path& file) {
  // No separator is added between the path and the catalogue text.
  return file.string() + std::string(CadMessage(Cad::kReadError));
}

}  // namespace varn
