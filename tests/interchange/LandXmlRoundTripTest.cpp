// The LandXML surface written for a project, read by an independent parser
// (libxml2) against the schema's element order, and read back by our own
// import into a new project with the same TIN.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "interchange/LandXmlExport.h"
#include "interchange/LandXmlImport.h"
#include "model/CoordinateReadout.h"
#include "model/ProjectParameters.h"
#include "tests/interchange/InterchangeScene.h"

namespace varn::testing {
namespace {

// Deleter for the Document pointer, so a parsed libxml2 tree is freed with xmlFreeDoc when the
// pointer goes out of scope, also when an ASSERT leaves the test early.
struct DocumentFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

// libxml2 keeps names as UTF-8 xmlChar, which is unsigned char, so the cast lets them compare as
// std::string.
std::string Name(const xmlNode* node) {
  return reinterpret_cast<const char*>(node->name);
}

// Keeps only element children, in document order, and drops text and other node kinds, so the
// whitespace between tags never shows up as a child.
std::vector<const xmlNode*> Elements(const xmlNode* parent) {
  std::vector<const xmlNode*> found;
  for (const xmlNode* c = parent->children; c; c = c->next) {
    if (c->type == XML_ELEMENT_NODE) found.push_back(c);
  }
  return found;
}

// Child element names in order, so a whole child sequence can be compared with the schema's
// expected order in one check.
std::vector<std::string> Names(const xmlNode* parent) {
  std::vector<std::string> names;
  for (const xmlNode* c : Elements(parent)) names.push_back(Name(c));
  return names;
}

// Returns the first child element with that name. When there is none it records a non-fatal
// failure and returns the parent, so chained lookups keep running on a real node instead of null;
// the checks made on that parent then fail as well.
const xmlNode* Only(const xmlNode* parent, const std::string& name) {
  for (const xmlNode* c : Elements(parent)) {
    if (Name(c) == name) return c;
  }
  ADD_FAILURE() << "no <" << name << "> in <" << Name(parent) << ">";
  return parent;
}

// xmlGetProp gives an allocated copy, or null when the attribute is absent, which becomes an empty
// string; the copy is released with xmlFree after conversion.
std::string Attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// xmlNodeGetContent joins the text of the node and all its descendants, which for P, F and
// PntList2D is their number list.
std::string Text(const xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// Splits on whitespace and parses each word with from_chars. A word that does not parse leaves
// value at 0 and is still pushed, so bad text shows up as a wrong number rather than a shorter
// list; "4400000 500000" gives {4400000, 500000}.
std::vector<double> Numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> numbers;
  for (std::string word; in >> word;) {
    double value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    numbers.push_back(value);
  }
  return numbers;
}

// Members initialise in declaration order: the scene first, then the project path MakeSite builds
// from it, then the project opened from that path. Reordering them would use a member before it
// exists.
struct Site {
  TriangulationScene scene;
  std::filesystem::path project = MakeSite(scene);
  OpenedProject opened{project};
};

TEST(LandXmlExport, AnIndependentParserFindsTheSurfaceInTheSchemasOrder) {
  Site site;
  ASSERT_TRUE(site.opened.opened);
  Session& session = site.opened.session;
  // Each vertex pair is written with its second value first: {500000, 4400000} must appear as
  // "4400000 500000", the northing-easting order of the P elements below.
  session.tin.Boundary.Vertices = {{500000, 4400000}, {500060, 4400000}, {500060, 4400050}};
  LandXmlExportCounts counts;
  // The date and time are passed in so that the root attributes can be checked exactly; counts is
  // filled by the export itself.
  const std::string text =
      LandXmlText(session.project, session.tin, "arazi", {"2026-12-13", "10:30:00"}, &counts);

  // XML_PARSE_NONET keeps the parser off the network. xmlReadMemory takes an int length, hence the
  // cast.
  const Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), "arazi.xml",
                                        nullptr, XML_PARSE_NONET));
  ASSERT_TRUE(document);
  const xmlNode* root = xmlDocGetRootElement(document.get());
  EXPECT_EQ(Name(root), "LandXML");
  // ns is set only when the element is in a namespace, so it is asserted before href is read.
  ASSERT_TRUE(root->ns);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->href),
               "http://www.landxml.org/schema/LandXML-1.2");
  EXPECT_EQ(Attribute(root, "version"), "1.2");
  EXPECT_EQ(Attribute(root, "date"), "2026-12-13");
  EXPECT_EQ(Attribute(root, "time"), "10:30:00");
  // The exact child sequence, because the schema fixes the order of these elements.
  EXPECT_EQ(Names(root),
            (std::vector<std::string>{"Units", "CoordinateSystem", "Application", "Surfaces"}));
  EXPECT_EQ(Attribute(Only(Only(root, "Units"), "Metric"), "linearUnit"), "meter");
  // A new project's settings: 3-degree zone on 27 degrees, GRS80.
  const xmlNode* system = Only(root, "CoordinateSystem");
  EXPECT_EQ(Attribute(system, "epsgCode"), "5253");
  EXPECT_EQ(Attribute(system, "name"), "TUREF / TM27");

  const xmlNode* surface = Only(Only(root, "Surfaces"), "Surface");
  EXPECT_EQ(Attribute(surface, "name"), "arazi");
  EXPECT_EQ(Names(surface), (std::vector<std::string>{"SourceData", "Definition"}));
  const xmlNode* boundary = Only(Only(Only(surface, "SourceData"), "Boundaries"), "Boundary");
  EXPECT_EQ(Attribute(boundary, "bndType"), "outer");
  EXPECT_EQ(Numbers(Text(Only(boundary, "PntList2D"))),
            (std::vector<double>{4400000, 500000, 4400000, 500060, 4400050, 500060}));

  const xmlNode* definition = Only(surface, "Definition");
  EXPECT_EQ(Attribute(definition, "surfType"), "TIN");
  EXPECT_EQ(Names(definition), (std::vector<std::string>{"Pnts", "Faces"}));

  // <P id="number">northing easting elevation</P>, every point of the TIN.
  const Project& project = session.project;
  // Keyed by the point number as decimal text, the same form as the id attribute. at() throws for
  // an unknown id, which fails the test.
  std::map<std::string, const PointRecord*> byNumber;
  for (const PointRecord& p : project.PointTable.Records()) {
    byNumber[std::to_string(p.number)] = &p;
  }
  const auto points = Elements(Only(definition, "Pnts"));
  ASSERT_EQ(points.size(), byNumber.size());
  EXPECT_EQ(counts.points, static_cast<int>(points.size()));
  for (const xmlNode* p : points) {
    ASSERT_EQ(Name(p), "P");
    const PointRecord* point = byNumber.at(Attribute(p, "id"));
    // The P text must be the record's x, y, z in that order, so x is the northing and y the
    // easting.
    EXPECT_EQ(Numbers(Text(p)), (std::vector<double>{point->x, point->y, point->z}));
  }
  const auto faces = Elements(Only(definition, "Faces"));
  // One F per triangle, with cancelled triangles included rather than left out.
  ASSERT_EQ(static_cast<int>(faces.size()), session.tin.TriangleCount());
  int cancelled = 0;
  for (const xmlNode* f : faces) {
    EXPECT_EQ(Name(f), "F");
    EXPECT_EQ(Numbers(Text(f)).size(), 3u);
    // Only i="1" counts as cancelled; any other value or a missing attribute counts as not
    // cancelled.
    cancelled += Attribute(f, "i") == "1" ? 1 : 0;
  }
  int expectedCancelled = 0;
  for (const TriangleRecord& t : session.tin.Triangles()) expectedCancelled += t.Cancelled();
  EXPECT_EQ(cancelled, expectedCancelled);
  EXPECT_EQ(counts.cancelled, expectedCancelled);
}

