/*
 * Finds a file whose name may differ from the requested one only in the case of its extension, by
 * scanning the folder when the exact path is not a regular file.
 */
#include "base/FindFile.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>

#include "base/AsciiCase.h"

namespace varn {
namespace {

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::filesystem::path> FindExistingFile(const std::filesystem::path& path) {
  if (IsRegularFile(path)) return path;

  const std::filesystem::path folder = path.parent_path();
  const std::string stem = path.stem().string();
  const std::string extension = path.extension().string();
  std::optional<std::string> best;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
  // An error opening or reading the folder ends the scan quietly and gives no match.
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    const bool matches =
        name.size() == stem.size() + extension.size() && name.starts_with(stem) &&
        EqualIgnoringAsciiCase(std::string_view(name).substr(stem.size()), extension) &&
        IsRegularFile(entries->path());
    // Name order is byte order, so "proje.UCG" wins over "proje.Ucg".
    if (matches && (!best || name < *best)) best = name;
  }
  if (!best) return std::nullopt;
  return folder / *best;
}

}  // namespace varn
