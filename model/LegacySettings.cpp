/*
 * Builds a project parameter block for a project of the older versions from its INI file. It
 * starts from the new-project block and lets SettingsImport overwrite one field per known key
 * across four sections, each read using the field's current value as its default. The parameter
 * record is only checked for length. Two raw fields are then set to fixed values, whatever the INI
 * file holds.
 */
#include "model/LegacySettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "base/Numbers.h"

namespace varn {
namespace {

using P = ProjectParameters;

constexpr std::string_view kDisplay = "Goruntu";
constexpr std::string_view kSwitches = "Acik/Kapali";
constexpr std::string_view kRegions = "Bolge";
constexpr std::string_view kOther = "Diger";

// Reads keys of the INI file into the block, each falling back on the value
// the block already holds. Booleans are stored as "1" and "0", colours and
// other numbers as decimal integers, reals as decimals with a point.
class SettingsImport {
 public:
  // Holds references only, so the INI file and the block must outlive the importer.
  SettingsImport(const IniFile& ini, P& parameters) : ini_(ini), p_(parameters) {}

  // A number beyond the field's range is held at its ends.
  template <class T, std::size_t Offset>
  void Number(std::string_view section, std::string_view key, RawField<T, Offset> field) {
    // The field's current value is the default, so a missing key writes the same value back.
    const int value = ini_.ReadInteger(section, key, p_.raw.Get(field));
    // Clamping to T's limits keeps out-of-range values at the field's ends: 40000 into a 16-bit
    // field stores 32767, and -5 into an unsigned byte stores 0.
    p_.raw.Set(field, static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(),
                                                              std::numeric_limits<T>::max())));
  }
  template <std::size_t Offset>
  void Flag(std::string_view section, std::string_view key, RawField<std::uint8_t, Offset> field) {
    // The flag is read and written through the block's flag accessors rather than raw, with the
    // current flag as default.
    p_.SetFlag(field, ini_.ReadBool(section, key, p_.Flag(field)));
  }
  template <std::size_t Offset, int Capacity>
  void Text(std::string_view section, std::string_view key,
            ShortStringField<Offset, Capacity> field) {
    // The current text is the default, so a missing key keeps it.
    p_.SetText(field, ini_.ReadString(section, key, p_.Text(field)));
  }
  template <std::size_t Offset>
  void Real(std::string_view section, std::string_view key, RawField<float, Offset> field) {
    // The field is written only when ReadReal gives a value; otherwise it is left as it was.
    if (const auto value = ReadReal(section, key)) p_.raw.Set(field, static_cast<float>(*value));
  }
  void ROff(std::string_view section, std::string_view key) {
    // Hands the full double to SetROff, where Real narrows to float before storing.
    if (const auto value = ReadReal(section, key)) p_.SetROff(*value);
  }

 private:
  // A value that is not a number, or one too large for a float or a 6-byte
  // real (about 1.7e38) to hold, leaves the setting as it was.
  std::optional<double> ReadReal(std::string_view section, std::string_view key) const {
    // A missing key reads as the empty default given here and goes through ParseReal like any
    // other text.
    const std::optional<double> value = ParseReal(ini_.ReadString(section, key, ""));
    // The negated comparison also rejects NaN, since every comparison with NaN is false; infinity
    // and 2e38 fail it too.
    if (!value || !(std::fabs(*value) <= 1e38)) return std::nullopt;
    return value;
  }

  const IniFile& ini_;
  P& p_;
};

}  // namespace

