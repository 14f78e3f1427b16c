#pragma once
// The layer file (".tbk"): the layer table as text, one line per layer in
// table order, so that a surveyor can carry a layer scheme from project to
// project. A line holds the number (negative when off), the colour, the line
// type, the thickness with 2 decimals, the "Blastro" flag, the carried
// 16-bit value and the name, separated by blanks; Windows line ends; names in
// code page 1254.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Binary.h"
#include "model/LayerRecord.h"

namespace varn {

struct LayerFileError {
  int line = 0;        // 1-based
  std::string reason;  // what was wrong with it, in the program's words
};

struct LayerFileContents {
  // The layers of the lines before the first bad one.
  std::vector<LayerRecord> layers;
  std::optional<LayerFileError> error;
};

// The file's bytes as the dialog writes them.
Bytes LayerFileBytes(const std::vector<LayerRecord>& layers);
// Reads lines until the end or the first line that cannot be read. Blank
// lines at the end are not layers.
LayerFileContents ReadLayerFile(ByteView bytes);

// The message the dialog shows for a bad line of `path`.
std::string LayerFileErrorMessage(const std::filesystem::path& path, const LayerFileError& error);

// Written beside the old file and renamed over it; false when it failed.
bool WriteLayerFile(const std::filesystem::path& path, const std::vector<LayerRecord>& layers);

}  // namespace varn
