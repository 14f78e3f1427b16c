/*
 * Parses image sizes, prepares the toolkit to run without a screen or runtime folder, and saves
 * pictures as PNG files written atomically.
 */
#include "cli/PictureOutput.h"

#include <QBuffer>
#include <QByteArray>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>

#include "base/FileIo.h"
#include "base/Numbers.h"

namespace varn::cli {

std::optional<ImageSize> ParseSize(std::string_view text) {
  // The text is split at the first 'x': "800x600" gives 800 by 600, and each side must parse and
  // lie from 1 to kLargestSide.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<std::int32_t> width = ParseInteger(text.substr(0, x));
  const std::optional<std::int32_t> height = ParseInteger(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  if (*width < 1 || *height < 1 || *width > kLargestSide || *height > kLargestSide) {
    return std::nullopt;
  }
  return ImageSize{*width, *height};
}

// runtimeFolder_ is declared before application_, so the folder and its variable exist when the
// application is built and are removed only after it is destroyed.
PictureApplication::PictureApplication() : application_(argc_, argv_) {}

void UseOffscreenPlatformUnlessSet() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

PrivateRuntimeFolder::PrivateRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  std::string name = (std::filesystem::temp_directory_path() / "varn-cli-XXXXXX").string();
  // mkdtemp replaces the X's in place, hence the mutable buffer; on failure path_ stays empty and
  // the environment is left unchanged.
  if (::mkdtemp(name.data()) == nullptr) return;  // mode 0700, as the toolkit asks
  path_ = name;
  setenv("XDG_RUNTIME_DIR", name.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
  // Only a folder that this object created is removed.
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool SavePng(const QImage& image, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is encoded in memory first, so a failed encoding leaves the target file untouched.
  if (!image.save(&buffer, "PNG")) return false;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  return WriteFileAtomically(path, ByteView(data, static_cast<std::size_t>(bytes.size())));
}

}  // namespace varn::cli