ProjectParameters ImportLegacySettings(const IniFile& projectIni,
                                       const std::optional<Bytes>& prjRecord) {
  // The length check runs before any key is read. A longer record passes, and no record skips the
  // check.
  if (prjRecord && prjRecord->size() < kLegacyParameterRecordSize) throw TruncatedRecord();

  // The new-project block already holds every INI default, the entity
  // counter at 0 and layer 1 active.
  P p = P::ForNewProject();
  SettingsImport in(projectIni, p);

  // Font sizes go through Number, so each is clamped to its field's type.
  in.Number(kDisplay, "NoktaPunto", P::kPointNumberFontSize);
  in.Number(kDisplay, "PoligonPunto", P::kTraverseFontSize);
  in.Number(kDisplay, "NirengiPunto", P::kTriangulationFontSize);
  in.Number(kDisplay, "KotPunto", P::kElevationFontSize);
  in.Number(kDisplay, "KarelajPunto", P::kGridFontSize);
  in.Text(kDisplay, "PoligonFont", P::kTraverseFontName);
  in.Text(kDisplay, "NirengiFont", P::kTriangulationFontName);
  in.Text(kDisplay, "KarelajFont", P::kGridFontName);
  in.Flag(kDisplay, "NoktaBold", P::kPointNumberBold);
  in.Flag(kDisplay, "NoktaItalic", P::kPointNumberItalic);
  in.Flag(kDisplay, "KotBold", P::kElevationBold);
  in.Flag(kDisplay, "KotItalic", P::kElevationItalic);
  in.Flag(kDisplay, "PoligonBold", P::kTraverseBold);
  in.Flag(kDisplay, "PoligonItalic", P::kTraverseItalic);
  in.Flag(kDisplay, "NirengiBold", P::kTriangulationBold);
  in.Flag(kDisplay, "NirengiItalic", P::kTriangulationItalic);
  in.Flag(kDisplay, "KarelajBold", P::kGridBold);
  in.Flag(kDisplay, "KarelajItalic", P::kGridItalic);
  // Colours are whole decimal integers, clamped like any other Number field.
  in.Number(kDisplay, "ZeminRengi", P::kBackgroundColour);
  in.Number(kDisplay, "NoktaRenk", P::kPointNumberColour);
  in.Number(kDisplay, "PoligonRenk", P::kTraverseColour);
  in.Number(kDisplay, "NirengiRenk", P::kTriangulationColour);
  in.Number(kDisplay, "KarelajRenk", P::kGridLabelColour);
  in.Number(kDisplay, "InceMunhaniRengi", P::kThinContourColour);
  in.Number(kDisplay, "KalinMunhaniRengi", P::kIndexContourColour);
  in.Number(kDisplay, "KarelajRengi", P::kGridLineColour);
  in.Number(kDisplay, "CitRengi", P::kFenceColour);
  in.Number(kDisplay, "SecimRengi", P::kSelectionColour);

  in.Flag(kSwitches, "Bina", P::kDrawBuildings);
  in.Flag(kSwitches, "Ada/Parsel", P::kDrawParcels);
  in.Flag(kSwitches, "Sev", P::kDrawSlopes);
  in.Flag(kSwitches, "Tarama", P::kDrawHatching);
  in.Flag(kSwitches, "HatSembol", P::kDrawLineSymbols);
  in.Flag(kSwitches, "Dogru", P::kDrawStraightLines);
  in.Flag(kSwitches, "DiziHat", P::kDrawPolylines);
  in.Flag(kSwitches, "TaramaClip", P::kClipHatching);

  in.Flag(kRegions, "OtomatikYon", P::kAutomaticHatchDirection);
  in.Number(kRegions, "TaramaYon", P::kHatchDirection);
  in.Number(kRegions, "APYaziTab", P::kParcelTextLayer);

  in.Number(kOther, "OtomatikKayit", P::kAutoSaveMinutes);
  in.ROff(kOther, "ROff");
  in.Flag(kOther, "HizliYazi", P::kFastText);
  in.Real(kOther, "egFontce", P::kTextWidth);
  in.Flag(kOther, "Onay", P::kConfirmEnabled);

  // Set after all keys are read, so no INI entry can change these two fields.
  p.raw.Set(P::kLegacyValue684, 0);
  p.raw.Set(P::kLegacyValue685, 41);
  return p;
}

}  // namespace varn
