/*
 * Builds the message for an unusable file by checking whether it exists; an error during that
 * check counts as a missing file.
 */
#include "messages/FileProblem.h"

#include <system_error>

#include "messages/Catalogues.h"

namespace varn {
std::string FileProblemText(const std::filesystem::path& path) {
  std::error_code ec;
  const bool there = std::filesystem::exists(path, ec);
  return path.string() + std::string(CadMessage(there ? Cad::kNotRead : Cad::kFileNotFound));
}

}  // namespace varn
