#include "graphics/ReferenceProjects.h"

#include <filesystem>
#include <optional>

#include "base/FindFile.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/ElementDrawing.h"
#include "graphics/LineDrawing.h"
#include "graphics/PointDrawing.h"
#include "graphics/RegionDrawing.h"
#include "graphics/SurveyPointDrawing.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/TextDrawing.h"
#include "projectfile/ProjectReader.h"

namespace varn {
namespace {

using P = ProjectParameters;

std::optional<std::filesystem::path> ReferenceFile(const DrawRequest& request,
                                                   const std::string& name) {
  std::filesystem::path path(name + ".KPD5");
  if (!path.has_parent_path()) path = request.session.projectPath.parent_path() / path;
  return FindExistingFile(path);
}

void DrawReference(DrawRequest& request, const Project& reference) {
  const ProjectParameters& p = Settings(request);
  DrawRegions(request, reference);
  if (p.Flag(P::kDrawLines)) DrawLines(request, reference);
  DrawPoints(request, reference);
  DrawTraversePoints(request, reference);
  DrawTriangulationPoints(request, reference);
  if (p.Flag(P::kDrawSymbols)) DrawSymbols(request, reference);
  if (AnyElementKindShown(p)) DrawElements(request, reference);
  if (p.Flag(P::kDrawTexts)) DrawTexts(request, reference);
}

}  // namespace

void DrawReferenceProjects(DrawRequest& request) {
  const std::vector<std::string>& names = request.session.project.ReferenceProjects;
  for (std::size_t slot = 0; slot < names.size() && slot < request.RefProjectFlags.size(); ++slot) {
    if (!request.RefProjectFlags[slot]) continue;
    const std::optional<std::filesystem::path> file = ReferenceFile(request, names[slot]);
    if (!file) continue;
    Project reference;
    if (!ReadProjectFile(*file, reference, request.session.port)) continue;
    DrawReference(request, reference);
    if (CheckCancel(request)) return;
  }
}

}  // namespace varn
