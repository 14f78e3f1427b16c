// TIN edits and point deletions on a copy of the sample project: the project
// on disk always opens with a sound TIN, and the undo history gives back the
// files byte for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "commands/DeleteFencedOrSelected.h"
#include "commands/DeletePoints.h"
#include "commands/ProjectSession.h"
#include "commands/UndoCommands.h"
#include "terrain/ForceEdges.h"
#include "terrain/InsertPoint.h"
#include "terrain/NewTinPoint.h"
#include "terrain/PointFan.h"
#include "terrain/TriangleGeometry.h"
#include "terrain/TriangleState.h"
#include "terrain/VoidTriangle.h"
#include "tests/base/ScratchFolder.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::ScriptedSession;

// The stem shared by the sample's project file (".kpd5") and its TIN file (".ucg").
constexpr const char* kStem = "ornek_arazi";
// A triangulation point of the sample that the TIN uses through the map.
constexpr std::int32_t kNamedNumber = 300000002;

// Copies every file of the sample directory into a scratch folder, so that saves and undo writes
// never touch the sample.
struct SampleCopy {
  SampleCopy() {
    for (const auto& entry : std::filesystem::directory_iterator(VARN_SAMPLE_DIR)) {
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename().string());
    }
  }
  std::filesystem::path Path(const std::string& extension = ".kpd5") const {
    return folder / (std::string(kStem) + extension);
  }
  // Whole-file bytes, used for the byte-for-byte comparisons before edits, after them and after
  // undo.
  Bytes Read(const std::string& extension) const { return ReadWholeFile(Path(extension)); }

  ScratchFolder folder;
};

// Adds up the plan areas of all non-void triangles. Each area is half the absolute cross product
// of two edge vectors, so vertex order does not matter. For example, vertices (y,x) = (0,0),
// (2,0), (0,2) give |2·2 − 0·0| / 2 = 2.
double LiveArea(const Session& session) {
  double area = 0;
  for (const TriangleRecord& t : session.tin.Triangles()) {
    if (IsVoidTriangle(t)) continue;
    const PointRecord& a = session.project.PointTable.Slot(t.vertex[0]);
    const PointRecord& b = session.project.PointTable.Slot(t.vertex[1]);
    const PointRecord& c = session.project.PointTable.Slot(t.vertex[2]);
    area += std::abs((b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y)) / 2;
  }
  return area;
}

TEST(SampleTinEdits, FenceAroundANamedPointDeleteSaveReopen) {
  SampleCopy copy;
  // The one scripted answer is there for the yes/no question asked during the deletion.
  ScriptedSession t("answer yes\n");
  ASSERT_TRUE(OpenProject(t.session, copy.Path())) << t.Transcript();
  Session& session = t.session;
  // The point's slot as the TIN maps it. A result of 0 means the number is no longer in the map,
  // as checked after the deletion.
  const int slot = session.tin.SlotOfPointNumber(kNamedNumber);
  // The named point sits past the project's own point slots.
  ASSERT_GT(slot, session.project.PointTable.Count());
  const PointRecord named = session.project.PointTable.Slot(slot);
  const double area = LiveArea(session);
  const int triangles = session.tin.TriangleCount();
  // Turns on drawing of triangulation points before the fence deletion.
  session.project.Parameters.SetFlag(ProjectParameters::kDrawTriangulationPoints, true);
  const double r = 0.5;
  // A closed 1 m square, centred on the point, with its first vertex repeated. Coordinates are
  // given as (y, x).
  session.fence.Assign({{named.y - r, named.x - r},
                        {named.y + r, named.x - r},
                        {named.y + r, named.x + r},
                        {named.y - r, named.x + r},
                        {named.y - r, named.x - r}});

  DeleteFencedOrSelected(session);
  EXPECT_EQ(session.tin.SlotOfPointNumber(kNamedNumber), 0);
  EXPECT_EQ(session.tin.Validate(), std::vector<std::string>{});
  ASSERT_TRUE(SaveSessionProject(session)) << t.Transcript();

  ScriptedSession again;
  ASSERT_TRUE(OpenProject(again.session, copy.Path())) << again.Transcript();
  EXPECT_EQ(again.session.tin.Validate(), std::vector<std::string>{});
  EXPECT_EQ(again.session.tin.SlotOfPointNumber(kNamedNumber), 0);
  // The reopened TIN must have as many triangles as before the deletion.
  EXPECT_EQ(again.session.tin.TriangleCount(), triangles);
  // An inner point: its star is covered again, by fewer triangles.
  EXPECT_NEAR(LiveArea(again.session), area, 1e-6 * area);
}

// One random edit of the kinds a surveyor makes, as one undo step.
class RandomEdits {
 public:
  // A fixed seed makes the sequence of edits, and so the test's outcome, the same on every run.
  RandomEdits(Session& session, std::uint32_t seed) : s_(session), random_(seed) {}

