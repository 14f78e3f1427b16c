// The "Dışa Aktar" and "İçe Aktar" items of the editor, answered by a script.

#include "app/InterchangeItems.h"

#include <gtest/gtest.h>

#include <fstream>

#include "commands/Script.h"
#include "tests/interchange/InterchangeScene.h"

namespace varn::testing {
namespace {

namespace fs = std::filesystem;

// The transcript is declared before the port, and members are built in declaration order, so the
// stream exists before the port is given it.
struct Answers {
  explicit Answers(const std::string& script) : port(ParseScript(script).lines, transcript) {}
  std::ostringstream transcript;
  ScriptPort port;
};

// The script answers the two file dialogs in order: the GIS name first, then the LandXML name.
TEST(InterchangeItems, ExportsSayWhatTheyWrote) {
  TriangulationScene scene;
  const fs::path project = MakeSite(scene, 100);
  Answers answers("file " + (scene.folder / "nokta").string() + "\nfile " +
                  (scene.folder / "yuzey.xml").string() + "\n");
  Session session(answers.port);
  ASSERT_TRUE(OpenProject(session, project));
  ExportGisItem(session, GisContent::Points, scene.folder.Path().string());
  ExportLandXmlItem(session, scene.folder.Path().string());
  const std::string said = answers.transcript.str();
  // Without an extension the name becomes a GeoPackage.
  EXPECT_NE(said.find("nokta.gpkg yazıldı: 100 nesne, TUREF / TM27."), std::string::npos) << said;
  EXPECT_NE(said.find("yuzey.xml yazıldı: 100 nokta"), std::string::npos) << said;
  EXPECT_TRUE(fs::exists(scene.folder / "nokta.gpkg"));
}

// For the raster the script answers the file, then a 0 that is refused, then 0.1, then an output
// name without an extension, which becomes dem.kpd5. For the CSV a two-name column answer is
// refused before the four-name answer is accepted.
TEST(InterchangeItems, ImportsMakeANewProjectToOpen) {
  TriangulationScene scene;
  std::ofstream(scene.folder / "dem.asc") << "ncols 3\nnrows 3\nxllcorner 0\nyllcorner 0\n"
                                             "cellsize 1\n1 2 3\n4 5 6\n7 8 9.5\n";
  std::ofstream(scene.folder / "n.csv") << "no,y,x,z\n1,0,0,1\n2,5,0,2\n3,5,5,3\n";
  const std::string folder = scene.folder.Path().string();
  Answers answers("file " + folder + "/dem.asc\ninput 0\ninput 0.1\nfile " + folder +
                  "/dem\n"
                  "file " +
                  folder + "/n.csv\ninput no y\ninput no y x z\nfile " + folder + "/n.kpd5\n");
  // On success ImportItem returns the path of the project it made.
  const auto dem = ImportItem(answers.port, ImportSource::Raster, {}, folder);
  ASSERT_TRUE(dem);
  EXPECT_EQ(*dem, scene.folder / "dem.kpd5");
  EXPECT_TRUE(fs::exists(scene.folder / "dem.ucg"));
  const auto csv = ImportItem(answers.port, ImportSource::Csv, {}, folder);
  ASSERT_TRUE(csv);
  const std::string said = answers.transcript.str();
  EXPECT_NE(said.find("Kot farkı sıfırdan büyük"), std::string::npos) << said;
  EXPECT_NE(said.find("Üç (Y X Z) ya da dört"), std::string::npos) << said;
  EXPECT_NE(said.find("n.kpd5 oluşturuldu: 3 nokta, 1 üçgen (0 iptal)."), std::string::npos)
      << said;
}

// Choosing the open project as the CSV output is refused with a message; the script's cancel then
// ends the item, and the project's modification time must stay the same.
TEST(InterchangeItems, TheOpenProjectIsNeverWrittenOver) {
  TriangulationScene scene;
  const fs::path project = MakeSite(scene, 100);
  const auto before = std::filesystem::last_write_time(project);
  std::ofstream(scene.folder / "n.csv") << "y,x,z\n0,0,1\n5,0,2\n5,5,3\n";
  Answers answers("file " + (scene.folder / "n.csv").string() + "\ninput y x z\nfile " +
                  project.string() + "\n" + "cancel\n");
  EXPECT_FALSE(ImportItem(answers.port, ImportSource::Csv, project, {}));
  EXPECT_NE(answers.transcript.str().find("Açık projenin üzerine yazılamaz"), std::string::npos);
  EXPECT_EQ(std::filesystem::last_write_time(project), before);
  // A cancelled file dialog ends the item without a word.
  EXPECT_FALSE(ImportItem(answers.port, ImportSource::LandXml, project, {}));
  // Checks that no message line starting "İçe" was written.
  EXPECT_EQ(answers.transcript.str().find("message: İçe"), std::string::npos);
}

}  // namespace
}  // namespace varn::testing
