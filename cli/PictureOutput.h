#pragma once
// What the picture jobs share: the size option, the toolkit's set-up without
// a screen, and the PNG file.

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varn::cli {

constexpr int kDefaultWidth = 1600;
constexpr int kDefaultHeight = 1000;
constexpr int kLargestSide = 20000;

struct ImageSize {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
};

// "WxH" with both sides from 1 to kLargestSide pixels.
std::optional<ImageSize> ParseSize(std::string_view text);

// A batch renderer needs no screen; the toolkit is told so unless the
// caller chose a platform.
void UseOffscreenPlatformUnlessSet();

// The toolkit wants a private runtime folder and warns on stderr without one.
// A job started without it gets a folder of its own for as long as it runs.
class PrivateRuntimeFolder {
 public:
  PrivateRuntimeFolder();
  ~PrivateRuntimeFolder();
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

 private:
  std::filesystem::path path_;
};

// The toolkit's application of a picture job, in a private runtime folder.
class PictureApplication {
 public:
  PictureApplication();

 private:
  PrivateRuntimeFolder runtimeFolder_;
  int argc_ = 1;
  char name_[9] = "varn-cli";
  char* argv_[2] = {name_, nullptr};
  QGuiApplication application_;
};

// The picture as a PNG file, written whole beside the target and renamed
// over it.
bool SavePng(const QImage& image, const std::string& path);

}  // namespace varn::cli