TEST(LandXmlImport, ExportThenImportGivesTheSameTin) {
  Site site;
  ASSERT_TRUE(site.opened.opened);
  // A UTM project on the International ellipsoid: the import keeps it.
  Session& session = site.opened.session;
  // Zone width, ellipsoid and meridian all differ from a new project's TM27 on GRS80, so a
  // matching zone after import proves the coordinate system was carried and not defaulted.
  session.project.Parameters.SetFlag(ProjectParameters::kSixDegreeZones, true);
  session.project.Parameters.SetFlag(ProjectParameters::kInternationalEllipsoid, true);
  session.project.Parameters.raw.Set(ProjectParameters::kCentralMeridian, std::int16_t{33});
  const std::filesystem::path xml = site.scene.folder / "yuzey.xml";
  const std::filesystem::path back = site.scene.folder / "geri.kpd5";
  // An empty string means the write succeeded; otherwise it is the error message.
  ASSERT_EQ(WriteLandXml(xml, session.project, session.tin, site.project, site.scene.port), "");

  const LandXmlImportResult result = ImportLandXml(xml, back, site.scene.port);
  ASSERT_TRUE(result.ok) << result.message;
  // The exported point numbers must be kept as they are.
  EXPECT_FALSE(result.renumbered);
  const OpenedProject imported(back);
  ASSERT_TRUE(imported.opened) << imported.transcript.str();
  // Validate lists the problems it finds, so an empty list means the imported TIN is consistent.
  EXPECT_EQ(imported.session.tin.Validate(), std::vector<std::string>{});

  const auto original = session.project.PointTable.Records();
  const auto copied = imported.session.project.PointTable.Records();
  ASSERT_EQ(copied.size(), original.size());
  // Records are compared by index, so their order must survive too. The exact double equality
  // requires the written text to read back to the same values.
  for (std::size_t i = 0; i < original.size(); ++i) {
    EXPECT_EQ(copied[i].number, original[i].number);
    EXPECT_EQ(copied[i].x, original[i].x);
    EXPECT_EQ(copied[i].y, original[i].y);
    EXPECT_EQ(copied[i].z, original[i].z);
  }
  EXPECT_EQ(FacesOf(imported.session), FacesOf(session));
  EXPECT_EQ(result.triangles, session.tin.TriangleCount());

  const ProjectionZone zone = ZoneOf(imported.session.project.Parameters);
  EXPECT_TRUE(zone.sixDegreeZones);
  EXPECT_TRUE(zone.internationalEllipsoid);
  EXPECT_EQ(zone.centralMeridian, 33);
}

}  // namespace
}  // namespace varn::testing

