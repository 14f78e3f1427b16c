// The full view of a 1 000 000-triangle TIN with its contours (1 m apart,
// every fifth one labelled), drawn into a 1600x1000 picture: the TIN pass and
// the contour pass as a redraw runs them. The floor is one batched
// QPainter::drawLines of exactly the segments the two passes put on the
// canvas, so `ratio` says what the drawing code costs above the toolkit's
// own line drawing; it should stay at 3 or below. Both are processor times.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <ctime>
#include <vector>

#include "base/Paths.h"
#include "bench/GridProject.h"
#include "commands/ContourCommands.h"
#include "commands/Session.h"
#include "commands/SessionDrawModel.h"
#include "graphics/ContourDrawing.h"
#include "graphics/DrawRequest.h"
#include "graphics/QPainterCanvas.h"
#include "graphics/Redraw.h"
#include "graphics/TerrainOverlay.h"
#include "tests/support/RecordingCanvas.h"

namespace {

using namespace varn;
using namespace varn::bench;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kControlMethod = 3;

// Processor time of this process: on a loaded machine the wall clock would
// mostly measure the other processes.
double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The grid project opened with its contours made and a full view of it.
struct RenderScene {
  RenderScene() {
    if (!grid.Opened()) return;
    Session& session = grid.session();
    ContourSettings& contours = session.contours;
    contours.StartLevel = std::floor(session.tin.ElevationRange.smallest);
    contours.EndLevel = std::ceil(session.tin.ElevationRange.largest);
    contours.ContourInterval = 1;
    contours.StoredInterval = 1;
    contours.LabelEvery = 5;
    contours.LabelSpacing = 500;
    contours.LabelTextSize = 10;
    GenerateContours(session, kControlMethod);
    session.project.Parameters.SetFlag(ProjectParameters::kDrawContours, true);
    resources.fonts.LoadFont(DataDirectory() / "velka.fnt");
    view.FullXMin = kGridNorth;
    view.FullYMin = kGridEast;
    view.FullXMax = kGridNorth + kGridSpacing * (kGridRows - 1);
    view.FullYMax = kGridEast + kGridSpacing * (kGridColumns - 1);
    view.ClientWidth = kWidth;
    view.ClientHeight = kHeight;
    FitFullView(view, 1.0);
    UpdateViewEdges(view, session.project);
  }

  void Draw(Canvas& canvas) {
    DrawRequest request{DrawModelOf(grid.session()), view, canvas, resources, grid.session().port};
    DrawTerrainPass(request);
    DrawContours(request);
  }

  OpenedGridProject grid;
  ViewRecord view;
  DrawResources resources;
};

RenderScene& Scene() {
  static RenderScene scene;
  return scene;
}

// Every segment the passes drew, as the toolkit's lines.
std::vector<QLine> DrawnSegments(RenderScene& scene) {
  testing::RecordingCanvas canvas(kWidth, kHeight);
  scene.Draw(canvas);
  std::vector<QLine> lines;
  const auto add = [&](varn::PixelPoint a, varn::PixelPoint b) {
    lines.emplace_back(a.x, a.y, b.x, b.y);
  };
  for (const testing::CanvasCall& call : canvas.calls) {
    const auto& p = call.points;
    if (call.what == "Lines") {
      for (std::size_t i = 0; i + 1 < p.size(); i += 2) add(p[i], p[i + 1]);
    } else if (call.what == "Polyline") {
      for (std::size_t i = 0; i + 1 < p.size(); ++i) add(p[i], p[i + 1]);
    } else if (call.what == "PolyPolyline") {
      std::size_t first = 0;
      for (const std::int32_t run : call.runs) {
        for (std::size_t i = first; i + 1 < first + static_cast<std::size_t>(run); ++i)
          add(p[i], p[i + 1]);
        first += static_cast<std::size_t>(run);
      }
    }
  }
  return lines;
}

QImage Blank() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

double FloorSeconds(const std::vector<QLine>& lines) {
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    QImage image = Blank();
    const double start = CpuSeconds();
    {
      QPainter painter(&image);
      QPen pen(QColor(128, 128, 128), 1);
      pen.setCosmetic(true);
      painter.setPen(pen);
      painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    best = std::min(best, CpuSeconds() - start);
  }
  return best;
}

void BM_RenderFullView(benchmark::State& state) {
  RenderScene& scene = Scene();
  if (!scene.grid.Opened()) {
    state.SkipWithError("open failed");
    return;
  }
  const std::vector<QLine> lines = DrawnSegments(scene);
  const double floor = FloorSeconds(lines);
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QImage image = Blank();
    state.ResumeTiming();
    const double start = CpuSeconds();
    {
      QPainterCanvas canvas(image);
      scene.Draw(canvas);
    }
    total += CpuSeconds() - start;
  }
  const double each = total / static_cast<double>(state.iterations());
  state.counters["triangles"] = scene.grid.session().tin.TriangleCount();
  state.counters["segments"] = static_cast<double>(lines.size());
  state.counters["floor_ms"] = floor * 1000;
  state.counters["ratio"] = each / floor;
}

BENCHMARK(BM_RenderFullView)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
