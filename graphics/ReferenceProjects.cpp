/*
 * Draws each shown reference project with the open project's drawing steps, passing the reference
 * as the entity source while the settings come from the request. Slots are walked in order up to
 * the shorter of the cache and the window's flag list.
 */
#include "graphics/ReferenceProjects.h"

#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/ElementDrawing.h"
#include "graphics/LineDrawing.h"
#include "graphics/PointDrawing.h"
#include "graphics/RegionDrawing.h"
#include "graphics/SurveyPointDrawing.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/TextDrawing.h"

namespace varn {
namespace {

using P = ProjectParameters;

void DrawReference(DrawRequest& request, const Project& reference) {
  // Lines, symbols, elements and texts obey the same flags as the open project's; regions and the
  // three point steps are called unconditionally here and decide inside.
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
  const ReferenceProjectCache& references = request.model.references;
  for (std::size_t slot = 0; slot < references.Size() && slot < request.RefProjectFlags.size();
       ++slot) {
    const Project* reference = references.At(slot);
    if (!request.RefProjectFlags[slot] || reference == nullptr) continue;
    DrawReference(request, *reference);
    // A cancel seen after one project leaves the later slots undrawn.
    if (CheckCancel(request)) return;
  }
}

}  // namespace varn
