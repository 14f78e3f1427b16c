#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "base/FileIo.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "graphics/DrawRequest.h"
#include "graphics/LoadDrawResources.h"
#include "graphics/QPainterCanvas.h"
#include "graphics/Redraw.h"
#include "messages/FileProblem.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText = "kullanım: varn-cli render PROJE ÇIKTI.png [--size GxY]\n";
constexpr int kDefaultWidth = 1600;
constexpr int kDefaultHeight = 1000;
constexpr int kLargestSide = 20000;

struct ImageSize {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
};

// "WxH" with both sides from 1 to kLargestSide pixels.
std::optional<ImageSize> ParseSize(std::string_view text) {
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

// A batch renderer needs no screen; the toolkit is told so unless the
// caller chose a platform.
void UseOffscreenPlatformUnlessSet() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The toolkit wants a private runtime folder and warns on stderr without one.
// A job started without it gets a folder of its own for as long as it runs.
class PrivateRuntimeFolder {
 public:
  PrivateRuntimeFolder() {
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
    std::string name = (std::filesystem::temp_directory_path() / "varn-cli-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) return;  // mode 0700, as the toolkit asks
    path_ = name;
    setenv("XDG_RUNTIME_DIR", name.c_str(), 1);
  }
  ~PrivateRuntimeFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

 private:
  std::filesystem::path path_;
};

// The picture as a PNG file, written whole beside the target and renamed
// over it.
bool SavePng(const QImage& image, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return false;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  return WriteFileAtomically(path, ByteView(data, static_cast<std::size_t>(bytes.size())));
}

// The full view of the session's project in an image of `size`.
QImage RenderFullView(Session& session, DrawResources& resources, ImageSize size) {
  const double textFactor =
      session.project.Parameters.raw.Get(ProjectParameters::kTextDisplayFactor);
  ViewRecord view;
  view.Limits() = session.project.Limits;
  view.InUse = 1;
  view.ClientWidth = size.width;
  view.ClientHeight = size.height;
  FitFullView(view, textFactor);
  QImage image(size.width, size.height, QImage::Format_RGB32);
  QPainterCanvas canvas(image);
  DrawRequest request{session, view, canvas, resources, session.port};
  FullRedraw(request);
  return image;
}

}  // namespace

// Draws the full view of a project as a graphics window of the given size
// shows it after opening, and saves it as a PNG picture.
int RenderJob(Args args) {
  const std::optional<JobWords> words = JobWords::Parse(args, {{"size"}}, 2, 2);
  const std::optional<std::string> sizeText = words ? words->Value("size") : std::nullopt;
  const std::optional<ImageSize> size = !words     ? std::nullopt
                                        : sizeText ? ParseSize(*sizeText)
                                                   : ImageSize{};
  if (!size) {
    std::cerr << kUsageText;
    return kUsage;
  }
  UseOffscreenPlatformUnlessSet();
  const PrivateRuntimeFolder runtimeFolder;
  int argc = 1;
  char name[] = "varn-cli";
  char* argv[] = {name, nullptr};
  const QGuiApplication application(argc, argv);

  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, words->File(0))) return kFailed;
  DrawResources resources;
  if (!LoadDrawResources(resources, session.project, DataDirectory(), port)) {
    std::cerr << FileProblemText(DataDirectory() / "velka.fnt") << '\n';
    return kFailed;
  }
  const QImage image = RenderFullView(session, resources, *size);
  const std::string& out = words->File(1);
  if (!SavePng(image, out)) {
    std::cerr << out << " dosyası yazılamadı !\n";
    return kFailed;
  }
  return kDone;
}

}  // namespace varn::cli
