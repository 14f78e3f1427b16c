/*
 * Checks that a loaded TIN reports damage done after loading. Each case builds the two-triangle
 * square from TinScene, loads it, then rewrites one triangle record or one point. Validate or
 * StructureProblems must then return exactly the expected texts, in triangle order. Validate also
 * reports winding, area, elevation bounds and span. StructureProblems reports only triangle
 * numbers and neighbour links. The damage comes after Load because a load refuses a file with
 * broken structure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

// A loaded square, then one triangle rewritten through the store as a
// faulty command would leave it.
void Rewrite(TinStore& tin, int i, const std::function<void(TriangleRecord&)>& change) {
  // The change sees only CurrentTriangle, so the record must be read into it first and written
  // back after. Without the final write the store keeps the undamaged triangle.
  tin.ReadTriangle(i);
  change(tin.CurrentTriangle);
  tin.WriteTriangle(i);
}

TEST(Validate, ReportsBrokenStructure) {
  struct Case {
    const char* what;
    std::function<void(TinScene&)> damage;
    // The exact texts expected, in order; an empty list means the damaged scene still passes.
    // Neighbour positions in the texts count from 1, so neighbour[2] = 7 reads "neighbour 3 is 7".
    std::vector<std::string> problems;
  } cases[] = {
      {"intact", [](TinScene&) {}, {}},
      {"asymmetric neighbour",
       [](TinScene& s) { Rewrite(s.tin, 2, [](auto& t) { t.neighbour[0] = -1; }); },
       {"triangle 1: neighbour 3 is 2, which does not have 1 as a neighbour"}},
      {"neighbour out of range",
       [](TinScene& s) { Rewrite(s.tin, 2, [](auto& t) { t.neighbour[2] = 7; }); },
       {"triangle 2: neighbour 3 is 7, not a triangle"}},
      {"counter-clockwise",
       [](TinScene& s) {
         // Swapping the second and third vertices reverses the winding without changing the area
         // or the neighbour numbers.
         Rewrite(s.tin, 1, [](auto& t) { std::swap(t.vertex[1], t.vertex[2]); });
       },
       {"triangle 1: vertices run counter-clockwise"}},
      {"no area",
       [](TinScene& s) { Rewrite(s.tin, 2, [](auto& t) { t.vertex[1] = 4; }); },
       {"triangle 2: has no area"}},
      {"number out of place",
       [](TinScene& s) { Rewrite(s.tin, 2, [](auto& t) { t.number = -1; }); },
       {"triangle 2: number -1 is not its position"}},
      {"bounds narrower than the vertices",
       [](TinScene& s) { s.tin.SetTriangleMaxZ(1, 101); },
       {"triangle 1: bounds 99..101 do not enclose 99..102"}},
      {"elevation changed without refreshing bounds and span",
       [](TinScene& s) { s.project.PointTable.Edit(4).z = 150; },
       {"triangle 2: bounds 99..104 do not enclose 99..150",
        "triangle 2: elevation span does not enclose its vertices"}},
  };
  // Each case gets a fresh scene, so damage from one case never reaches the next.
  for (const Case& c : cases) {
    TinScene scene;
    scene.WriteTriangles(scene.Square());
    ASSERT_TRUE(scene.Load().ok) << c.what;
    // Damage comes after Load, which would refuse the broken neighbour cases.
    c.damage(scene);
    EXPECT_EQ(scene.tin.Validate(), c.problems) << c.what;
  }
}

// Only what would send commands astray stops a load; a folded triangle,
// which moving a point by hand can make, does not.
TEST(Validate, StructureProblemsLeaveOrientationAndElevationsOut) {
  // A folded triangle and a wrong elevation bound do not count as structure, so StructureProblems
  // must stay empty until a neighbour link is broken.
  TinScene scene;
  scene.WriteTriangles(scene.Square());
  ASSERT_TRUE(scene.Load().ok);
  Rewrite(scene.tin, 1, [](auto& t) { std::swap(t.vertex[1], t.vertex[2]); });
  scene.tin.SetTriangleMaxZ(2, 0);
  EXPECT_EQ(scene.tin.StructureProblems(), std::vector<std::string>{});
  // Triangle 2's first link was triangle 1. Pointing it at 5, past the last triangle, gives two
  // texts: triangle 1 no longer gets a link back, and 5 is not a triangle.
  Rewrite(scene.tin, 2, [](auto& t) { t.neighbour[0] = 5; });
  EXPECT_EQ(scene.tin.StructureProblems(),
            (std::vector<std::string>{
                "triangle 1: neighbour 3 is 2, which does not have 1 as a neighbour",
                "triangle 2: neighbour 1 is 5, not a triangle"}));
}

// Loading checks every triangle of a large TIN with a quick test first and
// puts the words together only where it fails; each kind of damage must
// still fail it.
TEST(Validate, StructureProblemsFindEachKindOfDamage) {
  struct Case {
    const char* what;
    // The position of the triangle to rewrite, counting from 1.
    int triangle;
    std::function<void(TriangleRecord&)> damage;
    std::vector<std::string> problems;
  } cases[] = {
      {"number", 2, [](auto& t) { t.number = 1; }, {"triangle 2: number 1 is not its position"}},
      {"cancelled keeps its place", 2, [](auto& t) { t.number = -2; }, {}},
      {"neighbour zero", 2, [](auto& t) { t.neighbour[0] = 0; },
       {"triangle 1: neighbour 3 is 2, which does not have 1 as a neighbour",
        "triangle 2: neighbour 1 is 0, not a triangle"}},
      {"neighbour past the last", 1, [](auto& t) { t.neighbour[1] = 3; },
       {"triangle 1: neighbour 2 is 3, not a triangle"}},
      {"neighbour not pointing back", 1, [](auto& t) { t.neighbour[2] = 1; },
       {"triangle 2: neighbour 1 is 1, which does not have 2 as a neighbour"}},
  };
  // Each case starts from a freshly loaded square and rewrites one triangle before the check.
  for (const Case& c : cases) {
    TinScene scene;
    scene.WriteTriangles(scene.Square());
    ASSERT_TRUE(scene.Load().ok) << c.what;
    Rewrite(scene.tin, c.triangle, c.damage);
    EXPECT_EQ(scene.tin.StructureProblems(), c.problems) << c.what;
  }
}

}  // namespace
}  // namespace varn
