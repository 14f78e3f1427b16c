#include "fuzz/FuzzHarness.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "base/FileIo.h"
#include "commands/ContourCommands.h"
#include "commands/ProjectSession.h"
#include "commands/Script.h"
#include "commands/ScriptPort.h"
#include "commands/ScriptRunner.h"
#include "commands/Session.h"
#include "commands/SessionDrawModel.h"
#include "graphics/DrawRequest.h"
#include "graphics/LoadDrawResources.h"
#include "graphics/Redraw.h"
#include "model/ViewRecord.h"

namespace varn::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStem = "fuzz";
constexpr std::string_view kFixtureExtensions[] = {".kpd5", ".ucg", ".upn", ".MUN5", ".snr"};
// A window this small keeps a redraw cheap and still crosses every step.
constexpr int kWindowWidth = 64;
constexpr int kWindowHeight = 48;
// Levels traced per run: enough to join, smooth and label contours.
constexpr double kLevels = 3;
constexpr int kMethods = 4;

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "varn-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// A run of the drawing code must hand the canvas runs that its points hold;
// a painter would read past them otherwise.
void CheckRuns(std::span<const PixelPoint> points, std::span<const std::int32_t> runLengths) {
  std::int64_t total = 0;
  for (const std::int32_t n : runLengths) {
    if (n < 0) std::abort();
    total += n;
  }
  if (total > static_cast<std::int64_t>(points.size())) std::abort();
}

// A loaded TIN must never break the rules the commands rely on: the loader
// refuses or repairs whatever would.
void CheckTin(const Session& session) {
  if (!session.tin.StructureProblems().empty()) std::abort();
}

void Redraw(Session& session) {
  DrawResources resources;
  if (!LoadDrawResources(resources, session.project, VARN_FUZZ_DATA_DIR, session.port)) return;
  ViewRecord view;
  view.Limits() = session.project.Limits;
  view.InUse = 1;
  view.ClientWidth = kWindowWidth;
  view.ClientHeight = kWindowHeight;
  FitFullView(view, session.project.Parameters.raw.Get(ProjectParameters::kTextDisplayFactor));
  NullCanvas canvas(kWindowWidth, kWindowHeight);
  DrawRequest request{DrawModelOf(session), view, canvas, resources, session.port};
  FullRedraw(request);
}

// A few levels across the TIN's elevations; a range that gives no sensible
// interval is left to the checks of the contour dialog.
void TraceContours(Session& session, int variant) {
  ContourSettings& contours = session.contours;
  const double span = contours.EndLevel - contours.StartLevel;
  if (!std::isfinite(span) || !(span > 0)) return;
  contours.ContourInterval = span / kLevels;
  contours.LabelEvery = 2;
  GenerateContours(session, 1 + variant % kMethods);
}

}  // namespace

const fs::path& Scratch() {
  static const ScratchFolder folder;
  return folder.Path();
}

void WriteBytes(const fs::path& path, ByteView bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

const Bytes& Fixture(std::string_view extension) {
  static const auto files = [] {
    std::vector<std::pair<std::string, Bytes>> read;
    for (const std::string_view e : kFixtureExtensions) {
      const fs::path path = fs::path(VARN_FUZZ_FIXTURE_DIR) / (std::string(kStem) + std::string(e));
      read.emplace_back(e, ReadWholeFile(path));
    }
    return read;
  }();
  for (const auto& [e, bytes] : files) {
    if (e == extension) return bytes;
  }
  throw std::logic_error("no fixture file " + std::string(extension));
}

fs::path PlaceProject(std::string_view extension, ByteView input) {
  const fs::path stem = Scratch() / kStem;
  for (const std::string_view e : kFixtureExtensions) {
    const fs::path path = fs::path(stem).concat(e);
    WriteBytes(path, e == extension ? input : ByteView(Fixture(e)));
  }
  return fs::path(stem).concat(".kpd5");
}

void OpenAndExercise(const fs::path& project, int variant, std::string_view script) {
  ParsedScript parsed = ParseScript(std::string(script));
  std::ostringstream transcript;
  ScriptPort port(std::move(parsed.lines), transcript);
  Session session(port);
  // A question or a file dialog that nobody answers ends the run, as it ends
  // a script that holds no answer.
  try {
    if (!OpenProject(session, project)) return;
    CheckTin(session);
    if (!parsed.error) {
      RunScript(session, port, transcript, [](Session& s) {
        return SaveSessionProject(s) ? std::string() : std::string("kaydedilemedi");
      });
      CheckTin(session);
    }
    Redraw(session);
    TraceContours(session, variant);
  } catch (const InputClosed&) {
  }
}

void NullCanvas::PolyPolyline(std::span<const PixelPoint> points,
                              std::span<const std::int32_t> runLengths) {
  CheckRuns(points, runLengths);
}

void NullCanvas::PolyPolygon(std::span<const PixelPoint> points,
                             std::span<const std::int32_t> runLengths) {
  CheckRuns(points, runLengths);
}

void NullCanvas::FillPolyPolygonWithPen(std::span<const PixelPoint> points,
                                        std::span<const std::int32_t> runLengths) {
  CheckRuns(points, runLengths);
}

}  // namespace varn::fuzz
