#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Cp1254.h"
#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

TEST(LoadTin, EmptyFileIsAnEmptyTin) {
  TinScene scene;
  scene.Square();
  scene.WriteTriangles({});
  const TinLoadResult result = scene.Load();
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(scene.tin.TriangleCount(), 0);
  EXPECT_EQ(scene.tin.TriangleCapacity(), 0);
  EXPECT_EQ(scene.tin.TinPointCount, 4);
  EXPECT_EQ(scene.tin.BandWidth, 1);
  EXPECT_EQ(result.startLevel, 0);
  EXPECT_EQ(result.endLevel, 0);
}

TEST(LoadTin, PartialTrailingRecordIsIgnoredAndLaterOverwritten) {
  TinScene scene;
  const auto triangles = scene.Square();
  scene.WriteTriangles(triangles, Bytes(13, 0xAB));
  ASSERT_TRUE(scene.Load().ok);
  EXPECT_EQ(scene.tin.TriangleCount(), 2);
  // The next triangle goes to its own record position, so numbers and file
  // positions keep matching.
  scene.tin.AppendTriangle(Triangle(3, {1, 2, 3}, {-1, -1, -1}));
  const Bytes bytes = scene.ReadFile(".ucg");
  ASSERT_EQ(bytes.size(), 3 * TriangleRecord::kSize);
  EXPECT_EQ(DecodeRecord<TriangleRecord>(ByteView(bytes).subspan(56)),
            Triangle(3, {10, 20, 30}, {-1, -1, -1}));
}

TEST(LoadTin, ResolvesVerticesToPointIndices) {
  TinScene scene;
  scene.WriteTriangles(scene.Square());
  ASSERT_TRUE(scene.Load().ok);
  EXPECT_EQ(scene.tin.Triangle(1), Triangle(1, {1, 2, 3}, {-1, -1, 2}));
  EXPECT_EQ(scene.tin.Triangle(2), Triangle(2, {1, 3, 4}, {1, -1, -1}));  // 40 is the last point
  EXPECT_EQ(scene.tin.ElevationRange.smallest, 100);
  EXPECT_EQ(scene.tin.ElevationRange.largest, 103);
  EXPECT_EQ(scene.tin.WalkHint, 1);
  EXPECT_FALSE(scene.tin.TinChanged);
  EXPECT_TRUE(scene.tin.Validate().empty());
}

TEST(LoadTin, RefusesAVertexThatNoPointHas) {
  for (const std::int32_t missing : {25, 5, 41}) {
    TinScene scene;
    auto triangles = scene.Square();
    triangles[1].vertex[2] = missing;
    scene.WriteTriangles(triangles);
    const TinLoadResult result = scene.Load();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, std::to_string(missing) + "Numaralı nokta .XYZ dosyasında yok !!!");
    EXPECT_EQ(scene.tin.TriangleCount(), 0);
    // The file was closed with the rest of the store.
    EXPECT_THROW(scene.tin.AppendTriangle(Triangle(1, {1, 2, 3}, {-1, -1, -1})), std::logic_error);
  }
}

// A damaged or cut triangle file must be refused at load, before a walk or
// a contour run follows a neighbour out of the array; the file is left as
// it was.
TEST(LoadTin, RefusesDamagedLinksAndLeavesTheFileAlone) {
  struct Case {
    const char* what;
    std::function<void(std::vector<TriangleRecord>&)> damage;
  } cases[] = {
      {"neighbour past the count", [](auto& t) { t[0].neighbour[2] = 3; }},
      {"neighbour 0", [](auto& t) { t[1].neighbour[0] = 0; }},
      {"negative neighbour", [](auto& t) { t[1].neighbour[1] = -7; }},
      {"largest neighbour", [](auto& t) { t[1].neighbour[1] = 2147483647; }},
      {"neighbour that does not point back", [](auto& t) { t[1].neighbour[0] = -1; }},
      {"number out of place", [](auto& t) { t[1].number = 5; }},
      {"cut after the first triangle", [](auto& t) { t.pop_back(); }},
  };
  for (const Case& c : cases) {
    TinScene scene;
    auto triangles = scene.Square();
    c.damage(triangles);
    scene.WriteTriangles(triangles, Bytes(11, 0x5A));
    const Bytes before = scene.ReadFile(".ucg");
    const TinLoadResult result = scene.Load();
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_EQ(result.message, scene.Beside(".ucg").string() + " Okunamadı.") << c.what;
    EXPECT_EQ(scene.tin.TriangleCount(), 0) << c.what;
    EXPECT_EQ(scene.ReadFile(".ucg"), before) << c.what;
  }
}

