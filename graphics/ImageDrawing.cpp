#include "graphics/ImageDrawing.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/QPainterCanvas.h"

namespace varn {
namespace {

using P = ProjectParameters;

// The file as recorded, or beside the project when recorded without folder.
std::string ImagePath(const DrawRequest& request, const std::string& recorded) {
  const std::filesystem::path path(recorded);
  if (path.is_absolute() || std::filesystem::exists(path)) return recorded;
  return (request.session.projectPath.parent_path() / path.filename()).string();
}

QPainter::CompositionMode MixOf(const ProjectParameters& p) {
  if (p.Flag(P::kImagesCoverEachOther)) return QPainter::CompositionMode_SourceOver;
  return p.raw.Get(P::kBackgroundColour) == 0 ? QPainter::RasterOp_SourceXorDestination
                                              : QPainter::RasterOp_SourceAndDestination;
}

// The visible part of the image, in its own pixels and in the window's.
struct Placement {
  QRectF source;
  QRectF target;
};

std::optional<Placement> Place(const ViewRecord& v, const ImageExtent& e, const QImage& image) {
  const double yLow = std::max(e.yMin, v.YMin);
  const double yHigh = std::min(e.yMax, v.YMax);
  const double xLow = std::max(e.xMin, v.XMin);
  const double xHigh = std::min(e.xMax, v.XMax);
  if (!(yLow < yHigh && xLow < xHigh)) return std::nullopt;
  const double across = image.width() / (e.yMax - e.yMin);
  const double down = image.height() / (e.xMax - e.xMin);
  const QRectF source((yLow - e.yMin) * across, (e.xMax - xHigh) * down, (yHigh - yLow) * across,
                      (xHigh - xLow) * down);
  const QRectF target((yLow - v.YMin) * v.Scale, v.ClientHeight - (xHigh - v.XMin) * v.Scale,
                      (yHigh - yLow) * v.Scale, (xHigh - xLow) * v.Scale);
  return Placement{source, target};
}

}  // namespace

void DrawImages(DrawRequest& request) {
  auto* canvas = dynamic_cast<QPainterCanvas*>(&request.canvas);
  if (canvas == nullptr) return;
  const Project& project = request.session.project;
  QPainter& painter = canvas->Painter();
  const QPainter::CompositionMode kept = painter.compositionMode();
  painter.setCompositionMode(MixOf(Settings(request)));
  for (const ImageRecord& record : project.ImageTable.Records()) {
    const ImageExtent extent = record.Extent();
    if (!(extent.yMin < request.view.YMax && extent.yMax > request.view.YMin &&
          extent.xMin < request.view.XMax && extent.xMax > request.view.XMin)) {
      continue;
    }
    const std::string path = ImagePath(request, record.Path());
    if (!std::filesystem::exists(path)) continue;
    const bool firstUse = !request.resources.images.Contains(path);
    if (firstUse) Prompt(request, path + " Yükleniyor..");
    const QImage& image = request.resources.images.Get(path);
    if (image.isNull()) {
      if (firstUse) Prompt(request, path + " Hatalı Resim !");
      continue;
    }
    if (const std::optional<Placement> place = Place(request.view, extent, image)) {
      painter.drawImage(place->target, image, place->source);
    }
  }
  painter.setCompositionMode(kept);
}

}  // namespace varn
