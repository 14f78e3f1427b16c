// Files that are not sound LandXML surfaces: the user's message, and nothing
// written.

#include <gtest/gtest.h>

#include <fstream>

#include "interchange/LandXmlImport.h"
#include "tests/interchange/InterchangeScene.h"
#include "triangulation/TriangulationError.h"

namespace varn::testing {
namespace {

// Builds a minimal LandXML 1.2 document with one TIN surface, placing the optional units text just
// before Surfaces.
std::string Surface(const std::string& points, const std::string& faces,
                    const std::string& units = "") {
  return "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
         "version=\"1.2\">" +
         units + "<Surfaces><Surface name=\"s\"><Definition surfType=\"TIN\"><Pnts>" + points +
         "</Pnts><Faces>" + faces + "</Faces></Definition></Surface></Surfaces></LandXML>";
}

// Four corner points with ids 1 to 4, so faces can refer to them by those numbers.
const std::string kSquare =
    "<P id=\"1\">0 0 10</P><P id=\"2\">10 0 11</P><P id=\"3\">10 10 12</P><P id=\"4\">0 10 13</P>";

// Points into the string's own bytes without copying, so the string must outlive the view.
ByteView View(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Each case runs in its own scene, so the folder must still hold only the input file after the
// refused import. "cut short" keeps the first 150 characters of an otherwise sound file.
TEST(LandXmlImport, DamagedOrForeignFilesAreRefusedAndWriteNothing) {
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"no XML", "bu bir XML değil", "XML değil"},
      {"cut short", Surface(kSquare, "<F>1 2 3</F>").substr(0, 150), "XML değil"},
      {"another XML", "<?xml version=\"1.0\"?><kml><Document/></kml>", "LandXML dosyası değil"},
      {"no surface", "<LandXML version=\"1.2\"><Units/></LandXML>", "TIN"},
      {"grid surface",
       "<LandXML><Surfaces><Surface name=\"g\"><Definition surfType=\"grid\"/></Surface>"
       "</Surfaces></LandXML>",
       "TIN"},
      {"no points", Surface("", ""), "nokta yok"},
      {"missing point", Surface(kSquare, "<F>1 2 3</F><F>1 3 9</F>"), "olmayan 9 noktasını"},
      {"two numbers", Surface("<P id=\"1\">0 0</P>", ""), "üç sayı değil"},
      {"not a number", Surface("<P id=\"1\">0 x 1</P>", ""), "üç sayı değil"},
      {"infinite", Surface("<P id=\"1\">0 1e999 1</P>", ""), "üç sayı değil"},
      {"id twice", Surface(kSquare + "<P id=\"2\">5 5 5</P>", ""), "ikinci kez"},
      {"no id", Surface("<P>1 2 3</P>", ""), "numarasız"},
      {"four corners", Surface(kSquare, "<F>1 2 3 4</F>"), "üç nokta numarası değil"},
      {"face twice", Surface(kSquare, "<F>1 2 3</F><F>3 2 1</F>"), "üst üste"},
      {"flat face",
       Surface("<P id=\"1\">0 0 1</P><P id=\"2\">1 1 1</P><P id=\"3\">2 2 1</P>", "<F>1 2 3</F>"),
       "alansız"},
      {"unknown unit", Surface(kSquare, "", "<Units><Metric linearUnit=\"cubit\"/></Units>"),
       "birimi tanınmıyor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TriangulationScene scene;
    const std::filesystem::path in = scene.folder / "girdi.xml";
    std::ofstream(in, std::ios::binary) << c.text;
    const LandXmlImportResult result = ImportLandXml(in, scene.ProjectPath(), scene.port);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
    EXPECT_EQ(FolderNames(scene.folder.Path()), std::vector<std::string>{"girdi.xml"});
  }
}

// A missing input is named in the message, and an output name without .kpd5 is refused, again
// leaving only the input file.
TEST(LandXmlImport, AMissingFileAndAWrongOutputNameAreNamed) {
  TriangulationScene scene;
  const LandXmlImportResult missing =
      ImportLandXml(scene.folder / "yok.xml", scene.ProjectPath(), scene.port);
  EXPECT_NE(missing.message.find("yok.xml"), std::string::npos);
  const std::filesystem::path in = scene.folder / "girdi.xml";
  std::ofstream(in, std::ios::binary) << Surface(kSquare, "<F>1 2 3</F>");
  const LandXmlImportResult wrong = ImportLandXml(in, scene.folder / "arazi.txt", scene.port);
  EXPECT_NE(wrong.message.find(".kpd5"), std::string::npos);
  EXPECT_EQ(FolderNames(scene.folder.Path()), std::vector<std::string>{"girdi.xml"});
}

// "A7" is not a number and 300000000 is not accepted as a point number either, so only 40 keeps
// its own. The others follow it: A7 becomes 41 and 300000000 becomes 42. Points come out sorted by
// number, so the face's corners are indices 1, 0 and 2. The face carries i="1", and it comes in
// cancelled.
TEST(LandXmlSurface, IdsThatAreNoPointNumbersAreNumberedAfterTheLargest) {
  const LandXmlSurface s = ReadLandXmlSurface(
      View(Surface("<P id=\"A7\">0 0 1</P><P id=\"40\">10 0 2</P><P id=\"300000000\">10 10 3</P>",
                   "<F i=\"1\">A7 40 300000000</F>")));
  EXPECT_TRUE(s.renumbered);
  ASSERT_EQ(s.points.size(), 3u);
  EXPECT_EQ(s.points[0].number, 40);
  EXPECT_EQ(s.points[1].number, 41);  // A7
  EXPECT_EQ(s.points[1].z, 1);
  EXPECT_EQ(s.points[2].number, 42);
  ASSERT_EQ(s.faces.size(), 1u);
  EXPECT_TRUE(s.faces[0].cancelled);
  EXPECT_EQ(s.faces[0].corner, (std::array<std::int32_t, 3>{1, 0, 2}));
}

// Feet are scaled by 0.3048, so 1000 becomes 304.8 and 100 becomes 30.48; the first value of a P
// element becomes x. The EPSG code is turned into the project's zone settings.
TEST(LandXmlSurface, FeetBecomeMetresAndTheCoordinateSystemItsZone) {
  const LandXmlSurface s =
      ReadLandXmlSurface(View(Surface("<P id=\"1\">1000 2000 100</P>", "",
                                      "<Units><Imperial linearUnit=\"foot\"/></Units>"
                                      "<CoordinateSystem epsgCode=\"2322\"/>")));
  ASSERT_EQ(s.points.size(), 1u);
  EXPECT_DOUBLE_EQ(s.points[0].x, 304.8);
  EXPECT_DOUBLE_EQ(s.points[0].y, 609.6);
  EXPECT_DOUBLE_EQ(s.points[0].z, 30.48);
  ASSERT_TRUE(s.zone);
  EXPECT_FALSE(s.zone->sixDegreeZones);
  EXPECT_TRUE(s.zone->internationalEllipsoid);
  EXPECT_EQ(s.zone->centralMeridian, 36);
}

// Four points and no faces are triangulated on import into two triangles, and the new project's
// TIN must validate with no problems listed.
TEST(LandXmlImport, ASurfaceWithoutFacesIsTriangulated) {
  TriangulationScene scene;
  const std::filesystem::path in = scene.folder / "girdi.xml";
  std::ofstream(in, std::ios::binary) << Surface(kSquare, "");
  const LandXmlImportResult result = ImportLandXml(in, scene.ProjectPath(), scene.port);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.points, 4);
  EXPECT_EQ(result.triangles, 2);
  const OpenedProject opened(scene.ProjectPath());
  ASSERT_TRUE(opened.opened);
  EXPECT_EQ(opened.session.tin.Validate(), std::vector<std::string>{});
}

}  // namespace
}  // namespace varn::testing
