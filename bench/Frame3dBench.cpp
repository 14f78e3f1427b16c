// Frames of the 3D window under this machine's OpenGL (software rendering
// under Xvfb here): the sample project and the 998 002-triangle grid, the
// camera turned a step each frame as a drag of the mouse turns it. Each
// frame is finished (glFinish) before the next, so the time is the frame's
// whole cost. Needs a display: run under xvfb-run.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/varn_frame3d_bench

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <sstream>

#include "bench/GridProject.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "scene3d/Scene3d.h"
#include "view3d/OffscreenScene.h"

namespace {

using namespace varn;
using namespace varn::bench;

constexpr int kWidth = 1000;
constexpr int kHeight = 750;

// The scene of a project as a new 3D window sets it up.
struct Frames {
  explicit Frames(Session& session) : session(session) {
    scene = Scene3d::Create(session.projectPath, session.project, TrianglesOfTin(session.tin),
                            IniFile::Parse(""));
    QElapsedTimer timer;
    timer.start();
    opened = offscreen.Open(scene, session.project, kWidth, kHeight);
    listSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  }
  Session& session;
  Scene3d scene;
  OffscreenScene offscreen;
  bool opened = false;
  double listSeconds = 0;
};

void RunFrames(benchmark::State& state, Session& session, Detail detail) {
  Frames frames(session);
  if (!frames.opened) {
    state.SkipWithError("no OpenGL context (run under xvfb-run)");
    return;
  }
  for (auto _ : state) {
    MoveByTool(frames.scene.camera, ToolMove::LeftToRight);
    frames.offscreen.Render(frames.scene, session.project, true, detail);
  }
  state.counters["triangles"] = static_cast<double>(frames.scene.triangles.faces.size());
  state.counters["lists_s"] = frames.listSeconds;
}

void SampleFrame(benchmark::State& state) {
  std::ostringstream quiet;
  ScriptPort port({}, quiet);
  Session session(port);
  const std::filesystem::path sample =
      std::filesystem::path(VARN_SOURCE_DIR) / "data/sample/ornek_arazi.kpd5";
  if (!OpenProject(session, sample)) {
    state.SkipWithError("the sample project does not open");
    return;
  }
  RunFrames(state, session, Detail::Full);
}
BENCHMARK(SampleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The full surface (a frame at rest), and the lighter one the window draws
// while the camera moves.
void MillionTriangleFrame(benchmark::State& state, Detail detail) {
  OpenedGridProject grid;
  if (!grid.Opened()) {
    state.SkipWithError("the grid project does not open");
    return;
  }
  ProjectLimits& limits = grid.session().project.Limits;
  limits.FullXMin = kGridNorth;
  limits.FullYMin = kGridEast;
  limits.FullXMax = kGridNorth + (kGridRows - 1) * kGridSpacing;
  limits.FullYMax = kGridEast + (kGridColumns - 1) * kGridSpacing;
  RunFrames(state, grid.session(), detail);
}
BENCHMARK_CAPTURE(MillionTriangleFrame, AtRest, Detail::Full)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(MillionTriangleFrame, Moving, Detail::Moving)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
