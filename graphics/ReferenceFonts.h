#pragma once
// Texts of a reference project name their fonts by number, and the numbers
// of another project need not be those of the open one. A number of 2 or
// more that the open project's font list lacks is looked for among the font
// files of the data directory; one found is loaded and listed. A number
// found nowhere leaves its texts in font 1.

#include <filesystem>

namespace varn {

class Project;
class TGCFontMan;

void FindReferenceFonts(const Project& reference, Project& open, TGCFontMan& fonts,
                        const std::filesystem::path& directory);

}  // namespace varn
