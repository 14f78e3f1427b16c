#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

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
#include "messages/Catalogues.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText = "kullanım: varn-cli render PROJE ÇIKTI.png [--size GxY]\n";
constexpr int kDefaultWidth = 1600;
constexpr int kDefaultHeight = 1000;
constexpr int kLargestSide = 20000;
constexpr int kFileNotFound = 465;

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
  int argc = 1;
  char name[] = "varn-cli";
  char* argv[] = {name, nullptr};
  const QGuiApplication application(argc, argv);

  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, words->File(0))) return kFailed;
  DrawResources resources;
  if (!LoadDrawResources(resources, session.project, DataDirectory(), port)) {
    std::cerr << (DataDirectory() / "velka.fnt").string() << CadMessage(kFileNotFound) << '\n';
    return kFailed;
  }
  const QImage image = RenderFullView(session, resources, *size);
  const std::string& out = words->File(1);
  if (!image.save(QString::fromStdString(out), "PNG")) {
    std::cerr << out << " dosyası yazılamadı !\n";
    return kFailed;
  }
  return kDone;
}

}  // namespace varn::cli
