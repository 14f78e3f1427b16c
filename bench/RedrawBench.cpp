// The million-point grid (1 996 002 triangles) in its full view at 1600x1000,
// point numbers and elevations on as a newly triangulated project has them.
//
// BM_PointLabels: the points step of a full redraw (a mark, a number and an
// elevation for every point) against a floor: the same marks drawn by one
// QPainter::drawPoints and the same label glyphs by one drawGlyphRun per
// font, prepared beforehand; `ratio` should stay at 3 or below.
// BM_FullRedraw: the whole picture, TIN pass included, for reference.
// BM_TriangleCancel: one click of the triangle cancel command as the user
// waits for it: the triangle found under the cursor, cancelled (or restored)
// in memory and in the triangle file, and the touched part of the window
// drawn again; it should stay within 50 ms. The first click also files the
// TIN by place and is reported apart (first_ms).
// BM_ElevationChange: one point's elevation changed and changed back, the
// triangles on it found through that filing. All are processor times.

#include <benchmark/benchmark.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Paths.h"
#include "bench/GridProject.h"
#include "commands/Session.h"
#include "commands/SessionDrawModel.h"
#include "graphics/DrawRequest.h"
#include "graphics/LabelGlyphs.h"
#include "graphics/PointDrawing.h"
#include "graphics/QPainterCanvas.h"
#include "graphics/Redraw.h"
#include "terrain/TriangleGeometry.h"
#include "terrain/TriangleState.h"

namespace {

using namespace varn;
using namespace varn::bench;
using P = ProjectParameters;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

QImage Blank() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

struct MillionScene {
  MillionScene() : grid(kMillionPoints) {
    if (!grid.Opened()) return;
    ProjectParameters& p = grid.session().project.Parameters;
    p.SetFlag(P::kDrawPointNumbers, true);
    p.SetFlag(P::kDrawElevations, true);
    p.SetFlag(P::kDrawPointMarkers, true);
    resources.fonts.LoadFont(DataDirectory() / "velka.fnt");
    view.FullXMin = kGridNorth;
    view.FullYMin = kGridEast;
    view.FullXMax = kGridNorth + kGridSpacing * (kMillionPoints.rows - 1);
    view.FullYMax = kGridEast + kGridSpacing * (kMillionPoints.columns - 1);
    view.ZMin = 85;
    view.ZMax = 115;
    view.ClientWidth = kWidth;
    view.ClientHeight = kHeight;
    FitFullView(view, 1.0);
    UpdateViewEdges(view, grid.session().project);
  }

  DrawRequest Request(Canvas& canvas) {
    return DrawRequest{DrawModelOf(grid.session()), view, canvas, resources, grid.session().port};
  }

  OpenedGridProject grid;
  ViewRecord view;
  DrawResources resources;
};

MillionScene& Scene() {
  static MillionScene scene;
  return scene;
}

// Measures and fonts from a real canvas; the marks and labels only noted.
class LabelTap final : public Canvas {
 public:
  struct Label {
    FontSpec font;
    PixelPoint at;
    std::string text;
  };

  LabelTap() : probe_(8, 8, QImage::Format_RGB32), metrics_(probe_) {}

  std::vector<QPoint> marks;
  std::vector<Label> labels;

  int Width() const override { return kWidth; }
  int Height() const override { return kHeight; }
  void ClipTo(int, int, int, int) override {}
  void NoClip() override {}
  void SetPen(Colour, int, PenStyle, MixMode) override {}
  void SetBrush(Colour, BrushStyle) override {}
  void SetFont(const FontSpec& font, Colour colour) override {
    metrics_.SetFont(font, colour);
    font_ = font;
  }
  void Line(PixelPoint, PixelPoint) override {}
  void Lines(std::span<const PixelSegment>) override {}
  void Polyline(std::span<const PixelPoint>) override {}
  void PolyPolyline(std::span<const PixelPoint>, std::span<const std::int32_t>) override {}
  void Polygon(std::span<const PixelPoint>) override {}
  void PolyPolygon(std::span<const PixelPoint>, std::span<const std::int32_t>) override {}
  void FillPolyPolygonWithPen(std::span<const PixelPoint>, std::span<const std::int32_t>) override {}
  void Ellipse(int, int, int, int) override {}
  void Arc(int, int, int, int, PixelPoint, PixelPoint) override {}
  void FillRect(int, int, int, int, Colour) override {}
  void Pixel(PixelPoint at, Colour) override { marks.emplace_back(at.x, at.y); }
  void Text(PixelPoint at, std::string_view text, double) override {
    labels.push_back({font_, at, std::string(text)});
  }
  int TextWidth(std::string_view text) const override { return metrics_.TextWidth(text); }
  int TextHeight() const override { return metrics_.TextHeight(); }