  void Once() {
    // choice runs from 0 to 9: 0–2 toggle (30%), 3–4 swap, 5–6 add (20% each), 7 raises a height,
    // 8 deletes a plan point, 9 deletes a survey point.
    const int choice = Pick(0, 9);
    if (choice <= 2) {
      Toggle();
    } else if (choice <= 4) {
      Swap();
    } else if (choice <= 6) {
      Add();
    } else if (choice == 7) {
      SetZ();
    } else if (choice == 8) {
      DeletePoints(s_, {Pick(1, s_.project.PointTable.Count())});
    } else {
      DeleteSurvey();
    }
  }

 private:
  // Both bounds are inclusive.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // Keeps barycentric weights away from 0 and 1, so new points do not land on a vertex.
  double Unit() { return std::uniform_real_distribution<double>(0.05, 0.95)(random_); }

  // Draws random triangle numbers until a non-void one comes up. At least one live triangle must
  // exist for this to return.
  int LiveTriangle() {
    for (;;) {
      const int i = Pick(1, s_.tin.TriangleCount());
      if (!IsVoidTriangle(s_.tin.Triangle(i))) return i;
    }
  }

  void Toggle() {
    // The step is held for the whole method, so the change is recorded as one undo step.
    const TinEditStep step(s_);
    const int i = LiveTriangle();
    WriteCancelled(s_.tin, i, !s_.tin.Triangle(i).Cancelled());
  }

  // Forces the other diagonal of a triangle and one of its neighbours.
  void Swap() {
    const TinEditStep step(s_);
    const int i = LiveTriangle();
    const TriangleRecord& t = s_.tin.Triangle(i);
    // Picks one of the triangle's three neighbours. A number below 1 means that edge has no
    // neighbour, and the swap is skipped.
    const auto k = static_cast<std::size_t>(Pick(0, 2));
    const std::int32_t u = t.neighbour[k];
    if (u < 1) return;
    const TriangleRecord& other = s_.tin.Triangle(u);
    std::int32_t far = 0;
    // far ends up as a vertex of the neighbour that is not in t, the end of the other diagonal.
    for (const std::int32_t v : other.vertex) {
      if (std::ranges::find(t.vertex, v) == t.vertex.end()) far = v;
    }
    const std::vector<std::int32_t> chain{t.vertex[(k + 2) % 3], far};
    // Forces the edge from t's vertex (k+2)%3 to far. Messages from ForceEdges are discarded.
    ForceEdges(s_.tin, s_.project, chain, [](std::string_view) {});
  }

  // A new point inside a triangle, now and then on one of its edges.
  void Add() {
    const TinEditStep step(s_);
    const TriangleRecord t = s_.tin.Triangle(LiveTriangle());
    if (t.Cancelled()) return;
    const PointRecord& a = s_.project.PointTable.Slot(t.vertex[0]);
    const PointRecord& b = s_.project.PointTable.Slot(t.vertex[1]);
    const PointRecord& c = s_.project.PointTable.Slot(t.vertex[2]);
    double u = Unit();
    // at = a + u(b−a) + v(c−a). When Pick gives 0 (one time in four), v is 0 and the point lies on
    // edge ab; otherwise u+v stays below 1. For example, u = 0.9 and Unit 0.9 give v = 0.09 and
    // u+v = 0.99 > 0.95, so v is reset and the point lands on ab, 0.9 of the way along.
    double v = Pick(0, 3) == 0 ? 0.0 : Unit() * (1 - u);
    if (u + v > 0.95) v = 0;
    const WorldPoint at{a.y + u * (b.y - a.y) + v * (c.y - a.y),
                        a.x + u * (b.x - a.x) + v * (c.x - a.x)};
    const double z = InterpolateZ(s_.tin, s_.project, at.x, at.y);
    // The point is dropped when it falls outside the TIN or has no triangle to go into.
    if (z == kOutsideZ || !InsertionTriangle(s_.tin, s_.project, at.x, at.y)) return;
    // The point is first appended to the TIN's points, and its slot is then inserted into the
    // triangulation.
    InsertPointIntoTin(s_.tin, AppendTinPoint(s_.tin, s_.project, at, z), s_.project);
  }

  void SetZ() {
    const TinEditStep step(s_);
    // Slots 1..TinPointCount cover every point the TIN uses.
    const int slot = Pick(1, s_.tin.TinPointCount);
    PointRecord p = s_.project.PointTable.Slot(slot);
    p.z += 1.25;
    // The store keeps the bounds of the triangles around.
    s_.tin.ChangePoint(slot, p);
  }

