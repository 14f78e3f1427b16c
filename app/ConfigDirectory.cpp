/*
 * Resolves the settings folder, preferring a non-empty VARN_CONFIG_DIR, and builds both ini file
 * paths beneath it.
 */
#include "app/ConfigDirectory.h"

#include <QStandardPaths>
#include <cstdlib>

namespace varn {

std::filesystem::path ConfigDirectory() {
  // An empty variable counts as unset and falls back to Qt's per-user configuration location.
  if (const char* dir = std::getenv("VARN_CONFIG_DIR"); dir && *dir) return dir;
  return ToPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

std::filesystem::path VarnIniPath() {
  return ConfigDirectory() / "Varn56.ini";
}

std::filesystem::path VelkaIniPath() {
  return ConfigDirectory() / "Velka56.ini";
}

std::filesystem::path ToPath(const QString& text) {
  return std::filesystem::path(text.toStdString());
}

}  // namespace varn