TEST(LoadTin, MissingTriangleFileNamesTheFile) {
  TinScene scene;
  const TinLoadResult result = scene.Load();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, scene.Beside(".ucg").string() + " isimli Dosya Bulunamadı !");
}

TEST(LoadTin, FindsFilesWhateverTheCaseOfTheirExtension) {
  TinScene scene;
  scene.WriteTriangles(scene.Square(), {}, ".UCG");
  ASSERT_TRUE(scene.Load().ok);
  EXPECT_EQ(scene.tin.TriangleCount(), 2);
}

TEST(LoadTin, BoundsRangeAndLevelsFromTheVertices) {
  TinScene scene;
  scene.AddPoint(1, 0, 0, 12.0);
  scene.AddPoint(2, 10, 0, 13.0);
  scene.AddPoint(3, 10, 10, -3.7);
  scene.AddPoint(4, 0, 10, 40000.0);
  scene.WriteTriangles({Triangle(1, {1, 2, 3}, {-1, -1, 2}), Triangle(2, {1, 3, 4}, {1, -1, -1})});
  const TinLoadResult result = scene.Load();
  ASSERT_TRUE(result.ok);
  // 12 gives 11/12, 13 raises the upper bound to 14, -3.7 lowers the lower
  // bound to -4; 40000 cannot raise an upper bound beyond 16 bits.
  EXPECT_EQ(scene.tin.TriangleMinZ(1), -4);
  EXPECT_EQ(scene.tin.TriangleMaxZ(1), 14);
  EXPECT_EQ(scene.tin.TriangleMinZ(2), -4);
  EXPECT_EQ(scene.tin.TriangleMaxZ(2), 32767);
  EXPECT_EQ(scene.tin.ElevationRange.smallest, -3.7);
  EXPECT_EQ(scene.tin.ElevationRange.largest, 40000.0);
  EXPECT_EQ(result.startLevel, -3);
  EXPECT_EQ(result.endLevel, 40000);  // 40000.5 rounds to the even 40000
}

TEST(LoadTin, BandWidthAndLevelsFollowTheElevationRange) {
  struct Case {
    double low, high;
    std::int32_t bandWidth;
    double startLevel, endLevel;
  } cases[] = {
      {0, 7, 1, 0, 8},      // 7/15 rounds to 0, which becomes 1
      {0, 37.5, 2, 0, 38},  // 2.5 rounds to the even 2
      {0, 52.5, 4, 0, 53},  // 3.5 rounds to the even 4
      {-2.6, 8, 1, -2, 8},  // the start truncates toward zero; 8.5 rounds to 8
      {101.2, 101.2, 1, 101, 102},
  };
  for (const Case& c : cases) {
    TinScene scene;
    scene.AddPoint(1, 0, 0, c.low);
    scene.AddPoint(2, 10, 0, c.high);
    scene.AddPoint(3, 10, 10, c.low);
    scene.WriteTriangles({Triangle(1, {1, 2, 3}, {-1, -1, -1})});
    const TinLoadResult result = scene.Load();
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(scene.tin.BandWidth, c.bandWidth) << c.low << ".." << c.high;
    EXPECT_EQ(result.startLevel, c.startLevel) << c.low << ".." << c.high;
    EXPECT_EQ(result.endLevel, c.endLevel) << c.low << ".." << c.high;
  }
}

// Two traverse points and one triangulation point, listed so that their
// numbers come out of the tables in the order 200000005, 200000003,
// 200000004; the search needs them ascending.
struct NamedScene : TinScene {
  NamedScene() {
    AddPoint(10, 0, 0, 100);
    AddPoint(20, 10, 0, 101);
    project.TraverseTable.Append(SurveyPointRecord{.name = "P5", .x = 20, .y = 20, .z = 105});
    project.TraverseTable.Append(SurveyPointRecord{.name = "P3", .x = 0, .y = 20, .z = 103});
    project.TriangulationTable.Append(
        SurveyPointRecord{.name = "Ölçü-4", .x = 10, .y = 10, .z = 104});
    WriteTriangles({Triangle(1, {10, 20, 200000004}, {-1, 2, -1}),
                    Triangle(2, {20, 200000005, 200000004}, {-1, 3, 1}),
                    Triangle(3, {200000005, 200000003, 200000004}, {-1, -1, 2})});
  }
};

