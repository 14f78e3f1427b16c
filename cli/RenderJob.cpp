/*
 * Renders a project's full plan view to a PNG. After the words are checked, the toolkit is set up
 * offscreen, the project is opened, and drawing resources and reference projects are loaded.
 * RenderFullView then fits the project's limits into a view the size of the image and redraws it
 * on a QPainter canvas.
 */
#include <QBuffer>
#include <QByteArray>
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
#include "cli/PictureOutput.h"
#include "commands/ReferenceDialog.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "commands/SessionDrawModel.h"
#include "graphics/DrawRequest.h"
#include "graphics/LoadDrawResources.h"
#include "graphics/QPainterCanvas.h"
#include "graphics/ReferenceFonts.h"
#include "graphics/Redraw.h"
#include "messages/FileProblem.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText = "kullanım: varn-cli render PROJE ÇIKTI.png [--size GxY]\n";
// The full view of the session's project in an image of `size`.
QImage RenderFullView(Session& session, DrawResources& resources, ImageSize size) {
  const double textFactor =
      session.project.Parameters.raw.Get(ProjectParameters::kTextDisplayFactor);
  ViewRecord view;
  view.Limits() = session.project.Limits;
  // The view is marked in use and its client area is given the image's size, so the full-view fit
  // matches the picture.
  view.InUse = 1;
  view.ClientWidth = size.width;
  view.ClientHeight = size.height;
  FitFullView(view, textFactor);
  QImage image(size.width, size.height, QImage::Format_RGB32);
  QPainterCanvas canvas(image);
  DrawRequest request{DrawModelOf(session), view, canvas, resources, session.port};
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
  // This must come before PictureApplication, because the platform is chosen when the application
  // is built.
  UseOffscreenPlatformUnlessSet();
  const PictureApplication application;

  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, words->File(0))) return kFailed;
  DrawResources resources;
  if (!LoadDrawResources(resources, session.project, DataDirectory(), port)) {
    // Any failure to load the resources is reported as a problem with velka.fnt in the data
    // directory.
    std::cerr << FileProblemText(DataDirectory() / "velka.fnt") << '\n';
    return kFailed;
  }
  const auto findFonts = [&](const Project& read) {
    FindReferenceFonts(read, session.project, resources.fonts, DataDirectory());
  };
  // findFonts lets the fonts of each reference project that is read be looked up, and every
  // message from the update goes out through the port.
  for (const std::string& text : UpdateReferenceProjects(session, findFonts)) port.Message(text);
  const QImage image = RenderFullView(session, resources, *size);
  const std::string& out = words->File(1);
  if (!SavePng(image, out)) {
    std::cerr << out << " dosyası yazılamadı !\n";
    return kFailed;
  }
  return kDone;
}

}  // namespace varn::cli
