/*
 * Maps each editable field of the project's parameter block to a dialog control and converts
 * between the field's bytes and the text the control shows. kControls holds one entry per field,
 * built by a small constructor for each kind of control. ShowParameterControl renders a field with
 * the showing repairs applied. StoreParameterControl first compares the text against the
 * unrepaired field text and only then parses, range-checks and writes. Numbers, switches, colours
 * and choices go through StoreParsed, while strings go straight to the block's text setter; two
 * choice fields and the selection width are picked out by offset because their stored form differs
 * from what the control shows.
 */
#include "model/ParameterControls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Numbers.h"

namespace varn {
namespace {

using Page = ParameterPage;
using P = ProjectParameters;

// Fields whose controls show them in their own way.
constexpr std::size_t kSelectionWidthOffset = 675;
// The ellipsoid byte is stored inverted against its choice index, and the central meridian is kept
// in degrees in a 16-bit field, so ChoiceIndex and StoreParsed pick both out by these offsets;
// they must match the offsets of rgElipsoid and cbDilimOM in the table.
constexpr std::size_t kEllipsoidOffset = 788;
constexpr std::size_t kCentralMeridianOffset = 789;
// A stored selection width above this shows as kShownSelectionWidth; the bound matches the 1 to 10
// limits of the seSecimKal entry, whose offset is kSelectionWidthOffset.
constexpr int kLargestSelectionWidth = 10;
constexpr std::uint8_t kShownSelectionWidth = 1;

// Entries of the table, by kind.
constexpr ParameterControl On(const char* name, const char* caption, std::size_t offset) {
  // Drawing switches: a one-byte flag on the Switches page, never limited to the own project, and
  // the only constructor that sets drawingSwitch, so these are the fields the switch-all commands
  // touch.
  return {name, Page::Switches, caption, ControlKind::Switch, FieldType::U8, offset, 0, false, true};
}
// A one-byte flag on any page that the switch-all commands leave alone, even when it sits on the
// Switches page.
constexpr ParameterControl Tick(const char* name, Page page, const char* caption,
                                std::size_t offset, bool ownProjectOnly = false) {
  return {name, page, caption, ControlKind::Switch, FieldType::U8, offset, 0, ownProjectOnly};
}
// A number limited only by the range of its field type.
constexpr ParameterControl Number(const char* name, Page page, const char* caption, FieldType type,
                                  std::size_t offset, bool ownProjectOnly = false) {
  return {name, page, caption, ControlKind::Number, type, offset, 0, ownProjectOnly};
}
// A number with its own limits besides those of its type; a text outside them gets the OutOfRange
// message naming both bounds, where an unlimited number gets NotANumber.
constexpr ParameterControl Ranged(const char* name, Page page, const char* caption, FieldType type,
                                  std::size_t offset, double lowest, double highest,
                                  bool ownProjectOnly) {
  return {name,   page, caption, ControlKind::Number, type, offset, 0, ownProjectOnly, false,
          lowest, highest};
}
// A string field; capacity is passed unchanged to the block's TextAt and SetTextAt, and nothing is
// parsed on store.
constexpr ParameterControl Text(const char* name, Page page, const char* caption,
                                std::size_t offset, int capacity, bool ownProjectOnly = false) {
  return {name, page, caption, ControlKind::Text, FieldType::String, offset, capacity,
          ownProjectOnly};
}
// Colours are stored as four-byte signed values, so any text that parses as a 32-bit integer is
// accepted.
constexpr ParameterControl Colour(const char* name, Page page, const char* caption,
                                  std::size_t offset, bool ownProjectOnly = false) {
  return {name, page, caption, ControlKind::Colour, FieldType::I32, offset, 0, ownProjectOnly};
}
// Choices always sit on Settings2 with no limits of their own; the store accepts indexes 0 to
// choices.size() - 1.
constexpr ParameterControl Choice(const char* name, const char* caption, FieldType type,
                                  std::size_t offset, std::span<const char* const> choices) {
  return {name, Page::Settings2, caption, ControlKind::Choice, type, offset, 0, false, false,
          {},   {},             choices};
}

// EdPocol's offset is derived from this row: 378 + 4 * 10 gives 418.
constexpr std::size_t kFloatRow = 378;

// In the order of the block's fields, which is the order the dialog stores.
constexpr ParameterControl kControls[] = {
    Number("EdOlcek", Page::Settings, "&Ölçek:", FieldType::I32, 101, true),
    Ranged("seyak", Page::Settings, "Y&aklaşım:", FieldType::I16, 105, 0, 16, true),
    Number("seNoHane", Page::Settings, "&Nok.No Hane Sayısı:", FieldType::I16, 107),
    Number("EdTxtFak", Page::Settings, "Ya&zı görüntü Faktörü:", FieldType::F32, 113, true),
    Number("Edtxtcb", Page::Settings, "Yazı &Boyu (mm.):", FieldType::F32, 138, true),
    Number("Edtxtca", Page::Settings, "Yazı Açısı (&der.):", FieldType::F32, 142, true),
    Text("EdNoktaFont", Page::Fonts, "&Nokta->", 146, 20),
    Text("EdKotFont", Page::Fonts, "&Kot->", 167, 20),
    On("chkNoktaNo", "&Nokta No", 193),
    On("chkYazi", "&Yazı", 195),
    On("chkSembol", "&Sembol", 196),
    On("chkKot", "&Kot", 197),
    On("chkKarelaj", "Karela&j", 198),
    On("chkMunhani", "&Münhani", 199),
    On("chkPoligon", "&Poligon", 200),
    On("chkNirengi", "Niren&gi", 201),
    Text("edAdres1", Page::Logo, "Kurum Adres Bilgileri :", 221, 25),
    Text("edAdres2", Page::Logo, "", 247, 25),
    Text("edAdres3", Page::Logo, "", 273, 25),
    Text("edAdres4", Page::Logo, "", 299, 25),
    Number("EdPocol", Page::Settings, "&Blastro Yçap :", FieldType::F32, kFloatRow + 4 * 10, true),
    On("chkNokDokum", "Nok.Dökümü Tabakaya Bağlı", 430),
    On("chkKesikli", "Kesikli Münhani", 432),
    Ranged("seNhane", Page::Settings, "N&okta :", FieldType::U8, 433, 0, 255, true),
    Ranged("sePhane", Page::Settings, "&Poligon :", FieldType::U8, 434, 0, 255, true),
    Ranged("seGhane", Page::Settings, "N&irengi :", FieldType::U8, 435, 0, 255, true),
    Ranged("seKhane", Page::Settings, "&Kot :", FieldType::U8, 436, 0, 255, true),
    Number("EdGorOff", Page::Settings, "&Görüntü Offset :", FieldType::I16, 437, true),
    On("chkPafta", "Pafta İnde&xi", 483),
    On("chkKontrol", "Kontrol &Çiz.", 484),
    On("chkHizliTarama", "Hı&zlı Tarama", 485),
    On("chkHat", "&Hat", 486),
    On("chkDaire", "Dai&re", 487),
    On("chkYay", "Y&ay", 488),
    Number("EdPyaR", Page::InfoAndLabels, "Poligon Yarı Çapı:", FieldType::F32, 490, true),
    Number("EdPyaNYB", Page::InfoAndLabels, "Pol.NoYazı Boyu:", FieldType::F32, 494, true),
    Number("EdPyaKYB", Page::InfoAndLabels, "Pol.Kot Yazı Boyu:", FieldType::F32, 498, true),
    Number("EdPyaTno", Page::InfoAndLabels, "Tabaka No:", FieldType::U8, 502, true),
    Tick("pyaKyChkBox1", Page::InfoAndLabels, "Kot Yukarda:", 503, true),
    On("chkPolYaz", "P&olYaz", 504),
    Number("seNoktaPunto", Page::Fonts, "Punto", FieldType::U8, 505),
    Number("sePoligonPunto", Page::Fonts, "Punto", FieldType::U8, 506),
    Number("seNirengiPunto", Page::Fonts, "Punto", FieldType::U8, 507),
    Number("seKotPunto", Page::Fonts, "Punto", FieldType::U8, 508),
    Number("seKarelajPunto", Page::Fonts, "Punto", FieldType::U8, 509),
    Text("EdPoligonFont", Page::Fonts, "&Poligon->", 510, 20),
    Text("EdNirengiFont", Page::Fonts, "Ni&rengi->", 531, 20),
    Text("EdKarelajFont", Page::Fonts, "Karela&j>", 552, 20),
    Tick("chkNoktaKalin", Page::Fonts, "Kalın", 573),
    Tick("chkNoktaItalik", Page::Fonts, "İtalik", 574),
    Tick("chkKotKalin", Page::Fonts, "Kalın", 575),
    Tick("chkKotItalik", Page::Fonts, "İtalik", 576),
    Tick("chkPoligonKalin", Page::Fonts, "Kalın", 577),
    Tick("chkPoligonItalik", Page::Fonts, "İtalik", 578),
    Tick("chkNirengiKalin", Page::Fonts, "Kalın", 579),
    Tick("chkNirengiItalik", Page::Fonts, "İtalik", 580),
    Tick("chkKarelajKalin", Page::Fonts, "Kalın", 581),
    Tick("chkKarelajItalik", Page::Fonts, "İtalik", 582),
    Colour("EdZemin", Page::Colours, "&Zemin ", 583, true),
    Colour("EdNoktaRenk", Page::Fonts, "Renk", 587),
    Colour("EdPoligonRenk", Page::Fonts, "Renk", 595),
    Colour("EdNirengiRenk", Page::Fonts, "Renk", 599),
    Colour("EdKarelajRenk", Page::Fonts, "Renk", 603),
    Colour("Edimun", Page::Colours, "İnce Münhani", 607, true),
    Colour("Edkmun", Page::Colours, "Kalın Münhani", 611, true),
    Colour("EdKarelaj", Page::Colours, "Karelaj", 615, true),
    Colour("EdCit", Page::Colours, "Çit", 619, true),
    Colour("EdSecim", Page::Colours, "Seçim Rengi", 623, true),
    On("chkBina", "&Bina", 627),
    On("chkParsel", "Ada/Parse&l", 628),
    On("chkSev", "&Şev", 629),
    On("chkTarama", "&Tarama", 630),
    On("chkHatSembol", "Hat S&embol", 631),
    On("chkDogru", "&Doğru", 632),
    On("chkDiziHat", "D&izi Hat", 633),
    On("chkTaramaClip", "Tara&ma Clip", 634),
    Number("SeOKay", Page::Settings, "&Oto.Kayıt Süresi :", FieldType::I32, 644, true),
    Tick("chkKalinlik", Page::Switches, "Kalınlıkları g&öster", 655),
    Tick("chkHizliYazi", Page::Switches, "Hızlı Yazı", 656),
    Number("Edtxtce", Page::Settings, "&Eni:", FieldType::F32, 659, true),
    Tick("chkOnay", Page::Settings, "         &Onay :", 671),
    Ranged("seSecimKal", Page::Colours, "Seçim Kalınlığı :", FieldType::U8, 675, 1, 10, false),
    Number("EdGlobalZ", Page::Settings, "&Global Z :", FieldType::F64, 676),
    Text("edKurLogFile", Page::Logo, "Logo", 687, 58, true),
    Tick("chkImage", Page::Switches, "İmage", 774),
    On("chkKlotoid", "Klotoid", 779),
    On("chkNoktaIsaret", "Nokta İşareti", 780),
    Tick("chkBuyukCursor", Page::Settings2, "Büyük Cursor", 781),
    Tick("chkTekerlek", Page::Settings2, "Mouse Tekerleği Aktif", 782),
    Number("EdZoom", Page::Settings2, "Zoom Çarpanı", FieldType::F32, 783),
    Choice("rgDilim", "Dilim", FieldType::U8, 787, kZoneChoices),
    Choice("rgElipsoid", "Elipsoid", FieldType::U8, 788, kEllipsoidChoices),
    Choice("cbDilimOM", " &Dilim O.M:", FieldType::I16, 789, kCentralMeridianChoices),
    Tick("chkImageOrtme", Page::Settings2, "Image Örtme Modu", 795),
    Number("EddSc", Page::Settings2, "dSc :", FieldType::F64, 798),
    Number("EddX", Page::Settings2, "dX :", FieldType::F64, 806),
    Number("EddY", Page::Settings2, "dY :", FieldType::F64, 814),
    Number("EddZ", Page::Settings2, "dZ :", FieldType::F64, 822),
    Number("EdsX", Page::Settings2, "sX :", FieldType::F64, 830),
    Number("EdsY", Page::Settings2, "sY :", FieldType::F64, 838),
    Number("EdsZ", Page::Settings2, "sZ :", FieldType::F64, 846),
};

// Reads a field little-endian straight from the block's bytes at a table offset; the offset plus
// the type's size must lie inside the block.
template <class T>
T Load(const ProjectParameters& p, std::size_t offset) {
  return LoadLE<T>(p.raw.bytes.data() + offset);
}
template <class T>
void Store(ProjectParameters& p, std::size_t offset, T value) {
  StoreLE<T>(p.raw.bytes.data() + offset, value);
}

// The shortest text that reads back as the same float, not as the double
// nearest to it ("0.2", not "0.200000003").
std::string FormatFloat(float value) {
  // 64 bytes is far more than the shortest float form needs; if to_chars still fails, the control
  // shows '?'.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Widens any numeric field to double, which holds every U8, I16, I32 and float value exactly; a
// String field gives 0.
double NumberValue(const ProjectParameters& p, const ParameterControl& c) {
  switch (c.type) {
    case FieldType::U8:
      return Load<std::uint8_t>(p, c.offset);
    case FieldType::I16:
      return Load<std::int16_t>(p, c.offset);
    case FieldType::I32:
      return Load<std::int32_t>(p, c.offset);
    case FieldType::F32:
      return Load<float>(p, c.offset);
    case FieldType::F64:
      return Load<double>(p, c.offset);
    case FieldType::String:
      break;
  }
  return 0;
}

// The index a choice shows for its field. "Elipsoid" keeps its first choice
// as true; the central meridian is kept in degrees.
int ChoiceIndex(const ProjectParameters& p, const ParameterControl& c, bool repaired) {
  // The meridian is read through the block's named field, not by offset. When repairing, a value
  // below 1 becomes kFirstCentralMeridian before it is turned into an index.
  if (c.offset == kCentralMeridianOffset) {
    std::int16_t meridian = p.raw.Get(P::kCentralMeridian);
    if (repaired && meridian < 1) meridian = kFirstCentralMeridian;
    return CentralMeridianIndex(meridian);
  }
  // Any nonzero byte counts as 1. The ellipsoid flips it: a stored 5 gives 1, which shows as index
  // 0, the first entry.
  const int stored = Load<std::uint8_t>(p, c.offset) != 0 ? 1 : 0;
  return c.offset == kEllipsoidOffset ? 1 - stored : stored;
}

// repaired is true when the field is shown and false when StoreParameterControl builds the text to
// compare against, so a repaired value is never taken for the stored one.
std::string FieldText(const ProjectParameters& p, const ParameterControl& c, bool repaired) {
  switch (c.kind) {
    case ControlKind::Switch:
      // A switch shows only '0' or '1', whatever nonzero byte it holds.
      return Load<std::uint8_t>(p, c.offset) != 0 ? "1" : "0";
    case ControlKind::Text:
      return p.TextAt(c.offset, c.capacity);
    case ControlKind::Choice:
      return std::to_string(ChoiceIndex(p, c, repaired));
    case ControlKind::Colour:
      return std::to_string(Load<std::int32_t>(p, c.offset));
    case ControlKind::Number:
      break;
  }
  // Real fields use the shortest text, and the same function builds the comparison text in
  // StoreParameterControl, so an untouched real value leaves its bytes alone.
  if (c.type == FieldType::F32) return FormatFloat(Load<float>(p, c.offset));
  if (c.type == FieldType::F64) return FormatShortest(Load<double>(p, c.offset));
  // Only the shown text is repaired: a stored width of 200 shows as '1' while the comparison text
  // stays '200', so confirming the shown '1' writes 1 into the byte.
  if (repaired && c.offset == kSelectionWidthOffset && NumberValue(p, c) > kLargestSelectionWidth) {
    return std::to_string(kShownSelectionWidth);
  }
  // Whole fields print through long long, which is exact for every U8, I16 and I32 value.
  return std::to_string(static_cast<long long>(NumberValue(p, c)));
}

// Builds the range message from the caption with '&' accelerator marks and leading spaces removed:
// 'Y&aklaşım:' becomes 'Yaklaşım:' before the two bounds and the fixed suffix.
std::string OutOfRange(const ParameterControl& c, double lowest, double highest) {
  std::string caption;
  for (const char* s = c.caption; *s; ++s) {
    if (*s != '&') caption += *s;
  }
  const std::size_t first = caption.find_first_not_of(' ');
  // A caption made only of spaces gives an empty caption.
  caption = first == std::string::npos ? std::string() : caption.substr(first);
  return caption + " " + FormatShortest(lowest) + " ile " + FormatShortest(highest) +
         " arasında olmalı !";
}

template <class T>
std::pair<double, double> TypeLimits() {
  // For floating types numeric_limits::min is the smallest positive value, so the lower limit is
  // the negated maximum instead.
  if constexpr (std::is_floating_point_v<T>) {
    return {-std::numeric_limits<T>::max(), std::numeric_limits<T>::max()};
  } else {
    return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
  }
}

// The type's own range, used when a control gives no limits; F64 and String fall through to
// double's range.
std::pair<double, double> Limits(FieldType type) {
  switch (type) {
    case FieldType::U8:
      return TypeLimits<std::uint8_t>();
    case FieldType::I16:
      return TypeLimits<std::int16_t>();
    case FieldType::I32:
      return TypeLimits<std::int32_t>();
    case FieldType::F32:
      return TypeLimits<float>();
    case FieldType::F64:
    case FieldType::String:
      break;
  }
  return TypeLimits<double>();
}

bool IsWhole(FieldType type) {
  return type == FieldType::U8 || type == FieldType::I16 || type == FieldType::I32;
}

// Called only after StoreParsed has checked the value against the type's range, so each cast lands
// in range; F64 is stored without conversion.
void StoreNumber(ProjectParameters& p, const ParameterControl& c, double value) {
  switch (c.type) {
    case FieldType::U8:
      Store(p, c.offset, static_cast<std::uint8_t>(value));
      break;
    case FieldType::I16:
      Store(p, c.offset, static_cast<std::int16_t>(value));
      break;
    case FieldType::I32:
      Store(p, c.offset, static_cast<std::int32_t>(value));
      break;
    case FieldType::F32:
      Store(p, c.offset, static_cast<float>(value));
      break;
    case FieldType::F64:
      Store(p, c.offset, value);
      break;
    case FieldType::String:
      break;
  }
}

// A whole number for whole fields, any number for real ones, within the
// type's and the control's limits.
std::optional<std::string> StoreParsed(ProjectParameters& p, const ParameterControl& c,
                                       std::string_view text) {
  // Whole fields and every kind other than Number, namely switches, choices and colours, parse as
  // 32-bit integers; only real Number fields parse as decimals.
  std::optional<double> value;
  if (IsWhole(c.type) || c.kind != ControlKind::Number) {
    if (const std::optional<std::int32_t> whole = ParseInteger(text)) value = *whole;
  } else {
    value = ParseReal(text);
  }
  if (!value) return NotANumber(text);
  if (c.kind == ControlKind::Switch) {
    // A switch takes only 0 or 1; '2' gets the not-a-number message, not a range one.
    if (*value != 0 && *value != 1) return NotANumber(text);
    Store(p, c.offset, static_cast<std::uint8_t>(*value));
    return std::nullopt;
  }
  if (c.kind == ControlKind::Choice) {
    // For the two-entry ellipsoid list, '2' fails with a message giving 0 and 1 as bounds.
    if (*value < 0 || *value >= static_cast<double>(c.choices.size())) {
      return OutOfRange(c, 0, static_cast<double>(c.choices.size()) - 1);
    }
    const int index = static_cast<int>(*value);
    // The meridian index is turned back into degrees and written through the named 16-bit field.
    if (c.offset == kCentralMeridianOffset) {
      p.raw.Set(P::kCentralMeridian, CentralMeridianAt(index));
    } else {
      // Inverts the ellipsoid index back, so index 0 stores 1, matching ChoiceIndex.
      Store(p, c.offset, static_cast<std::uint8_t>(c.offset == kEllipsoidOffset ? 1 - index : index));
    }
    return std::nullopt;
  }
  // Numbers and colours end here. Explicit limits override the type's; a missing limit falls back
  // to the type's range.
  const auto [typeLowest, typeHighest] = Limits(c.type);
  const double lowest = c.lowest.value_or(typeLowest);
  const double highest = c.highest.value_or(typeHighest);
  // Checked before the range test because NaN fails both comparisons below and would otherwise be
  // stored.
  if (!std::isfinite(*value)) return NotANumber(text);
  if (*value < lowest || *value > highest) {
    // Only explicitly limited controls report a range: seyak with '20' names 0 and 16, while the
    // unlimited I16 EdGorOff with '40000' gets the not-a-number message.
    if (c.lowest || c.highest) return OutOfRange(c, lowest, highest);
    return NotANumber(text);
  }
  StoreNumber(p, c, *value);
  return std::nullopt;
}

}  // namespace

// The span covers the static table, so it stays valid for the whole run.
std::span<const ParameterControl> ParameterControls() {
  return kControls;
}

// Linear search by exact, case-sensitive name; gives the first match, or nullptr when none
// matches.
const ParameterControl* FindParameterControl(std::string_view name) {
  const auto it = std::ranges::find_if(kControls, [&](const auto& c) { return c.name == name; });
  return it == std::end(kControls) ? nullptr : &*it;
}

// Shown with the repairs applied; see FieldText.
std::string ShowParameterControl(const ProjectParameters& parameters,
                                 const ParameterControl& control) {
  return FieldText(parameters, control, true);
}

std::optional<std::string> StoreParameterControl(ProjectParameters& parameters,
                                                 const ParameterControl& control,
                                                 std::string_view text) {
  // The comparison uses the unrepaired text, so a repair that was only shown counts as a change
  // and is written back.
  if (text == FieldText(parameters, control, false)) return std::nullopt;
  // Strings are written as given, without parsing, through SetTextAt with the control's capacity.
  if (control.kind == ControlKind::Text) {
    parameters.SetTextAt(control.offset, control.capacity, std::string(text));
    return std::nullopt;
  }
  return StoreParsed(parameters, control, text);
}

// Quotes the rejected text unchanged in the message.
std::string NotANumber(std::string_view text) {
  return "'" + std::string(text) + "' geçerli bir sayı değil !";
}

}  // namespace varn