  void DeleteSurvey() {
    // Traverse or triangulation with equal chance. An empty table means no deletion in this round.
    const bool traverse = Pick(0, 1) == 0;
    const int count =
        traverse ? s_.project.TraverseTable.Count() : s_.project.TriangulationTable.Count();
    if (count == 0) return;
    if (traverse) {
      DeleteTraversePoint(s_, Pick(1, count), true);
    } else {
      DeleteTriangulationPoint(s_, Pick(1, count), true);
    }
  }

  Session& s_;
  std::mt19937 random_;
};

TEST(SampleTinEdits, TwoHundredRandomEditsUndoneAndRedoneGiveTheFilesBack) {
  SampleCopy copy;
  ScriptedSession t;
  ASSERT_TRUE(OpenProject(t.session, copy.Path())) << t.Transcript();
  Session& session = t.session;
  // The project as this program writes it, before any edit.
  ASSERT_TRUE(SaveSessionProject(session));
  // The baseline files as this program writes them, taken before any edit.
  const Bytes startProject = copy.Read(".kpd5");
  const Bytes startTin = copy.Read(".ucg");

  const int points = session.project.PointTable.Count();
  const int surveyPoints =
      session.project.TraverseTable.Count() + session.project.TriangulationTable.Count();
  const int triangles = session.tin.TriangleCount();
  // The checks below that every kind of edit happened are made for this seed.
  RandomEdits edits(session, 20);
  for (int n = 0; n < 200; ++n) {
    edits.Once();
    const std::vector<std::string> problems = session.tin.Validate();
    // ASSERT stops at the first edit that leaves an unsound TIN and names that edit.
    ASSERT_EQ(problems, std::vector<std::string>{}) << "after edit " << n;
  }
  // Every kind of edit took place.
  EXPECT_LT(session.project.PointTable.Count(), points);
  EXPECT_LT(session.project.TraverseTable.Count() + session.project.TriangulationTable.Count(),
            surveyPoints);
  // More triangles than at the start shows that insertions outnumbered the deletions' effect.
  EXPECT_GT(session.tin.TriangleCount(), triangles);
  EXPECT_GT(session.tin.AddedPointCount, 0);
  ASSERT_TRUE(SaveSessionProject(session));
  const Bytes endProject = copy.Read(".kpd5");
  const Bytes endTin = copy.Read(".ucg");

  int steps = 0;
  while (!session.journals.undo.Empty()) {
    UndoStep(session);
    ++steps;
    ASSERT_EQ(session.tin.Validate(), std::vector<std::string>{}) << "after undo " << steps;
  }
  // The TIN file is compared before any save: after undo, the ".ucg" on disk already matches the
  // start. The project file needs SaveSessionProject first.
  EXPECT_EQ(copy.Read(".ucg"), startTin);
  ASSERT_TRUE(SaveSessionProject(session));
  EXPECT_EQ(copy.Read(".kpd5"), startProject);
  // What the store derives from the triangles is what a fresh load derives.
  ScriptedSession fresh;
  ASSERT_TRUE(OpenProject(fresh.session, copy.Path()));
  const TinStore& loaded = fresh.session.tin;
  ASSERT_EQ(session.tin.TriangleCount(), loaded.TriangleCount());
  ASSERT_EQ(session.tin.TinPointCount, loaded.TinPointCount);
  // Point slots and per-triangle values that the undone store derived must match what a fresh load
  // of the same files derives.
  for (int i = 1; i <= loaded.TinPointCount; ++i) {
    ASSERT_EQ(session.project.PointTable.Slot(i), fresh.session.project.PointTable.Slot(i)) << i;
  }
  for (int i = 1; i <= loaded.TriangleCount(); ++i) {
    ASSERT_EQ(session.tin.Triangle(i), loaded.Triangle(i)) << i;
    ASSERT_EQ(session.tin.TriangleMinZ(i), loaded.TriangleMinZ(i)) << i;
    ASSERT_EQ(session.tin.TriangleMaxZ(i), loaded.TriangleMaxZ(i)) << i;
    ASSERT_EQ(session.tin.TriangleSpan(i), loaded.TriangleSpan(i)) << i;
  }
  EXPECT_EQ(session.contours.StartLevel, fresh.session.contours.StartLevel);
  EXPECT_EQ(session.contours.EndLevel, fresh.session.contours.EndLevel);

  while (!session.journals.redo.Empty()) {
    // Redo replays every undone step, so the files must come back equal to the state saved after
    // the 200 edits.
    RedoStep(session);
    ASSERT_EQ(session.tin.Validate(), std::vector<std::string>{});
  }
  EXPECT_EQ(copy.Read(".ucg"), endTin);
  ASSERT_TRUE(SaveSessionProject(session));
  EXPECT_EQ(copy.Read(".kpd5"), endProject);
}

}  // namespace
}  // namespace varn