namespace varn::testing {
namespace {

// A failed write must name the file in its message, and a failed import must leave no new file
// behind.
TEST(LandXmlExport, UnwritablePlacesAreNamedAndNothingIsLeft) {
  Site site;
  ASSERT_TRUE(site.opened.opened);
  Session& session = site.opened.session;
  // Folder listing taken before anything is written, compared again at the end.
  const auto before = FolderNames(site.scene.folder.Path());
  // The folder "yok" does not exist, so the write cannot create the file.
  const std::filesystem::path nowhere = site.scene.folder / "yok" / "yuzey.xml";
  const std::string error =
      WriteLandXml(nowhere, session.project, session.tin, site.project, site.scene.port);
  EXPECT_NE(error.find("yuzey.xml"), std::string::npos) << error;

  const std::filesystem::path xml = site.scene.folder / "yuzey.xml";
  ASSERT_EQ(WriteLandXml(xml, session.project, session.tin, site.project, site.scene.port), "");
  const LandXmlImportResult result =
      ImportLandXml(xml, site.scene.folder / "yok" / "geri.kpd5", site.scene.port);
  EXPECT_FALSE(result.ok);
  // The target folder of the import does not exist either, so the import must fail with this
  // message.
  EXPECT_NE(result.message.find("yazılamadı"), std::string::npos) << result.message;
  // The successful export is removed, so any other new file left in the folder makes the final
  // comparison fail.
  std::filesystem::remove(xml);
  EXPECT_EQ(FolderNames(site.scene.folder.Path()), before);
}

}  // namespace
}  // namespace varn::testing