  // The painter's font and ascent for `font`.
  std::pair<QFont, int> Resolved(const FontSpec& font) {
    metrics_.SetFont(font, 0);
    return {metrics_.Painter().font(), QFontMetrics(metrics_.Painter().font()).ascent()};
  }

 private:
  QImage probe_;
  QPainterCanvas metrics_;
  FontSpec font_;
};

// What the floor draws: every mark, and per font every glyph of every label.
struct Floor {
  std::vector<QPoint> marks;
  std::vector<QGlyphRun> runs;
  std::vector<std::vector<quint32>> glyphs;
  std::vector<std::vector<QPointF>> positions;
};

Floor BuildFloor(MillionScene& scene) {
  LabelTap tap;
  DrawRequest request = scene.Request(tap);
  DrawPoints(request, scene.grid.session().project);
  Floor floor;
  floor.marks = std::move(tap.marks);
  struct FontGlyphs {
    FontSpec spec;
    int ascent = 0;
    std::unique_ptr<LabelGlyphs> glyphs;
  };
  std::vector<FontGlyphs> fonts;
  for (const LabelTap::Label& label : tap.labels) {
    std::size_t f = 0;
    while (f < fonts.size() && !(fonts[f].spec == label.font)) ++f;
    if (f == fonts.size()) {
      const auto [qfont, ascent] = tap.Resolved(label.font);
      fonts.push_back({label.font, ascent, std::make_unique<LabelGlyphs>(qfont)});
      floor.glyphs.emplace_back();
      floor.positions.emplace_back();
    }
    if (!fonts[f].glyphs->Append(label.text, QPointF(label.at.x, label.at.y + fonts[f].ascent),
                                 floor.glyphs[f], floor.positions[f])) {
      return {};
    }
  }
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    QGlyphRun run;
    run.setRawFont(fonts[f].glyphs->RawFont());
    run.setRawData(floor.glyphs[f].data(), floor.positions[f].data(),
                   static_cast<int>(floor.glyphs[f].size()));
    floor.runs.push_back(run);
  }
  return floor;
}

double FloorSeconds(const Floor& floor) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    QImage image = Blank();
    const double start = CpuSeconds();
    {
      QPainter painter(&image);
      painter.setPen(QPen(QColor(255, 255, 255), 1));
      painter.drawPoints(floor.marks.data(), static_cast<int>(floor.marks.size()));
      for (const QGlyphRun& glyphs : floor.runs) painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
    best = std::min(best, CpuSeconds() - start);
  }
  return best;
}

