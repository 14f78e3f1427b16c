/*
 * ImportLegacySettings builds a ProjectParameters block from an INI file and an optional parameter
 * record. Each key is looked up in its own section, with section and key matched in any letter
 * case. A missing or unreadable value keeps its default. An integer outside its field's range is
 * held at the nearest limit, and an overlong font name is cut to its field. The record is checked
 * only for length. Without an INI, the result equals a new project's block, apart from
 * kLegacyValue685, which the import sets to 41.
 */
#include <gtest/gtest.h>

#include <optional>

#include "base/Binary.h"
#include "base/IniFile.h"
#include "base/Real48.h"
#include "model/LegacySettings.h"

namespace varn {
namespace {

using P = ProjectParameters;

// A record of exactly the checked size. It is filled with one byte value, and since its content is
// never read, that value shows up nowhere in the results.
const Bytes kPrjRecord(kLegacyParameterRecordSize, 0xAB);

TEST(LegacySettings, MissingKeysTakeTheirDefaults) {
  // An empty INI file, so every value below comes from the defaults.
  const P p = ImportLegacySettings(IniFile{}, kPrjRecord);

  const struct {
    const char* what;
    long long actual;
    long long expected;
  } numbers[] = {
      {"NoktaPunto", p.raw.Get(P::kPointNumberFontSize), 8},
      {"PoligonPunto", p.raw.Get(P::kTraverseFontSize), 8},
      {"NirengiPunto", p.raw.Get(P::kTriangulationFontSize), 8},
      {"KotPunto", p.raw.Get(P::kElevationFontSize), 8},
      {"KarelajPunto", p.raw.Get(P::kGridFontSize), 8},
      {"ZeminRengi", p.raw.Get(P::kBackgroundColour), 0},
      {"NoktaRenk", p.raw.Get(P::kPointNumberColour), 65535},
      {"PoligonRenk", p.raw.Get(P::kTraverseColour), 255},
      {"NirengiRenk", p.raw.Get(P::kTriangulationColour), 16776960},
      {"KarelajRenk", p.raw.Get(P::kGridLabelColour), 16777215},
      {"InceMunhaniRengi", p.raw.Get(P::kThinContourColour), 12632256},
      {"KalinMunhaniRengi", p.raw.Get(P::kIndexContourColour), 16777215},
      {"KarelajRengi", p.raw.Get(P::kGridLineColour), 8421504},
      {"CitRengi", p.raw.Get(P::kFenceColour), 255},
      {"SecimRengi", p.raw.Get(P::kSelectionColour), 8421504},
      {"TaramaYon", p.raw.Get(P::kHatchDirection), 0},
      {"APYaziTab", p.raw.Get(P::kParcelTextLayer), 2},
      {"OtomatikKayit", p.raw.Get(P::kAutoSaveMinutes), 0},
      {"entity counter", p.raw.Get(P::kEntityCounter), 0},
      {"active layer", p.raw.Get(P::kActiveLayer), 1},
      {"684", p.raw.Get(P::kLegacyValue684), 0},
      {"685", p.raw.Get(P::kLegacyValue685), 41},
  };
  // The streamed label names the key or value whose default differs.
  for (const auto& n : numbers) EXPECT_EQ(n.actual, n.expected) << n.what;

  // The drawing switches, hatch clipping and confirmation default to on.
  for (const bool on :
       {p.Flag(P::kDrawBuildings), p.Flag(P::kDrawParcels), p.Flag(P::kDrawSlopes),
        p.Flag(P::kDrawHatching), p.Flag(P::kDrawLineSymbols), p.Flag(P::kDrawStraightLines),
        p.Flag(P::kDrawPolylines), p.Flag(P::kClipHatching), p.Flag(P::kConfirmEnabled)}) {
    EXPECT_TRUE(on);
  }
  // Every bold and italic flag, the automatic hatch direction and fast text default to off.
  for (const bool off :
       {p.Flag(P::kPointNumberBold), p.Flag(P::kPointNumberItalic), p.Flag(P::kElevationBold),
        p.Flag(P::kElevationItalic), p.Flag(P::kTraverseBold), p.Flag(P::kTraverseItalic),
        p.Flag(P::kTriangulationBold), p.Flag(P::kTriangulationItalic), p.Flag(P::kGridBold),
        p.Flag(P::kGridItalic), p.Flag(P::kAutomaticHatchDirection), p.Flag(P::kFastText)}) {
    EXPECT_FALSE(off);
  }
  EXPECT_EQ(p.Text(P::kTraverseFontName), "Arial");
  EXPECT_EQ(p.Text(P::kTriangulationFontName), "Arial");
  EXPECT_EQ(p.Text(P::kGridFontName), "Arial");
  EXPECT_EQ(p.ROff(), 2.0);
  EXPECT_EQ(p.raw.Get(P::kTextWidth), 2.0f);

  // Apart from the two values the import always sets, the block is the one a
  // new project gets.
  P expected = P::ForNewProject();
  expected.raw.Set(P::kLegacyValue685, 41);
  EXPECT_EQ(p, expected);
}

TEST(LegacySettings, KeysAreFoundInTheirSectionsWhateverTheirCase) {
  // Section names and keys match whatever their letter case. Spaces around the equals sign are
  // dropped. Single non-ASCII bytes in a value become the UTF-8 text checked below. Both "1" and
  // "true" switch a flag on.
  const IniFile ini = IniFile::Parse(
      "[GORUNTU]\r\n"
      "noktapunto=10\r\n"
      "PoligonFont=\xC7izim Yaz\xFDs\xFD\r\n"
      "karelajbold=1\r\n"
      "NIRENGIITALIC=true\r\n"
      "KalinMunhaniRengi = 32768\r\n"
      "[acik/kapali]\r\n"
      "BINA=0\r\n"
      "taramaclip=0\r\n"
      "[Bolge]\r\n"
      "otomatikyon=1\r\n"
      "TaramaYon=-45\r\n"
      "apyazitab=7\r\n"
      "[DIGER]\r\n"
      "OtomatikKayit=5\r\n"
      "roff=0.5\r\n"
      "HIZLIYAZI=1\r\n"
      "egFontce=1.75\r\n"
      "Onay=0\r\n"
      "KotPunto=12\r\n");  // not in its own section: ignored
  const P p = ImportLegacySettings(ini, kPrjRecord);

  EXPECT_EQ(p.raw.Get(P::kPointNumberFontSize), 10);
  EXPECT_EQ(p.Text(P::kTraverseFontName), "Çizim Yazısı");
  EXPECT_TRUE(p.Flag(P::kGridBold));
  EXPECT_TRUE(p.Flag(P::kTriangulationItalic));
  EXPECT_EQ(p.raw.Get(P::kIndexContourColour), 32768);
  // BINA=0 and taramaclip=0 switch off only their own flags; DrawParcels, which is absent, keeps
  // its default of on.
  EXPECT_FALSE(p.Flag(P::kDrawBuildings));
  EXPECT_FALSE(p.Flag(P::kClipHatching));
  EXPECT_TRUE(p.Flag(P::kDrawParcels));
  EXPECT_TRUE(p.Flag(P::kAutomaticHatchDirection));
  EXPECT_EQ(p.raw.Get(P::kHatchDirection), -45);
  EXPECT_EQ(p.raw.Get(P::kParcelTextLayer), 7);
  EXPECT_EQ(p.raw.Get(P::kAutoSaveMinutes), 5);
  // ROff lands in its six-byte real and egFontce in the float text width.
  EXPECT_EQ(p.ROff(), 0.5);
  EXPECT_TRUE(p.Flag(P::kFastText));
  EXPECT_EQ(p.raw.Get(P::kTextWidth), 1.75f);
  EXPECT_FALSE(p.Flag(P::kConfirmEnabled));
  // KotPunto was given under DIGER, which is not its section, so the elevation font size keeps its
  // default of 8.
  EXPECT_EQ(p.raw.Get(P::kElevationFontSize), 8);
  // Whatever the INI holds, the import leaves 41 in this value and 1 as the active layer.
  EXPECT_EQ(p.raw.Get(P::kLegacyValue685), 41);
  EXPECT_EQ(p.raw.Get(P::kActiveLayer), 1);
}

// Each case parses one INI text and reads one field through a function pointer, so fields of
// different types share a single table. Text that does not parse ("abc", "2,5", "x", "evet") keeps
// the default. Values too large for the field's type (1e39 for the six-byte real, 1e300 for the
// float) keep the default too. -1e-3 is stored rounded to the six-byte real. Font sizes are held
// within 0..255, so 300 becomes 255 and -5 becomes 0.
TEST(LegacySettings, ValuesTheBlockCannotHoldKeepTheDefaultOrAreHeldAtTheLimits) {
  using Read = double (*)(const P&);
  const Read rOff = [](const P& p) { return p.ROff(); };
  const Read width = [](const P& p) -> double { return p.raw.Get(P::kTextWidth); };
  const Read fontSize = [](const P& p) -> double { return p.raw.Get(P::kPointNumberFontSize); };
  const Read bold = [](const P& p) -> double { return p.Flag(P::kPointNumberBold); };
  const struct {
    const char* ini;
    Read read;
    double expected;
  } cases[] = {
      {"[Diger]\nROff=abc", rOff, 2.0},
      {"[Diger]\nROff=1e39", rOff, 2.0},
      {"[Diger]\nROff=-1e-3", rOff, RoundToReal48(-1e-3)},
      {"[Diger]\negFontce=2,5", width, 2.0},
      {"[Diger]\negFontce=1e300", width, 2.0},
      {"[Goruntu]\nNoktaPunto=x", fontSize, 8},
      {"[Goruntu]\nNoktaPunto=300", fontSize, 255},
      {"[Goruntu]\nNoktaPunto=-5", fontSize, 0},
      {"[Goruntu]\nNoktaBold=evet", bold, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.read(ImportLegacySettings(IniFile::Parse(c.ini), kPrjRecord)), c.expected) << c.ini;
  }

  // The grid font name holds 20 letters, so the long name is cut after its twentieth letter,
  // "uzu".
  const P p = ImportLegacySettings(
      IniFile::Parse("[Goruntu]\nKarelajFont=Bir yaz\xFD tipinin uzun ad\xFD\n"), kPrjRecord);
  EXPECT_EQ(p.Text(P::kGridFontName), "Bir yazı tipinin uzu");
}

// An absent record, a record of exactly the size and a larger record all give the same block; any
// shorter record, including an empty one, throws TruncatedRecord.
TEST(LegacySettings, TheParameterRecordIsCheckedButNotInterpreted) {
  const IniFile ini = IniFile::Parse("[Goruntu]\nNoktaPunto=9\n");
  // std::nullopt stands for having no parameter record at all, which is accepted.
  const P fromIniAlone = ImportLegacySettings(ini, std::nullopt);
  EXPECT_EQ(fromIniAlone.raw.Get(P::kPointNumberFontSize), 9);
  EXPECT_EQ(ImportLegacySettings(ini, kPrjRecord), fromIniAlone);
  EXPECT_EQ(ImportLegacySettings(ini, Bytes(2000, 0x11)), fromIniAlone);
  EXPECT_THROW(ImportLegacySettings(ini, Bytes(kLegacyParameterRecordSize - 1, 0)),
               TruncatedRecord);
  EXPECT_THROW(ImportLegacySettings(ini, Bytes{}), TruncatedRecord);
}

}  // namespace
}  // namespace varn