TEST(LoadTin, NamedPointsJoinThePointRangeInNumberOrder) {
  NamedScene scene;
  scene.WriteText(".upn", Utf8ToCp1254("200000005 P5\r\n200000003 P3\r\n"
                                       "200000004 Ölçü-4\r\nbozuk satır\r\n"));
  for (int load = 0; load < 2; ++load) {  // a second load replaces the first
    const TinLoadResult result = scene.Load();
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(scene.tin.NamedPointsUsed);
    EXPECT_EQ(scene.tin.TinPointCount, 5);
    EXPECT_EQ(scene.project.PointTable.Count(), 2);
    const PointRecord appended[] = {{.number = 200000003, .x = 0, .y = 20, .z = 103},
                                    {.number = 200000004, .x = 10, .y = 10, .z = 104},
                                    {.number = 200000005, .x = 20, .y = 20, .z = 105}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(scene.project.PointTable.Slot(3 + i), appended[i]);
    EXPECT_EQ(scene.tin.Triangle(3), Triangle(3, {5, 3, 4}, {-1, -1, 2}));
    EXPECT_TRUE(scene.tin.Validate().empty());
  }
  EXPECT_TRUE(scene.questions.empty());

  EXPECT_EQ(scene.tin.FindPointIndex(200000004), 4);
  EXPECT_EQ(scene.project.CurrentPoint.z, 104);
  EXPECT_EQ(scene.tin.NamedPointNumber("Ölçü-4"), 200000004);
  EXPECT_EQ(scene.tin.NamedPointNumber("ölçü-4"), std::nullopt);
  EXPECT_EQ(scene.tin.NamedPointName(200000003), "P3");
  EXPECT_EQ(scene.tin.TraverseIndexOfNumber(200000003), 2);
  EXPECT_EQ(scene.tin.TriangulationIndexOfNumber(200000004), 1);
  EXPECT_EQ(scene.tin.TraverseIndexOfNumber(200000004), std::nullopt);
}

TEST(LoadTin, MissingNamedPointMapAsksWhetherToGoOn) {
  const std::string question =
      "Üçgen bilgilerinde Nirengi/Poligon kullanılmış olabilir.UPN Uzantılı dosya bulunamadı! "
      "Devam Etmek İstiyor musunuz ?";

  NamedScene declined;
  const TinLoadResult no = declined.Load(false);
  EXPECT_FALSE(no.ok);
  EXPECT_EQ(no.message, "");
  EXPECT_EQ(declined.questions, std::vector<std::string>{question});
  EXPECT_EQ(declined.tin.TriangleCount(), 0);

  // Going on resolves the large numbers as plain points; here the project
  // has none of them, so the first one stops the load.
  NamedScene accepted;
  const TinLoadResult yes = accepted.Load(true);
  EXPECT_EQ(accepted.questions, std::vector<std::string>{question});
  EXPECT_FALSE(yes.ok);
  EXPECT_EQ(yes.message, "200000004Numaralı nokta .XYZ dosyasında yok !!!");
}

TEST(LoadTin, GoingOnWithoutTheMapUsesPlainPointsOfThoseNumbers) {
  TinScene scene;
  scene.AddPoint(10, 0, 0, 100);
  scene.AddPoint(20, 10, 0, 101);
  scene.AddPoint(200000001, 10, 10, 102);
  scene.WriteTriangles({Triangle(1, {10, 20, 200000001}, {-1, -1, -1})});
  ASSERT_TRUE(scene.Load(true).ok);
  EXPECT_EQ(scene.questions.size(), 1u);
  EXPECT_FALSE(scene.tin.NamedPointsUsed);
  EXPECT_EQ(scene.tin.TinPointCount, 3);
  EXPECT_EQ(scene.tin.Triangle(1).vertex[2], 3);
}

// The vertices resolve as the binary search of the point table resolves
// them, also over a legacy table out of order, where the search misses a
// number it would find by a scan; the record of the last vertex is left
// current.
TEST(LoadTin, VerticesResolveAsThePointSearchDoes) {
  TinScene ordered;
  ordered.WriteTriangles(ordered.Square());
  ASSERT_TRUE(ordered.Load().ok);
  EXPECT_EQ(ordered.project.CurrentPoint, ordered.project.PointTable.Slot(4));

  TinScene legacy;
  legacy.AddPoint(10, 0, 0, 100);
  legacy.AddPoint(30, 10, 10, 102);
  legacy.AddPoint(20, 10, 0, 101);
  legacy.AddPoint(40, 0, 10, 103);
  legacy.WriteTriangles({Triangle(1, {10, 30, 40}, {-1, -1, -1})});
  ASSERT_TRUE(legacy.Load().ok);
  EXPECT_EQ(legacy.tin.Triangle(1).vertex, (std::array<std::int32_t, 3>{1, 2, 4}));
  legacy.WriteTriangles({Triangle(1, {10, 20, 30}, {-1, -1, -1})});
  const TinLoadResult missed = legacy.Load();
  EXPECT_FALSE(missed.ok);
  EXPECT_EQ(missed.message, "20Numaralı nokta .XYZ dosyasında yok !!!");
}

// A grid TIN large enough to be resolved in stretches on several cores:
// `size` points a side, numbered 10, 20, ... row by row (x north, y east),
// two clockwise triangles a cell.
std::vector<TriangleRecord> Grid(TinScene& scene, int size) {
  const auto number = [size](int i, int j) { return 10 * (i * size + j + 1); };
  for (int i = 0; i < size; ++i) {
    for (int j = 0; j < size; ++j) {
      scene.AddPoint(number(i, j), i, j, 100 + 0.37 * i - 0.11 * j + 0.013 * ((i * j) % 7));
    }
  }
  const int cells = size - 1;
  const auto a = [cells](int i, int j) { return 2 * (i * cells + j) + 1; };
  const auto b = [&a](int i, int j) { return a(i, j) + 1; };
  std::vector<TriangleRecord> triangles;
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      const std::int32_t sw = number(i, j), nw = number(i + 1, j), ne = number(i + 1, j + 1),
                         se = number(i, j + 1);
      triangles.push_back(
          Triangle(a(i, j), {sw, nw, ne},
                   {j > 0 ? b(i, j - 1) : -1, i + 1 < cells ? b(i + 1, j) : -1, b(i, j)}));
      triangles.push_back(
          Triangle(b(i, j), {sw, ne, se},
                   {a(i, j), j + 1 < cells ? a(i, j + 1) : -1, i > 0 ? a(i - 1, j) : -1}));
    }
  }
  return triangles;
}

