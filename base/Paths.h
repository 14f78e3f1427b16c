#pragma once

#include <filesystem>
#include <string>

namespace varn {

// Where the program's own files live (the vector fonts, the symbol and
// line-type libraries, the default parameter record): $VARN_DATA_DIR when
// set, else the installed data folder, else data/ of the source tree.
std::filesystem::path DataDirectory();

// The path with its extension replaced (".ucg", ".MUN5", ...).
std::filesystem::path WithExtension(const std::filesystem::path& path, const std::string& ext);

// The extension in upper case, with its dot (".KPD5").
std::string UpperExtension(const std::filesystem::path& path);

}  // namespace varn
