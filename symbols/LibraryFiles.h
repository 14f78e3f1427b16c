#pragma once
// Where the line-type and point-symbol libraries live: in the data directory,
// named by the project (at most 8 characters, without extension). A project
// that names none uses the libraries that come with the program.

#include <filesystem>
#include <string>
#include <string_view>

namespace varn {

inline constexpr std::string_view kDefaultLibraryName = "VELKA";
inline constexpr std::string_view kLineTypeExtension = ".SBI";
inline constexpr std::string_view kSymbolLibraryExtension = ".SBI5";

// The name without surrounding blanks; the default name when none is left.
std::string LibraryNameOrDefault(std::string_view name);

// The library file `directory` + `name` + `extension`, found whatever the
// case of its extension; the spelling above when there is none.
std::filesystem::path LibraryFile(const std::filesystem::path& directory, std::string_view name,
                                  std::string_view extension);

// The message for a library file that exists but cannot be used.
std::string DamagedLibraryMessage(const std::filesystem::path& file);

}  // namespace varn
