#pragma once
// Taking entities out of their tables and putting them back while a TIN may
// stand on the point table: a point that leaves or comes back moves the
// TIN's own points and the triangles' corners with it.

#include "model/EntityTables.h"

namespace varn {

struct Session;

// RemoveEntity, with the TIN following a point that left.
void RemoveEntityUnderTin(Session& session, EntityKind kind, int index);
// InsertEntity (at the index hint), with room made in the TIN for a point.
int InsertEntityUnderTin(Session& session, EntityKind kind, const EntityValue& value, int at);

}  // namespace varn
