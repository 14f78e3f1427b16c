/*
 * Opens a full copy of the sample project through OpenProject, as a session does, and checks what
 * comes back. This covers table counts, decoded record fields, tables carried byte for byte, the
 * parameter block, the triangulated surface built while opening, and the contour settings. SetUp
 * opens the project once for each test and keeps the file's bytes, so tests can compare records
 * with their place in the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SampleProject.h"
#include "commands/ProjectSession.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::FileBytes;
using testing::ReadFileBytes;
using testing::SampleProjectTest;
using testing::ScriptedSession;
using testing::SectionOffset;

// The vertex list of the region in slot region, as point slot numbers; that slot must hold a
// region.
std::vector<std::int32_t> Vertices(const Project& project, int region) {
  return project.RegionTable.Load(region)->vertices;
}

class OpenSample : public SampleProjectTest {
 protected:
  void SetUp() override {
    SampleProjectTest::SetUp();
    path_ = CopyWholeSample();
    file_ = ReadFileBytes(path_);
    // An ASSERT in SetUp stops the test before its body runs if the project does not open, and the
    // transcript shows why.
    ASSERT_TRUE(OpenProject(s_.session, path_)) << s_.Transcript();
  }

  const Project& project() const { return s_.session.project; }

  ScriptedSession s_;
  std::filesystem::path path_;
  FileBytes file_;
};

TEST_F(OpenSample, EveryTableHasItsCount) {
  const Project& p = project();
  EXPECT_EQ(p.PointTable.Count(), 12);
  EXPECT_EQ(p.TraverseTable.Count(), 3);
  EXPECT_EQ(p.TriangulationTable.Count(), 2);
  EXPECT_EQ(p.LineTable.Count(), 5);
  EXPECT_EQ(p.TextTable.Count(), 4);  // the fifth, empty text is dropped
  EXPECT_EQ(p.RegionTable.Count(), 2);
  EXPECT_EQ(p.SymbolTable.Count(), 3);
  EXPECT_EQ(p.RsTable.Count(), 2);
  EXPECT_EQ(p.BuildingRsTable.Count(), 1);
  EXPECT_EQ(p.ElementTable.Count(), 6);
  EXPECT_EQ(p.PdtList.size(), 1u);
  EXPECT_EQ(p.SheetIndex.records.size(), 2u);
  EXPECT_EQ(p.ReferenceProjects.size(), 2u);
  EXPECT_EQ(p.CustomColours.size(), 2u);
  EXPECT_EQ(p.ImageTable.Count(), 0);
  EXPECT_EQ(p.NamedViewTable.Count(), 1);
  EXPECT_EQ(p.LayerTable.Count(), 100);
  // Opening a project asks nothing when it has no password and no missing image.
  EXPECT_EQ(s_.Transcript().find("message:"), std::string::npos) << s_.Transcript();
}

TEST_F(OpenSample, RecordsKeepTheirDecodedValues) {
  const Project& p = project();
  EXPECT_EQ(p.PointTable.Load(1).number, 101);
  // Point numbers need not follow slot numbers: twelve slots hold the numbers 101 to 130.
  EXPECT_EQ(p.PointTable.Load(12).number, 130);
  EXPECT_DOUBLE_EQ(p.PointTable.Load(1).x, 4400020.0);
  EXPECT_DOUBLE_EQ(p.PointTable.Load(1).z, 100.12);

  EXPECT_EQ(p.TraverseTable.Load(3).name, "ÇAM-3");
  EXPECT_EQ(p.TriangulationTable.Load(1).name, "NİR-1");
  EXPECT_EQ(p.TriangulationTable.Load(2).name, "ŞEHİR");

  // The empty text stood between the second and the third.
  EXPECT_EQ(p.TextTable.Load(1)->text, "ŞEHİR MERKEZİ");
  EXPECT_EQ(p.TextTable.Load(1)->justification, TextRecord::kCentred);
  EXPECT_EQ(p.TextTable.Load(2)->text, "Çiğdem Sokağı");
  EXPECT_EQ(p.TextTable.Load(2)->font, 2);
  EXPECT_FLOAT_EQ(p.TextTable.Load(2)->angle, 33.5f);
  EXPECT_EQ(p.TextTable.Load(3)->text, "ÖĞRETMEN EVİ ığüşöç");

  // Region attributes are read through named fields of their attribute block, and vertices are
  // slot numbers into the point table.
  const RegionRecord& parcel = *p.RegionTable.Load(1);
  EXPECT_EQ(parcel.kind, RegionRecord::kParcel);
  EXPECT_EQ(parcel.attributes.Get(RegionRecord::kBlockNumber), 128);
  EXPECT_EQ(parcel.attributes.Get(RegionRecord::kParcelNumber), 7);
  EXPECT_EQ(Vertices(p, 1), (std::vector<std::int32_t>{1, 5, 10, 2}));
  const RegionRecord& building = *p.RegionTable.Load(2);
  EXPECT_EQ(building.kind, RegionRecord::kBuilding);
  EXPECT_EQ(building.attributes.Get(RegionRecord::kStoreys), 3);
  EXPECT_EQ(Vertices(p, 2), (std::vector<std::int32_t>{6, 12, 7}));

  const ElementRecord& arc = p.ElementTable.Load(3);
  EXPECT_EQ(arc.kind, ElementRecord::kArc);
  EXPECT_FLOAT_EQ(arc.shape.Get(ElementRecord::kArcRadius), 8.5f);
  EXPECT_FLOAT_EQ(arc.shape.Get(ElementRecord::kArcStart), 0.5f);
  EXPECT_FLOAT_EQ(arc.shape.Get(ElementRecord::kArcEnd), 2.25f);
  const ElementRecord& polyline = p.ElementTable.Load(4);
  EXPECT_EQ(polyline.kind, ElementRecord::kPolylineHeader);
  EXPECT_EQ(polyline.x, 3.0);
  // The polyline header and the record after it share an id; the record after that is a vertex.
  EXPECT_EQ(p.ElementTable.Load(5).id, polyline.id);
  EXPECT_EQ(p.ElementTable.Load(6).kind, ElementRecord::kPolylineVertex);

  EXPECT_FALSE(p.LayerTable.Load(7).IsOn());
  EXPECT_EQ(p.LayerTable.Load(7).LayerNumber(), 7);
  // Layer 42 is off while its neighbour 41 is on, so each layer's state is kept on its own.
  EXPECT_FALSE(p.LayerTable.Load(42).IsOn());
  EXPECT_TRUE(p.LayerTable.Load(41).IsOn());
  EXPECT_EQ(p.LayerTable.Load(5).name, "NİRENGİLER");
  EXPECT_EQ(p.LayerTable.Load(100).name, "TABAKA100");
}

TEST_F(OpenSample, CarriedTablesComeBackAsWritten) {
  const Project& p = project();
  EXPECT_EQ(p.FontTable, (std::vector<FontEntry>{{1, "velka"}, {2, "roman"}}));
  EXPECT_EQ(p.ReferenceProjects, (std::vector<std::string>{"C:\\VARN\\PROJELER\\KOMŞU ADA.kpd5",
                                                           "D:\\ARŞİV\\2004\\İMAR.kpd5"}));
  EXPECT_EQ(p.CustomColours, (std::vector<std::string>{"ColorA=4080FF", "ColorB=00C0C0"}));

  // Named views and the PDT record are carried without decoding, so their bytes must equal the
  // file's bytes after each section header: 107 and 1565 bytes long.
  const std::size_t view = SectionOffset(file_, 21) + 12;
  const auto& viewBytes = p.NamedViewTable.Load(1).bytes;
  EXPECT_EQ(std::string(viewBytes.begin(), viewBytes.end()), file_.substr(view, 107));
  const std::size_t pdt = SectionOffset(file_, 14) + 12;
  EXPECT_EQ(std::string(p.PdtList[0].bytes.begin(), p.PdtList[0].bytes.end()),
            file_.substr(pdt, 1565));
  EXPECT_EQ(p.PasswordBlock, (std::array<std::uint8_t, 11>{}));
}

TEST_F(OpenSample, ParameterBlockKeepsItsSettingsAndUnknownBytes) {
  const ProjectParameters& par = project().Parameters;
  EXPECT_EQ(par.raw.Get(ProjectParameters::kDrawingScale), 1000);
  EXPECT_EQ(par.raw.Get(ProjectParameters::kPickBoxSize), 5);
  EXPECT_FLOAT_EQ(par.raw.Get(ProjectParameters::kTextHeight), 2.0f);
  EXPECT_FLOAT_EQ(par.raw.Get(ProjectParameters::kTextWidth), 2.0f);
  EXPECT_EQ(par.raw.Get(ProjectParameters::kTextFontId), 1);
  EXPECT_FLOAT_EQ(par.raw.Get(ProjectParameters::kZoomFactor), 1.2f);
  EXPECT_EQ(par.raw.Get(ProjectParameters::kCentralMeridian), 30);
  EXPECT_FALSE(par.Flag(ProjectParameters::kInternationalEllipsoid));
  EXPECT_TRUE(par.Flag(ProjectParameters::kConfirmEnabled));
  EXPECT_EQ(par.Text(ProjectParameters::kAddressLine1), "NORVİK HARİTA MÜHENDİSLİK");
  EXPECT_DOUBLE_EQ(par.ROff(), 2.0);
  EXPECT_EQ(project().EntityCounter(), 36);
  EXPECT_EQ(project().MaxPointNumber(), 130);
  EXPECT_EQ(project().ActiveLayer(), 3);
  // The directory stored in the file is replaced by the one it was opened from.
  EXPECT_EQ(par.Text(ProjectParameters::kProjectDirectory).rfind(path_.parent_path().string(), 0),
            0u);

  // In the sample, bytes 900 to 919 of the parameter block hold 0xA0 to 0xB3; getting them back
  // shows that bytes with no known setting are kept.
  for (int k = 0; k < 20; ++k) EXPECT_EQ(par.raw.bytes[900 + k], 0xA0 + k) << "byte " << 900 + k;

  // The sheet header repeats the ellipsoid choice (negated) and the central meridian.
  EXPECT_EQ(project().SheetIndex.header[9], 1);
  EXPECT_EQ(project().SheetIndex.header[10], 30);
  EXPECT_EQ(project().SheetIndex.header[11], 0);
}

TEST_F(OpenSample, TinUsesTheNamedTraversePoints) {
  const TinStore& tin = s_.session.tin;
  EXPECT_EQ(tin.TriangleCount(), 16);
  // Two of the 16 triangles carry negative numbers.
  EXPECT_EQ(std::ranges::count_if(tin.Triangles(), [](const auto& t) { return t.number < 0; }), 2);
  EXPECT_TRUE(tin.NamedPointsUsed);
  // The 15 surface points are the 12 project points plus the 3 traverse points, with elevations
  // from 100.12 to 139.87.
  EXPECT_EQ(tin.TinPointCount, 15);
  EXPECT_DOUBLE_EQ(tin.ElevationRange.smallest, 100.12);
  EXPECT_DOUBLE_EQ(tin.ElevationRange.largest, 139.87);
  EXPECT_EQ(tin.Validate(), std::vector<std::string>{});
  // The highest vertex is the traverse point "ÇAM-3", appended after the project's points.
  EXPECT_EQ(project().PointTable.Slot(15).number, 200000003);
  EXPECT_DOUBLE_EQ(project().PointTable.Slot(15).z, 139.87);
}

TEST_F(OpenSample, ContourParametersComeFromTheContourFile) {
  const ContourSettings& c = s_.session.contours;
  // OpenProject also fills the session's contour settings: the stored interval, the label step,
  // the method and the label text size.
  EXPECT_EQ(c.StoredInterval, 0.5);
  EXPECT_EQ(c.LabelEvery, 5);
  EXPECT_EQ(c.StoredMethod, 3);
  EXPECT_EQ(c.LabelTextSize, 2.0);
  EXPECT_TRUE(c.ContoursAvailable);
}

}  // namespace
}  // namespace varn
