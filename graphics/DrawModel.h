#pragma once
// What a redraw reads and never changes: the open project with its TIN,
// contour and display settings, the fence and selection shown over it, the
// reference projects already read, and where the project lies (its contour
// file and raster images are found beside it). The caller fills it from
// whatever owns these; drawing sees nothing else of the editing session, so
// nothing a redraw does can change what is edited.
//
// Plain C++ without Qt: the layer that owns the editing session builds it
// without linking any drawing code.

#include <filesystem>

#include "contours/ContourSettings.h"
#include "model/Fence.h"
#include "model/Project.h"
#include "model/SelectionList.h"
#include "model/TextDefaults.h"
#include "projectfile/ReferenceProjectCache.h"
#include "terrain/TinDisplaySettings.h"
#include "terrain/TinStore.h"

namespace varn {

struct DrawModel {
  const Project& project;
  const TinStore& tin;
  const ContourSettings& contours;
  const TinDisplaySettings& tinDisplay;
  const Fence& fence;
  const SelectionList& selection;
  // The style of the labels the program writes itself (contour elevations).
  const TextDefaults& textDefaults;
  const ReferenceProjectCache& references;
  // The open project's file; empty while none is open.
  const std::filesystem::path& projectPath;
};

}  // namespace varn
