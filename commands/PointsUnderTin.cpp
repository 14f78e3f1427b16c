/*
 * Wraps entity removal and insertion so that the TIN follows the point table. For points it tells
 * the TIN after a removal and makes room before an insertion.
 */
#include "commands/PointsUnderTin.h"

#include "commands/Session.h"

namespace varn {

void RemoveEntityUnderTin(Session& session, EntityKind kind, int index) {
  RemoveEntity(session.project, session.selection, kind, index);
  // Done after the removal, with the same index the point had.
  if (kind == EntityKind::Point) session.tin.FollowProjectPointRemoval(index);
}

int InsertEntityUnderTin(Session& session, EntityKind kind, const EntityValue& value, int at) {
  if (const auto* point = std::get_if<PointRecord>(&value); point && kind == EntityKind::Point) {
    // Room is made before the insert, at the position the point's number will take.
    session.tin.MakeRoomForProjectPoint(PointInsertPosition(session.project, point->number));
  }
  return InsertEntity(session.project, session.selection, kind, value, at);
}

}  // namespace varn