// Stretches resolved side by side give what one pass in triangle order
// gives: every triangle sound, its bounds those of its own vertices, the
// range of the whole, the last vertex's record current; a damage is found
// wherever it lies, and of two missing numbers the earlier one is named.
TEST(LoadTin, LargeTinResolvedInStretchesAsInOnePass) {
  constexpr int kSize = 300;  // 178 802 triangles
  TinScene scene;
  const std::vector<TriangleRecord> triangles = Grid(scene, kSize);
  scene.WriteTriangles(triangles);
  ASSERT_TRUE(scene.Load().ok);
  EXPECT_TRUE(scene.tin.Validate().empty());
  const int count = scene.tin.TriangleCount();
  ASSERT_EQ(count, static_cast<int>(triangles.size()));
  for (const int i : {1, count / 2, count / 2 + 1, count - 1, count}) {
    ElevationBounds bounds;
    for (std::size_t k = 0; k < 3; ++k) {
      const PointRecord& point = scene.project.PointTable.Slot(scene.tin.Triangle(i).vertex[k]);
      EXPECT_EQ(point.number, triangles[static_cast<std::size_t>(i - 1)].vertex[k]) << i;
      bounds.Fold(point.z);
    }
    EXPECT_EQ(scene.tin.TriangleMinZ(i), bounds.lower) << i;
    EXPECT_EQ(scene.tin.TriangleMaxZ(i), bounds.upper) << i;
  }
  double smallest = 1e9, largest = -1e9;
  for (const PointRecord& p : scene.project.PointTable.Records()) {
    smallest = std::min(smallest, p.z);
    largest = std::max(largest, p.z);
  }
  EXPECT_EQ(scene.tin.ElevationRange.smallest, smallest);
  EXPECT_EQ(scene.tin.ElevationRange.largest, largest);
  EXPECT_EQ(scene.project.CurrentPoint.number, triangles.back().vertex[2]);

  struct Case {
    std::vector<std::pair<std::size_t, std::int32_t>> missing;  // triangle position, number
    std::size_t badNeighbour;                                   // 0: none
    std::string message;
  } cases[] = {
      {{{triangles.size() - 1, 15}}, 0, "15Numaralı nokta .XYZ dosyasında yok !!!"},
      {{{triangles.size() - 5, 25}, {3, 35}}, 0, "35Numaralı nokta .XYZ dosyasında yok !!!"},
      {{{triangles.size() - 5, 45}}, 7, "45Numaralı nokta .XYZ dosyasında yok !!!"},
      {{}, triangles.size() - 2, scene.Beside(".ucg").string() + " Okunamadı."},
  };
  for (const Case& c : cases) {
    std::vector<TriangleRecord> damaged = triangles;
    for (const auto& [at, number] : c.missing) damaged[at].vertex[1] = number;
    if (c.badNeighbour > 0) damaged[c.badNeighbour].neighbour[2] = count + 1;
    scene.WriteTriangles(damaged);
    const TinLoadResult result = scene.Load();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, c.message);
  }
}

}  // namespace
}  // namespace varn
