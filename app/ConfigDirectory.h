#pragma once
// Where the program's settings files live: the folder that plays the part of
// the Windows directory for "Varn56.ini" and "Velka56.ini". It is
// $VARN_CONFIG_DIR when set (tests always set it), else the user's
// configuration folder for this program.

#include <QString>
#include <filesystem>

namespace varn {

std::filesystem::path ConfigDirectory();
// "Varn56.ini": the editor's own settings.
std::filesystem::path VarnIniPath();
// "Velka56.ini": window placements shared with the family's CAD windows.
std::filesystem::path VelkaIniPath();

std::filesystem::path ToPath(const QString& text);

}  // namespace varn