void BM_PointLabels(benchmark::State& state) {
  MillionScene& scene = Scene();
  if (!scene.grid.Opened()) {
    state.SkipWithError("open failed");
    return;
  }
  const Floor floor = BuildFloor(scene);
  if (floor.runs.empty()) {
    state.SkipWithError("the label font kerns digits: no floor of single glyphs");
    return;
  }
  const double floorSeconds = FloorSeconds(floor);
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QImage image = Blank();
    state.ResumeTiming();
    const double start = CpuSeconds();
    {
      QPainterCanvas canvas(image);
      DrawRequest request = scene.Request(canvas);
      DrawPoints(request, scene.grid.session().project);
    }
    total += CpuSeconds() - start;
  }
  const double each = total / static_cast<double>(state.iterations());
  state.counters["marks"] = static_cast<double>(floor.marks.size());
  state.counters["floor_ms"] = floorSeconds * 1000;
  state.counters["ratio"] = each / floorSeconds;
}
BENCHMARK(BM_PointLabels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

void BM_FullRedraw(benchmark::State& state) {
  MillionScene& scene = Scene();
  if (!scene.grid.Opened()) {
    state.SkipWithError("open failed");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    QImage image = Blank();
    state.ResumeTiming();
    QPainterCanvas canvas(image);
    DrawRequest request = scene.Request(canvas);
    FullRedraw(request);
  }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(2);

void BM_TriangleCancel(benchmark::State& state) {
  MillionScene& scene = Scene();
  if (!scene.grid.Opened()) {
    state.SkipWithError("open failed");
    return;
  }
  Session& session = scene.grid.session();
  QImage image = Blank();
  {
    QPainterCanvas canvas(image);
    DrawRequest request = scene.Request(canvas);
    FullRedraw(request);
  }
  session.tin.TakeChanges();
  // Clicks spread over the plan, each triangle toggled an even number of
  // times in the end, so the shared grid project is left as it was found.
  std::vector<WorldPoint> clicks;
  for (int k = 0; k < 16; ++k) {
    clicks.push_back({kGridEast + 4990.0 * std::fmod(k * 0.618034, 1.0) + 2.0,
                      kGridNorth + 4990.0 * std::fmod(k * 0.414214, 1.0) + 1.0});
  }
  std::vector<int> toggled;
  const auto click = [&](WorldPoint at) {
    const std::optional<TriangleRecord> found =
        LocateTriangle(session.tin, session.project, at.x, at.y);
    if (!found) return false;
    WriteCancelled(session.tin, std::abs(found->number), !found->Cancelled());
    toggled.push_back(std::abs(found->number));
    QPainterCanvas canvas(image);
    DrawRequest request = scene.Request(canvas);
    AreaRedraw(request, session.tin.TakeChanges());
    return true;
  };
  // The first click files the TIN by place for the partial redraws, which
  // the later ones use; it is timed on its own.
  const double firstStart = CpuSeconds();
  if (!click(clicks.back())) {
    state.SkipWithError("no triangle under a click");
    return;
  }
  const double firstSeconds = CpuSeconds() - firstStart;
  std::size_t next = 0;
  for (auto _ : state) {
    if (!click(clicks[next++ % clicks.size()])) {
      state.SkipWithError("no triangle under a click");
      return;
    }
  }
  std::map<int, int> times;
  for (const int t : toggled) ++times[t];
  for (const auto& [number, count] : times) {
    if (count % 2 == 1) {
      const TriangleRecord& t = session.tin.Triangle(number);
      WriteCancelled(session.tin, number, !t.Cancelled());
    }
  }
  session.tin.TakeChanges();
  state.counters["triangles"] = session.tin.TriangleCount();
  state.counters["first_ms"] = firstSeconds * 1000;
}
BENCHMARK(BM_TriangleCancel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(32);

// A new elevation for one point of the TIN, as interpolating the points
// without elevation gives, and the old one back: the bounds and spans of the
// triangles on the point follow each time.
void BM_ElevationChange(benchmark::State& state) {
  MillionScene& scene = Scene();
  if (!scene.grid.Opened()) {
    state.SkipWithError("open failed");
    return;
  }
  TinStore& tin = scene.grid.session().tin;
  const Table<PointRecord>& table = scene.grid.session().project.PointTable;
  const auto changeAndBack = [&](int slot) {
    PointRecord point = table.Slot(slot);
    const double z = point.z;
    point.z = z + 1.25;
    tin.ChangePoint(slot, point);
    point.z = z;
    tin.ChangePoint(slot, point);
  };
  // The first change may file the TIN by place; it is timed on its own.
  const double firstStart = CpuSeconds();
  changeAndBack(1);
  const double firstSeconds = CpuSeconds() - firstStart;
  std::int64_t slot = 1;
  for (auto _ : state) {
    slot = (slot + 104729) % tin.TinPointCount + 1;
    changeAndBack(static_cast<int>(slot));
  }
  tin.TakeChanges();
  state.counters["first_ms"] = firstSeconds * 1000;
}
BENCHMARK(BM_ElevationChange)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Iterations(2000);

}  // namespace
