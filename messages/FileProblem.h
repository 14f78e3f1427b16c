#pragma once
// Why a file the program needs could not be used, in the catalogues' words:
// a missing file and a damaged one call for different repairs.

#include <filesystem>
#include <string>

namespace varn {

// "PATH isimli Dosya Bulunamadı !" when nothing is at `path`, otherwise
// "PATH Okunamadı." (the file is there but damaged or unreadable).
std::string FileProblemText(const std::filesystem::path& path);

}  // namespace varn
