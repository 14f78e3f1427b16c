#include "terrain/NewTinPoint.h"

#include "model/Project.h"
#include "terrain/AddedPointLog.h"
#include "terrain/TinStore.h"

namespace varn {

int AppendTinPoint(TinStore& tin, Project& project, WorldPoint at, double z) {
  // The counters go into the project file, so undo gives them back too.
  tin.NoteCountersChange();
  PointRecord point{.number = project.NewPointNumber(), .x = at.x, .y = at.y, .z = z};
  project.StampNewEntity(point);
  // On the disk before any triangle uses it, so that the triangle file never
  // refers to a point the project cannot get back.
  if (!tin.AddedPointLog.empty()) LogAddedPoint(tin.AddedPointLog, point);
  ++tin.AddedPointCount;
  project.ProjectChanged = true;
  tin.NewPointsAdded = true;
  return tin.AppendPoint(point);
}

}  // namespace varn
