/*
 * Locates the program's data folder and builds file names from a path's extension.
 */
#include "base/Paths.h"

#include <cstdlib>

#include "base/AsciiCase.h"

namespace varn {

std::filesystem::path DataDirectory() {
  // An empty VARN_DATA_DIR counts as unset.
  if (const char* env = std::getenv("VARN_DATA_DIR"); env && *env) return env;
  const std::filesystem::path installed = VARN_INSTALLED_DATA_DIR;
  std::error_code ec;
  if (std::filesystem::is_directory(installed, ec)) return installed;
  return VARN_SOURCE_DATA_DIR;
}

std::filesystem::path WithExtension(const std::filesystem::path& path, const std::string& ext) {
  std::filesystem::path result = path;
  // replace_extension adds the dot when ext lacks one.
  result.replace_extension(ext);
  return result;
}

// Empty when the path has no extension.
std::string UpperExtension(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) c = AsciiUpper(c);
  return ext;
}

}  // namespace varn
