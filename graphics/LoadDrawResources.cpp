#include "graphics/LoadDrawResources.h"

#include "symbols/LibraryFiles.h"
#include "symbols/LoadLineTypes.h"
#include "symbols/LoadSymbolLibrary.h"

namespace varn {

bool LoadDrawResources(DrawResources& resources, const Project& project,
                       const std::filesystem::path& dataDirectory, InteractionPort& port) {
  const bool defaultFont =
      resources.fonts.LoadFont(dataDirectory / (std::string(Project::kBuiltInFontName) + ".fnt")) !=
      nullptr;
  for (const FontEntry& entry : project.FontTable) {
    // A font listed twice, or already loaded by that name, is loaded once.
    if (entry.name == Project::kBuiltInFontName || resources.fonts.FontByName(entry.name)) continue;
    resources.fonts.LoadFont(dataDirectory / (entry.name + ".fnt"));
  }
  resources.symbols = LoadSymbolLibrary(
      dataDirectory,
      LibraryNameOrDefault(project.Parameters.Text(ProjectParameters::kSymbolLibraryName)), port);
  try {
    resources.lineTypes = LoadLineTypes(dataDirectory, LibraryNameOrDefault(""), port).library;
  } catch (const InputClosed&) {
    // Nobody can pick another library (batch work): lines are drawn plainly.
  }
  return defaultFont;
}

}  // namespace varn
