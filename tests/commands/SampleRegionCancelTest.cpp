// "Tüm kapalı bölgeler içindeki üçgenleri iptal" on the sample: every parcel
// loses the triangles whose centroids lie inside it, also the parcels where
// the point half a metre inside the first edge falls in a triangle that
// straddles the edge.

#include <gtest/gtest.h>

#include "commands/Dispatcher.h"
#include "commands/ProjectSession.h"
#include "model/PolygonBuffer.h"
#include "terrain/TriangleGeometry.h"
#include "terrain/TriangleState.h"
#include "tests/base/ScratchFolder.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

TEST(SampleRegionCancel, EveryRegionLosesTheTrianglesInside) {
  ScratchFolder folder;
  for (const auto& entry : std::filesystem::directory_iterator(VARN_SAMPLE_DIR)) {
    std::filesystem::copy_file(entry.path(), folder / entry.path().filename().string());
  }
  testing::ScriptedSession t;
  ASSERT_TRUE(OpenProject(t.session, folder / "ornek_arazi.kpd5")) << t.Transcript();
  Session& s = t.session;
  SelectCommand(s, 14409);
  PolygonBuffer outline;
  for (int r = 1; r <= s.project.RegionTable.Count(); ++r) {
    const auto& region = s.project.RegionTable.Load(r);
    if (!region || !outline.Fill(s.project, *region)) continue;
    int inside = 0;
    int cancelled = 0;
    for (const TriangleRecord& tr : s.tin.Triangles()) {
      const WorldPoint c = Centroid(s.project, tr);
      if (!PointInPolygon(outline, c.x, c.y)) continue;
      ++inside;
      if (tr.Cancelled()) ++cancelled;
    }
    EXPECT_GT(inside, 0) << "region " << r;
    EXPECT_EQ(cancelled, inside) << "region " << r;
  }
}

}  // namespace
}  // namespace varn
