// Damaged files beside a project, made by cutting and overwriting the test
// sample's own: opening must end in the program's message or in a project
// whose TIN commands can trust, never in a crash later; and opening writes
// none of the files it read.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "commands/ContourCommands.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "terrain/TriangleRecord.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(VARN_TEST_DATA) / "sample";
const char* const kFiles[] = {".kpd5", ".ucg", ".upn", ".MUN5"};

using Damage = std::function<void(Bytes&)>;

Bytes Garbage(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

// Field `field` (0 number, 1..3 vertices, 4..6 neighbours) of triangle `i`.
Damage TriangleField(std::size_t i, std::size_t field, std::int32_t value) {
  return [=](Bytes& b) {
    StoreLE<std::int32_t>(b.data() + i * TriangleRecord::kSize + 4 * field, value);
  };
}

TEST(DamagedProjectFiles, OpenWithAMessageOrATinThatHolds) {
  struct Case {
    const char* what;
    const char* file;
    Damage damage;
    // A message the transcript must hold; empty when the project may open.
    const char* message;
  } cases[] = {
      {"triangle file cut in the middle of its records", ".ucg",
       [](Bytes& b) { b.resize(b.size() / 2); }, " Okunamadı."},
      {"triangle file cut one byte short", ".ucg", [](Bytes& b) { b.pop_back(); }, " Okunamadı."},
      {"neighbour past the triangle count", ".ucg", TriangleField(3, 5, 1 << 30), " Okunamadı."},
      {"negative neighbour", ".ucg", TriangleField(0, 4, -9), " Okunamadı."},
      {"number out of place", ".ucg", TriangleField(7, 0, 3), " Okunamadı."},
      {"vertex that no point has", ".ucg", TriangleField(2, 2, 2147483647),
       "Numaralı nokta .XYZ dosyasında yok !!!"},
      {"triangle file of garbage", ".ucg", [](Bytes& b) { b = Garbage(b.size(), 7); },
       "Üçgen Yüklenemedi !"},
      {"project file cut short", ".kpd5", [](Bytes& b) { b.resize(b.size() / 3); }, ""},
      {"project file of garbage", ".kpd5", [](Bytes& b) { b = Garbage(b.size(), 11); }, ""},
      {"named points cut short", ".upn", [](Bytes& b) { b.resize(b.size() / 2); }, ""},
      {"named points of garbage", ".upn", [](Bytes& b) { b = Garbage(300, 13); }, ""},
      {"contour file cut short", ".MUN5", [](Bytes& b) { b.resize(b.size() / 2 + 5); }, ""},
      {"contour file of garbage", ".MUN5", [](Bytes& b) { b = Garbage(4000, 17); }, ""},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    std::map<std::string, Bytes> before;
    for (const char* e : kFiles) {
      Bytes bytes = ReadWholeFile(kSample / (std::string("ornek") + e));
      if (std::string(e) == c.file) c.damage(bytes);
      ASSERT_TRUE(WriteFileAtomically(folder / (std::string("ornek") + e), bytes));
      before[e] = std::move(bytes);
    }
    std::ostringstream transcript;
    ScriptPort port({}, transcript);
    Session session(port);
    bool opened = false;
    try {
      opened = OpenProject(session, folder / "ornek.kpd5");
    } catch (const InputClosed&) {
      // A question about the damage that nobody here answers.
    }
    for (const char* e : kFiles) {
      EXPECT_EQ(ReadWholeFile(folder / (std::string("ornek") + e)), before[e]) << c.what << " " << e;
    }
    if (*c.message != '\0') {
      EXPECT_FALSE(opened) << c.what;
      EXPECT_NE(transcript.str().find(c.message), std::string::npos)
          << c.what << ": " << transcript.str();
    }
    if (!opened) continue;
    EXPECT_EQ(session.tin.StructureProblems(), std::vector<std::string>{}) << c.what;
    // What the TIN feeds must run to its end: a few levels of contours.
    ContourSettings& contours = session.contours;
    const double span = contours.EndLevel - contours.StartLevel;
    if (std::isfinite(span) && span > 0) {
      contours.ContourInterval = span / 3;
      EXPECT_NO_THROW(GenerateContours(session, 2)) << c.what;
    }
  }
}

}  // namespace
}  // namespace varn
