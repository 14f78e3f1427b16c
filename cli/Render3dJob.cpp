/*
 * Renders a project's 3D scene to a PNG. The words give the size and angles, the opened project's
 * .INI settings and TIN build a Scene3d, the camera takes the angles, and RenderScenePicture draws
 * the scene through OpenGL before SavePng writes the file. Unlike the flat render job, this job
 * does not switch to the offscreen platform, so it needs a display.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Numbers.h"
#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "cli/PictureOutput.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "scene3d/Scene3d.h"
#include "view3d/OffscreenScene.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText =
    "kullanım: varn-cli render3d PROJE ÇIKTI.png [--size GxY] [--azimuth DER] "
    "[--elevation DER]\n";

// A missing option gives the fallback; an option that is present but does not parse gives nothing,
// which the caller treats as wrong usage.
std::optional<double> AngleOption(const JobWords& words, const std::string& name, double fallback) {
  const std::optional<std::string> text = words.Value(name);
  if (!text) return fallback;
  return ParseReal(*text);
}

// OpenGL needs a display (a real one, or xvfb-run's); without one the
// toolkit would stop the program instead of saying so.
bool DisplayAvailable() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
         std::getenv("QT_QPA_PLATFORM") != nullptr;
}

}  // namespace

// The 3D window's picture of a project as a new window shows it (its
// settings from the project's ".INI"), from the given angles, as a PNG.
int Render3dJob(Args args) {
  const std::optional<JobWords> words =
      JobWords::Parse(args, {{"size"}, {"azimuth"}, {"elevation"}}, 2, 2);
  const std::optional<std::string> sizeText = words ? words->Value("size") : std::nullopt;
  const std::optional<ImageSize> size = !words     ? std::nullopt
                                        : sizeText ? ParseSize(*sizeText)
                                                   : ImageSize{1000, 750};
  if (!size) {
    std::cerr << kUsageText;
    return kUsage;
  }
  if (!DisplayAvailable()) {
    std::cerr << "3D resim için bir ekran gerekli (DISPLAY yok); xvfb-run ile çalıştırın.\n";
    return kFailed;
  }
  // Built before the project is opened and kept until the job returns.
  const PictureApplication application;

  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, words->File(0))) return kFailed;
  IniFile ini = IniFile::Parse("");
  try {
    std::filesystem::path iniPath = session.projectPath;
    // A copy of the path is renamed, so projectPath stays unchanged for Scene3d::Create;
    // "site.kpd5" gives "site.INI".
    ini = IniFile::Load(iniPath.replace_extension(".INI"));
  } catch (const std::runtime_error&) {
    // An unreadable settings file: the defaults.
  }
  Scene3d scene = Scene3d::Create(session.projectPath, session.project, TrianglesOfTin(session.tin), ini);
  // A problem with the triangles is reported, but the picture is still drawn.
  if (!scene.triangles.error.empty()) std::cerr << scene.triangles.error << '\n';
  const std::optional<double> azimuth = AngleOption(*words, "azimuth", scene.settings.azimuthDegrees);
  const std::optional<double> elevation =
      AngleOption(*words, "elevation", scene.settings.elevationDegrees);
  // The angles are checked only after the project has been opened, yet a bad angle still ends with
  // the usage text and status 2.
  if (!azimuth || !elevation) {
    std::cerr << kUsageText;
    return kUsage;
  }
  // Degrees from the words or the settings become radians for the camera.
  scene.camera.azimuth = static_cast<float>(Radians(*azimuth));
  scene.camera.elevation = static_cast<float>(Radians(*elevation));
  const QImage image = RenderScenePicture(scene, session.project, size->width, size->height);
  if (image.isNull()) {
    std::cerr << "OpenGL bağlamı kurulamadı.\n";
    return kFailed;
  }
  const std::string& out = words->File(1);
  if (!SavePng(image, out)) {
    std::cerr << out << " dosyası yazılamadı !\n";
    return kFailed;
  }
  return kDone;
}

}  // namespace varn::cli
