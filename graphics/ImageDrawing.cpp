/*
 * Paints the project's raster images first and then their frames. DrawImagePictures works only on
 * a QPainterCanvas: it sets the painter's composition mode for the whole pass, and skips images
 * outside the view or whose file does not exist. It loads each remaining image through the image
 * cache, with a prompt on first use, and draws only the visible part computed by Place; the
 * painter's previous mode is restored afterwards. DrawImageFrames runs on any canvas and outlines
 * framed images through DrawClippedRectangle.
 */
#include "graphics/ImageDrawing.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/QPainterCanvas.h"
#include "graphics/SegmentDrawing.h"

namespace varn {
namespace {

using P = ProjectParameters;

// The byte of an image record that asks for the image's outline; any value
// other than 0 does.
constexpr std::size_t kFrameFlagOffset = 192;

bool Framed(const ImageRecord& record) {
  return record.raw.bytes[kFrameFlagOffset] != 0;
}

bool MeetsView(const ViewRecord& v, const ImageExtent& e) {
  // The comparisons are strict, so an image that only touches the view along an edge is skipped.
  return e.yMin < v.YMax && e.yMax > v.YMin && e.xMin < v.XMax && e.xMax > v.XMin;
}

// The file as recorded, or beside the project when recorded without folder.
std::string ImagePath(const DrawRequest& request, const std::string& recorded) {
  const std::filesystem::path path(recorded);
  // A relative path that exists from the current directory is kept; otherwise only its file name
  // is looked for in the project's folder.
  if (path.is_absolute() || std::filesystem::exists(path)) return recorded;
  return (request.model.projectPath.parent_path() / path.filename()).string();
}

QPainter::CompositionMode MixOf(const ProjectParameters& p) {
  if (p.Flag(P::kImagesCoverEachOther)) return QPainter::CompositionMode_SourceOver;
  // A black background (0) mixes by XOR, any other background by AND.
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
  // Image pixels per world unit, across in y and down in x.
  const double across = image.width() / (e.yMax - e.yMin);
  const double down = image.height() / (e.xMax - e.xMin);
  // Image rows count from the top, which is xMax. Example: an extent of x 0..100 in 200 rows with
  // a view top of 80 puts the source top at (100 - 80) * 2 = 40.
  const QRectF source((yLow - e.yMin) * across, (e.xMax - xHigh) * down, (yHigh - yLow) * across,
                      (xHigh - xLow) * down);
  // Window rows also count down from the top: ClientHeight minus the height of xHigh above the
  // view's XMin, in pixels.
  const QRectF target((yLow - v.YMin) * v.Scale, v.ClientHeight - (xHigh - v.XMin) * v.Scale,
                      (yHigh - yLow) * v.Scale, (xHigh - xLow) * v.Scale);
  return Placement{source, target};
}

void DrawImagePictures(DrawRequest& request) {
  auto* canvas = dynamic_cast<QPainterCanvas*>(&request.canvas);
  if (canvas == nullptr) return;
  QPainter& painter = canvas->Painter();
  const QPainter::CompositionMode kept = painter.compositionMode();
  painter.setCompositionMode(MixOf(Settings(request)));
  for (const ImageRecord& record : request.model.project.ImageTable.Records()) {
    const ImageExtent extent = record.Extent();
    if (!MeetsView(request.view, extent)) continue;
    const std::string path = ImagePath(request, record.Path());
    if (!std::filesystem::exists(path)) continue;
    // Whether the cache already holds the path decides whether the loading and error prompts
    // appear, so each is shown once per path.
    const bool firstUse = !request.resources.images.Contains(path);
    if (firstUse) Prompt(request, path + " Yükleniyor..");
    const QImage& image = request.resources.images.Get(path);
    // A null image counts as unreadable and is skipped.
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

// Outlines show where a framed image lies even when its file is missing or
// the canvas cannot show pictures.
void DrawImageFrames(DrawRequest& request) {
  const ProjectParameters& p = Settings(request);
  request.canvas.SetPen(p.raw.Get(P::kSelectionColour), 1);
  for (const ImageRecord& record : request.model.project.ImageTable.Records()) {
    const ImageExtent e = record.Extent();
    if (Framed(record) && MeetsView(request.view, e)) {
      DrawClippedRectangle(request, e.xMin, e.yMin, e.xMax, e.yMax);
    }
  }
}

}  // namespace

void DrawImages(DrawRequest& request) {
  DrawImagePictures(request);
  DrawImageFrames(request);
}

}  // namespace varn
