#include "graphics/ContourDrawing.h"

#include <optional>
#include <vector>

#include "graphics/ContourLabels.h"
#include "contours/ContourRecordReader.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/PointDrawing.h"
#include "graphics/TextDrawing.h"

namespace varn {
namespace {

using P = ProjectParameters;

// A device polyline holds no more points than this; a longer contour goes
// out in pieces that share their end points.
constexpr std::size_t kMaxPolylinePoints = 16000;
constexpr int kRecordsPerRefresh = 10;
constexpr int kLabelFont = 1;

struct ContourColours {
  Colour thin = 0;
  Colour index = 0;
  bool dashedOption = false;
  std::int32_t drawingScale = 0;
};

ContourColours ColoursOf(const ProjectParameters& p) {
  return {p.raw.Get(P::kThinContourColour), p.raw.Get(P::kIndexContourColour),
          p.Flag(P::kDashedContours), p.raw.Get(P::kDrawingScale)};
}

bool InClipWindow(const ViewRecord& view, const WorldPoint& p) {
  return InClipWindow(view, p.x, p.y);
}

// Walks the items of the contour file as a pen would: points inside the clip
// window are joined, points outside lift the pen, label stretches leave a
// gap that the elevation is written into.
class ContourPainter {
 public:
  explicit ContourPainter(DrawRequest& request)
      : request_(request),
        colours_(ColoursOf(Settings(request))),
        decimals_(LabelDecimals(request.model.contours.StoredInterval)),
        labelSize_(request.model.contours.LabelTextSize) {
    request_.canvas.SetPen(colours_.index, 1, PenStyle::Solid, MixMode::Copy);
  }
  ~ContourPainter() { request_.canvas.SetPen(colours_.index, 1, PenStyle::Solid, MixMode::Copy); }
  ContourPainter(const ContourPainter&) = delete;
  ContourPainter& operator=(const ContourPainter&) = delete;

  void Item(const ContourItem& item) {
    switch (item.code) {
      case ContourItem::ContourStart:
        StartContour(item.first, item.second);
        break;
      case ContourItem::LabelStretch:
        EnterStretch();
        break;
      case ContourItem::CurvePoint:
      case ContourItem::SegmentEnd:
        Point({item.second, item.first});
        break;
      case 0:
      case 4:
        penDown_ = false;
        break;
      default:
        break;
    }
  }

  // The end of a record: what is pending is drawn, and the line goes on
  // from its last point.
  void EndRecord() { DrawPending(); }

 private:
  void StartContour(double level, double kind) {
    DrawPending();
    line_.clear();
    penDown_ = false;
    inStretch_ = false;
    lastPoint_.reset();
    level_ = level;
    const bool index = kind == 2.0;
    const bool dashed =
        !index && colours_.dashedOption && ContourDashed(level, colours_.drawingScale);
    request_.canvas.SetPen(index ? colours_.index : colours_.thin, 1,
                           dashed ? PenStyle::Dash : PenStyle::Solid, MixMode::Copy);
  }

  void EnterStretch() {
    penDown_ = false;
    if (inStretch_) return;
    inStretch_ = true;
    stretchStart_ = lastPoint_;
  }

  void Point(const WorldPoint& p) {
    if (inStretch_) {
      inStretch_ = false;
      if (stretchStart_ && InClipWindow(request_.view, p)) DrawLabel(*stretchStart_, p);
    }
    lastPoint_ = p;
    if (!InClipWindow(request_.view, p)) {
      penDown_ = false;
      return;
    }
    const ScreenPoint s = WorldToScreen(request_.view, p.y, p.x);
    const PixelPoint pixel{s.x, s.y};
    if (!penDown_) {
      DrawPending();
      line_.assign(1, pixel);
      penDown_ = true;
      return;
    }
    if (line_.size() == kMaxPolylinePoints) DrawPending();
    line_.push_back(pixel);
  }

  // Draws the pending polyline and keeps its last point as the start of
  // the next one.
  void DrawPending() {
    if (line_.size() >= 2) {
      request_.canvas.Polyline(line_);
      line_.erase(line_.begin(), line_.end() - 1);
    }
  }

  void DrawLabel(const WorldPoint& start, const WorldPoint& end) {
    const LabelPlacement label = PlaceContourLabel(start, end, labelSize_ / 2);
    const ScreenPoint at = WorldToScreen(request_.view, label.anchor.y, label.anchor.x);
    DrawVectorText(request_, kLabelFont, {at.x, at.y}, ContourLabelText(level_, decimals_),
                   label.angle, labelSize_, labelSize_);
  }

  DrawRequest& request_;
  const ContourColours colours_;
  const int decimals_;
  const double labelSize_;
  double level_ = 0;
  std::vector<PixelPoint> line_;
  bool penDown_ = false;
  bool inStretch_ = false;
  std::optional<WorldPoint> lastPoint_;
  std::optional<WorldPoint> stretchStart_;
};

}  // namespace

void DrawContours(DrawRequest& request) {
  if (!request.model.contours.ContoursAvailable) return;
  ContourRecordReader reader(request.model.projectPath);
  ContourPainter painter(request);
  std::vector<ContourItem> items;
  for (int records = 1; reader.Next(items); ++records) {
    for (const ContourItem& item : items) painter.Item(item);
    painter.EndRecord();
    if (records % kRecordsPerRefresh == 0) Refresh(request);
    if (CheckCancel(request)) return;
  }
}

}  // namespace varn
