/*
 * Builds the information dialog's FormView for one entity. PanelOf picks a builder by kind; each
 * reads the entity's record from its project table and pushes fields in screen order, editable
 * ones with a number or integer check and read-only ones for derived values such as lengths, areas
 * and geographic positions. InfoPanel then appends the common trailer of index, layer and "Aktif
 * Yap", using InfoLayer for the layer. Numbers pass through FormatInfo, which rounds decimally
 * from ten significant digits.
 */
#include "commands/InfoPanel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "base/Numbers.h"
#include "model/ClothoidPath.h"
#include "model/CoordinateReadout.h"
#include "model/Project.h"
#include "model/RegionMeasure.h"

namespace varn {
namespace {

using E = ElementRecord;
using Type = FormField::Type;
using Check = FormField::Check;

// 200 grads make a half turn of π radians, so a stored angle of π/2 shows as 100.
constexpr double kGradsPerRadian = 200 / std::numbers::pi;

FormField Edit(std::string name, std::string caption, std::string value, Check check) {
  return {std::move(name), std::move(caption), std::move(value), Type::Text, check, {}, false};
}
// The value goes through FormatInfo at `decimals` places and is checked as a number when edited.
FormField Number(std::string name, std::string caption, double value, int decimals) {
  return Edit(std::move(name), std::move(caption), FormatInfo(value, decimals), Check::Number);
}
FormField Shown(std::string name, std::string caption, std::string value) {
  return {std::move(name), std::move(caption), std::move(value), Type::ReadOnly, Check::None, {},
          false};
}

// A layer outside 1..Count, such as 0, shows a blank name instead of reading the table.
std::string LayerName(const Project& project, int layer) {
  if (layer < 1 || layer > project.LayerTable.Count()) return "";
  return project.LayerTable.Load(layer).name;
}

// What every panel ends with.
void AddCommon(FormView& view, const Project& project, int index, int layer, bool active) {
  // Index and layer name are read-only; only the layer number is editable, checked as a whole
  // number.
  view.fields.push_back(Shown("lblSiraNo", "Sıra No:", std::to_string(index)));
  FormField layerField = Edit("edTabaka", "Tabaka No:", std::to_string(layer), Check::Integer);
  layerField.layer = true;
  view.fields.push_back(layerField);
  view.fields.push_back(Shown("lblTabakaIsmi", "Tabaka İsmi:", LayerName(project, layer)));
  view.fields.push_back({"cbAktif", "&Aktif Yap", active ? "1" : "0", Type::Check, Check::None,
                         {}, false});
}

// Lines and symbols store a point table slot, not a point number; the panel shows the number held
// in that slot, or "?" when the slot lies outside 1..Capacity.
std::string PointNumberAt(const Project& project, int slot) {
  if (slot < 1 || slot > project.PointTable.Capacity()) return "?";
  return std::to_string(project.PointTable.Slot(slot).number);
}

void AddPosition(FormView& view, const Project& project, double y, double x, double z) {
  // The zone comes from the project parameters; on screen Y is paired with the longitude and X
  // with the latitude.
  const GeographicPosition geo = InverseTransverseMercator(ZoneOf(project.Parameters), y, x);
  view.fields.push_back(Number("edNokY", "&Y Koordinatı:", y, 4));
  view.fields.push_back(Shown("lblBoylam", "Boy.:", DegreesMinutesSeconds(geo.longitude)));
  view.fields.push_back(Number("edNokX", "&X Koordinatı:", x, 4));
  view.fields.push_back(Shown("lblEnlem", "Enl.:", DegreesMinutesSeconds(geo.latitude)));
  view.fields.push_back(Number("edNokZ", "&Z Koordinatı:", z, 4));
}

FormView PointPanel(const Project& project, const InfoSubject& s) {
  FormView view;
  // Ordinary points carry a whole number, checked as an integer; traverse and triangulation points
  // carry a name, taken unchecked.
  if (s.kind == EntityKind::Point) {
    const PointRecord& p = project.PointTable.Slot(s.index);
    view.caption = "NOKTA";
    view.fields.push_back(
        Edit("edNokNo", "&Nokta No:", std::to_string(p.number), Check::Integer));
    AddPosition(view, project, p.y, p.x, p.z);
  } else {
    const bool traverse = s.kind == EntityKind::TraversePoint;
    const SurveyPointRecord& p =
        (traverse ? project.TraverseTable : project.TriangulationTable).Load(s.index);
    view.caption = traverse ? "POLİGON" : "NİRENGİ";
    view.fields.push_back(Edit("edNokNo", "&Nokta No:", p.name, Check::None));
    AddPosition(view, project, p.y, p.x, p.z);
  }
  return view;
}

FormView LinePanel(const Project& project, int index) {
  const LineRecord& l = project.LineTable.Load(index);
  FormView view{"HAT", {}, "info"};
  view.fields.push_back(Edit("edHatBas", "Başlangıç No:", PointNumberAt(project, l.start),
                             Check::Integer));
  view.fields.push_back(
      Edit("edHatBit", "Bitiş No:", PointNumberAt(project, l.end), Check::Integer));
  const auto within = [&](int slot) { return slot >= 1 && slot <= project.PointTable.Capacity(); };
  // Length and bearing appear only when both end slots are in range; otherwise the panel ends at
  // the two end numbers.
  if (within(l.start) && within(l.end)) {
    const PointRecord& a = project.PointTable.Slot(l.start);
    const PointRecord& b = project.PointTable.Slot(l.end);
    const double dy = b.y - a.y;
    const double dx = b.x - a.x;
    // Plan length, elevations ignored: from (0,0) to (3,4) it shows 5.000.
    view.fields.push_back(
        Shown("lblUzunluk", "Uzunluk(m.) :", FormatInfo(std::sqrt(dx * dx + dy * dy), 3)));
    view.fields.push_back(Shown("lblAci", "Açı (grad) :", BearingText(a.y, a.x, b.y, b.x)));
  }
  return view;
}

double Radius(const ElementRecord& e, RawField<float, 32> field) {
  return e.shape.Get(field);
}

void StraightFields(FormView& view, const ElementRecord& e) {
  const double y2 = e.shape.Get(E::kY2);
  const double x2 = e.shape.Get(E::kX2);
  view.fields.push_back(Number("edDogY1", "Y&1:", e.y, 4));
  view.fields.push_back(Number("edDogX1", "&X1:", e.x, 4));
  view.fields.push_back(Number("edDogZ1", "&Z1:", e.z, 4));
  view.fields.push_back(Number("edDogY2", "Y&2:", y2, 4));
  view.fields.push_back(Number("edDogX2", "&X2:", x2, 4));
  view.fields.push_back(Number("edDogZ2", "&Z2:", e.shape.Get(E::kZ2), 4));
  // The same plan length and bearing as a line's, between the element's two stored ends.
  const double dy = y2 - e.y;
  const double dx = x2 - e.x;
  view.fields.push_back(
      Shown("lblUzunluk", "Uzunluk(m.) :", FormatInfo(std::sqrt(dx * dx + dy * dy), 3)));
  view.fields.push_back(Shown("lblAci", "Açı (grad) :", BearingText(e.y, e.x, y2, x2)));
}

void CircleFields(FormView& view, const ElementRecord& e) {
  const double r = e.shape.Get(E::kCircleRadius);
  view.fields.push_back(Number("edDaiY", "&Y0:", e.y, 4));
  view.fields.push_back(Number("edDaiX", "&X0:", e.x, 4));
  view.fields.push_back(Number("edDaiZ", "&Z0:", e.z, 4));
  view.fields.push_back(Number("edDaiR", "Yarıçap(m):", r, 4));
  // From the radius alone: r = 10 gives a circumference of 62.8319 and an area of 314.159.
  view.fields.push_back(Shown("lblCevre", "Çevre (m) :", FormatInfo(2 * std::numbers::pi * r, 4)));
  view.fields.push_back(Shown("lblAlan", "Alan (m2) :", FormatInfo(std::numbers::pi * r * r, 3)));
}

void ArcFields(FormView& view, const ElementRecord& e) {
  const double r = Radius(e, E::kArcRadius);
  const double start = e.shape.Get(E::kArcStart);
  double end = e.shape.Get(E::kArcEnd);
  view.fields.push_back(Number("edYayY", "&Y0:", e.y, 4));
  view.fields.push_back(Number("edYayX", "&X0:", e.x, 4));
  view.fields.push_back(Number("edYayZ", "&Z0:", e.z, 4));
  // Start and end are stored in radians and shown in grads.
  view.fields.push_back(Number("edYayBas", "Baş.açı (grad):", start * kGradsPerRadian, 4));
  view.fields.push_back(Number("edYaySon", "Son açı(grad):", end * kGradsPerRadian, 4));
  view.fields.push_back(Number("edYayR", "Yarıçap(m):", r, 3));
  // The stored end is kept for the end point's coordinates; only the length uses the wrapped
  // value.
  const double shownEnd = end;
  // An arc that passes east, start 1.5π (300 grads) and end 0.5π (100 grads), wraps to end 2.5π:
  // span π, length π·r.
  if (end < start) end += 2 * std::numbers::pi;
  view.fields.push_back(
      Shown("lblYayUzun", "Yay uzun.(m):", FormatInfo(std::abs(end - start) * r, 3)));
  // The arc runs counter-clockwise from the east, as it is drawn.
  view.fields.push_back(Shown("lblY1", "Y1:", FormatInfo(e.y + r * std::cos(start), 2)));
  view.fields.push_back(Shown("lblX1", "X1:", FormatInfo(e.x + r * std::sin(start), 2)));
  view.fields.push_back(Shown("lblY2", "Y2:", FormatInfo(e.y + r * std::cos(shownEnd), 2)));
  view.fields.push_back(Shown("lblX2", "X2:", FormatInfo(e.x + r * std::sin(shownEnd), 2)));
}

// Curve types 1 DiziHat, 2 Spline and 3 Polinom by their place in the
// choice; any other type shows as a polyline.
std::size_t CurveIndex(int type) {
  // Type 2 gives 1 (Spline) and 3 gives 2 (Polinom); 1 and any other value give 0.
  return type == 2 || type == 3 ? static_cast<std::size_t>(type - 1) : 0;
}
std::vector<std::string> CurveChoices() {
  return {"&DiziHat", "&Spline", "&Polinom"};
}
std::vector<std::string> CurveNames() {
  return {"DİZİHAT", "SPLINE", "POLİNOM"};
}

std::string CurveName(int type) {
  // The name uses the same index as the choice, so an unknown type such as 7 reads DİZİHAT.
  return CurveNames()[CurveIndex(type)];
}

void PolylineFields(FormView& view, const Project& project, int header) {
  // The header record holds the vertex count in x, the order in y and the curve type in its shape;
  // casts truncate them to whole numbers.
  const ElementRecord& h = project.ElementTable.Load(header);
  const int count = static_cast<int>(h.x);
  const int type = static_cast<int>(h.shape.Get(E::kCurveType));
  FormField tip{"rbDhTip",    "Tip",       CurveChoices()[CurveIndex(type)],
                Type::Choice, Check::None, CurveChoices()};
  // The element's name follows the type as it is chosen.
  tip.follower = "lblEleman";
  tip.followerTexts = CurveNames();
  view.fields.push_back(tip);
  view.fields.push_back(Shown("lblKose", "Köşe sayısı:", std::to_string(count)));
  view.fields.push_back(Shown("lblMertebe", "Mertebe :", std::to_string(static_cast<int>(h.y))));
  std::string list;
  double length = 0;
  double lastY = 0, lastX = 0;
  for (int k = 0; k < count; ++k) {
    // Vertices are packed two per record after the header: k = 0 and 1 sit in header+1, k = 2 and
    // 3 in header+2, an odd k in the second coordinate set.
    const int row = header + 1 + k / 2;
    // The walk stops at the table's end, so a count larger than the rows that follow lists fewer
    // vertices.
    if (row > project.ElementTable.Count()) break;
    const ElementRecord& v = project.ElementTable.Load(row);
    const bool second = k % 2 == 1;
    const double y = second ? v.shape.Get(E::kY2) : v.y;
    const double x = second ? v.shape.Get(E::kX2) : v.x;
    const double z = second ? v.shape.Get(E::kZ2) : v.z;
    // The length sums plan distances between successive vertices, from the second vertex on.
    if (k > 0) length += std::sqrt((y - lastY) * (y - lastY) + (x - lastX) * (x - lastX));
    lastY = y;
    lastX = x;
    if (!list.empty()) list += '\n';
    list += std::to_string(k + 1) + " > " + FormatInfo(y, 2) + " , " + FormatInfo(x, 2) + " , " +
            FormatInfo(z, 2);
  }
  view.fields.push_back(Shown("lbKoseler", "Köşe Koordinatları     kno    >   Y      X     Z", list));
  view.fields.push_back(Shown("lblUzunluk", "Uzunluk(m.) :", FormatInfo(length, 3)));
}

std::string RadiusText(double r) {
  // A radius of 1e20 or more in magnitude is shown as "1e20", matching the zero curvature
  // `inverse` gives it below.
  return std::abs(r) >= 1e20 ? std::string("1e20") : FormatInfo(r, 2);
}

void ClothoidFields(FormView& view, const ElementRecord& e) {
  const double a = e.shape.Get(E::kClothoidA);
  const double r1 = e.shape.Get(E::kClothoidR1);
  const double r2 = e.shape.Get(E::kClothoidR2);
  view.fields.push_back(Number("edKloY1", "&Y1:", e.y, 2));
  view.fields.push_back(Number("edKloX1", "&X1:", e.x, 2));
  view.fields.push_back(Number("edKloZ1", "&Z1:", e.z, 2));
  view.fields.push_back(Number("edKloA", "&A:", a, 2));
  view.fields.push_back(Edit("edKloR1", "R&1:", RadiusText(r1), Check::Number));
  view.fields.push_back(Edit("edKloR2", "R&2:", RadiusText(r2), Check::Number));
  // The end of the curve as it is drawn; the record holds no elevation for
  // it, and the curve lies level at its start's.
  const WorldPoint end = ClothoidPath(ClothoidOf(e)).back();
  view.fields.push_back(Shown("lblKloY2", "Y2:", FormatInfo(end.y, 2)));
  view.fields.push_back(Shown("lblKloX2", "X2:", FormatInfo(end.x, 2)));
  view.fields.push_back(Shown("lblKloZ2", "Z2:", FormatInfo(e.z, 2)));
  view.fields.push_back(
      Number("edKloAci", "A&çı(g):", e.shape.Get(E::kClothoidAngle) * kGradsPerRadian, 4));
  // L = |A²/R2 − A²/R1|; with A = 100, R1 = 1e20 and R2 = 200 it gives 10000/200 = 50.00.
  const auto inverse = [](double r) { return std::abs(r) >= 1e20 ? 0.0 : 1 / r; };
  view.fields.push_back(
      Shown("lblL", "L:", FormatInfo(std::abs(a * a * inverse(r2) - a * a * inverse(r1)), 2)));
}

FormView ElementPanel(const Project& project, const InfoSubject& s) {
  const ElementRecord& e = project.ElementTable.Load(s.index);
  FormView view{"ELEMAN", {}, "info"};
  std::string name;
  // Any kind other than the four named gets the Klotoid name and the clothoid fields; both
  // switches send it to the same default.
  switch (s.kind) {
    case EntityKind::StraightLine:
      name = "DOĞRU";
      break;
    case EntityKind::Circle:
      name = "DAİRE";
      break;
    case EntityKind::Arc:
      name = "YAY";
      break;
    case EntityKind::PolylineSegment:
      name = CurveName(static_cast<int>(e.shape.Get(E::kCurveType)));
      break;
    default:
      name = "Klotoid";
      break;
  }
  view.fields.push_back(Shown("lblEleman", "Eleman:", name));
  switch (s.kind) {
    case EntityKind::StraightLine:
      StraightFields(view, e);
      break;
    case EntityKind::Circle:
      CircleFields(view, e);
      break;
    case EntityKind::Arc:
      ArcFields(view, e);
      break;
    case EntityKind::PolylineSegment:
      PolylineFields(view, project, s.index);
      break;
    default:
      ClothoidFields(view, e);
      break;
  }
  return view;
}

FormView SymbolPanel(const Project& project, int index) {
  const SymbolRecord& r = project.SymbolTable.Load(index);
  FormView view{"SEMBOL", {}, "info"};
  // The symbol number is shown on a button rather than in an edit field.
  view.fields.push_back({"btnSembol", "No:", std::to_string(r.symbol), Type::Button, Check::None,
                         {}, false});
  view.fields.push_back(
      Edit("edSemNokta", "Nokta No:", PointNumberAt(project, r.point), Check::Integer));
  // The point's coordinates appear only when its slot is in range; otherwise these three fields
  // are left out.
  if (r.point >= 1 && r.point <= project.PointTable.Capacity()) {
    const PointRecord& p = project.PointTable.Slot(r.point);
    view.fields.push_back(Shown("lblSemY", "Y Koordinatı:", FormatInfo(p.y, 3)));
    view.fields.push_back(Shown("lblSemX", "X Koordinatı:", FormatInfo(p.x, 3)));
    view.fields.push_back(Shown("lblSemZ", "Z Koordinatı:", FormatInfo(p.z, 3)));
  }
  view.fields.push_back(Edit("edSemSx", "Sx:", FormatFixed(r.scaleX, 2, 5), Check::Number));
  view.fields.push_back(Edit("edSemSy", "Sy:", FormatFixed(r.scaleY, 2, 5), Check::Number));
  // The symbol's angle is stored in radians and shown in degrees, while a text's angle below is
  // shown as stored.
  view.fields.push_back(
      Number("edSemAci", "Açı: (derece)", r.angle * 180 / std::numbers::pi, 4));
  return view;
}

FormView TextPanel(const Project& project, int index) {
  const TextRecord& t = *project.TextTable.Load(index);
  FormView view{"YAZI", {}, "info"};
  FormField font{"cbFont", "&Font :", "", Type::Choice, Check::None, {}, false};
  // Every font is offered; when none has the text's id the choice starts empty.
  for (const FontEntry& f : project.FontTable) {
    font.choices.push_back(f.name);
    if (f.id == t.font) font.value = f.name;
  }
  view.fields.push_back(font);
  view.fields.push_back({"cbItalik", "&İtalik", t.italic != 0 ? "1" : "0", Type::Check,
                         Check::None, {}, false});
  view.fields.push_back({"cbMerkezi", "&Merkezi",
                         t.justification == TextRecord::kCentred ? "1" : "0", Type::Check,
                         Check::None, {}, false});
  view.fields.push_back(Number("edYazY", "&Y :", t.y, 3));
  view.fields.push_back(Number("edYazX", "&X :", t.x, 3));
  view.fields.push_back(Number("edYazZ", "&Z :", t.z, 3));
  view.fields.push_back(Number("edYazBoy", "&Boyu (mm.):", t.height, 2));
  view.fields.push_back(Number("edYazEn", "&Eni (mm.):", t.width, 2));
  view.fields.push_back(Number("edYazAci", "&Açısı(derece):", t.angle, 2));
  view.fields.push_back(Edit("edYazi", "Y&azı :", t.text, Check::None));
  return view;
}

FormView RegionPanel(const Project& project, int index) {
  const RegionRecord& r = *project.RegionTable.Load(index);
  using R = RegionRecord;
  FormView view;
  // Area and perimeter come first, before the fields that depend on the region's kind.
  view.fields.push_back(Shown("lblAlan", "Alan :", FormatInfo(RegionArea(project, index), 2)));
  view.fields.push_back(
      Shown("lblCevre", "Çevre :", FormatInfo(RegionPerimeter(project, index), 2)));
  // The same control names edBol1 and edBol2 carry a different value for each kind, so what they
  // hold depends on the region's kind.
  switch (r.kind) {
    case R::kParcel:
      view.caption = "ADA/PARSEL";
      view.fields.push_back(Edit("edBol1", "Ada No:", std::to_string(r.attributes.Get(R::kBlockNumber)),
                                 Check::Integer));
      view.fields.push_back(Edit("edBol2", "Parsel No:",
                                 std::to_string(r.attributes.Get(R::kParcelNumber)),
                                 Check::Integer));
      break;
    case R::kBuilding:
      view.caption = " BİNA ";
      view.fields.push_back(
          Number("edBol1", "Tar.Aralığı: ", r.attributes.Get(R::kBuildingHatchSpacing), 2));
      view.fields.push_back(
          Number("edBol2", "Tar.Açısı:", r.attributes.Get(R::kBuildingHatchAngle), 2));
      view.fields.push_back(Edit("edKat", "Kat Adedi :",
                                 std::to_string(r.attributes.Get(R::kStoreys)), Check::Integer));
      break;
    case R::kSlope:
      view.caption = " ŞEV ";
      view.fields.push_back(
          Number("edBol1", "Tar.Aralığı: ", r.attributes.Get(R::kSlopeHatchSpacing), 2));
      view.fields.push_back(Edit("edBol2", "Şev tipi:",
                                 std::to_string(r.attributes.Get(R::kSlopeType)), Check::Integer));
      break;
    // Any kind other than parcel, building and slope is shown as a hatch region.
    default:
      view.caption = "TARAMA BÖLGESİ";
      view.fields.push_back({"btnTarSembol", "Sembolü Değiştirmek için sembolü tıklayın:",
                             std::to_string(r.attributes.Get(R::kHatchSymbol)), Type::Button,
                             Check::None, {}, false});
      view.fields.push_back(
          Number("edBol2", "Sembol Fak:", r.attributes.Get(R::kSymbolFactor), 2));
      break;
  }
  return view;
}

FormView ImagePanel(const Project& project, int index) {
  const ImageRecord& r = project.ImageTable.Load(index);
  using I = ImageRecord;
  FormView view{"RESİM", {}, "info"};
  // The file path is only shown; it cannot be edited here.
  view.fields.push_back(Shown("lblDosya", "Dosya İsmi :", r.Path()));
  view.fields.push_back(Number("edImgY", "&Y:", r.raw.Get(I::kCornerY), 3));
  view.fields.push_back(Number("edImgX", "&X:", r.raw.Get(I::kCornerX), 3));
  view.fields.push_back(
      Edit("edImgFak", "Faktör :", FormatFixed(r.raw.Get(I::kScale), 5, 12), Check::Number));
  // The image record keeps no turn and the drawing places every image
  // upright, so the turn is shown as what the picture really has: none.
  view.fields.push_back(Shown("lblImgDonme", "Dönme :", FormatFixed(0.0, 5, 10) + " derece"));
  view.fields.push_back(Shown("lblBoyut", "Boyut:",
                              std::to_string(r.raw.Get(I::kWidth)) + " x " +
                                  std::to_string(r.raw.Get(I::kHeight))));
  return view;
}

FormView PanelOf(const Project& project, const InfoSubject& s) {
  switch (s.kind) {
    case EntityKind::Point:
    case EntityKind::TraversePoint:
    case EntityKind::TriangulationPoint:
      return PointPanel(project, s);
    case EntityKind::Line:
      return LinePanel(project, s.index);
    case EntityKind::Symbol:
      return SymbolPanel(project, s.index);
    case EntityKind::Text:
      return TextPanel(project, s.index);
    case EntityKind::Region:
      return RegionPanel(project, s.index);
    case EntityKind::Image:
      return ImagePanel(project, s.index);
    default:
      return ElementPanel(project, s);
  }
}

}  // namespace

// An image reports 0, which InfoPanel uses to give it no layer fields.
int InfoLayer(const Project& project, const InfoSubject& s) {
  switch (s.kind) {
    case EntityKind::Point:
      return project.PointTable.Slot(s.index).layer;
    case EntityKind::TraversePoint:
      return project.TraverseTable.Load(s.index).layer;
    case EntityKind::TriangulationPoint:
      return project.TriangulationTable.Load(s.index).layer;
    case EntityKind::Line:
      return project.LineTable.Load(s.index).layer;
    case EntityKind::Symbol:
      return project.SymbolTable.Load(s.index).layer;
    case EntityKind::Text:
      return project.TextTable.Load(s.index)->layer;
    case EntityKind::Region:
      return project.RegionTable.Load(s.index)->layer;
    case EntityKind::Image:
      return 0;
    default:
      return project.ElementTable.Load(s.index).layer;
  }
}

std::string FormatInfo(double value, int decimals) {
  // Infinity and NaN go straight to FormatFixed, since they have no digits to cut.
  if (!std::isfinite(value)) return FormatFixed(value, decimals);
  // d.ddddddddde±x: the ten significant digits in decimal, rounded there
  // once; the decimals are then cut from these digits, a half going away
  // from zero as the digits stand, not as the binary value lies.
  char text[40];
  // For 1234.5678 the text is "1.234567800e+03": the digits are "1234567800" and the signed
  // exponent after the 'e' is 3. At 2 decimals keep is 6, the kept digits are 123456, and the next
  // digit 7 rounds them to 123457, which becomes "1234.57".
  std::snprintf(text, sizeof text, "%.9e", std::abs(value));
  const std::string_view s(text);
  const std::string digits = std::string(1, s[0]) + std::string(s.substr(2, 9));
  const int exponent = std::atoi(text + 12);
  const int keep = exponent + 1 + decimals;  // digits up to the last decimal
  // When the decimals reach past the ten digits (123456789.5 at 4 decimals gives keep 13), the
  // value rounded to ten digits goes to FormatFixed whole.
  if (keep >= static_cast<int>(digits.size())) {
    return FormatFixed(std::copysign(std::strtod(text, nullptr), value), decimals);
  }
  std::uint64_t kept = 0;
  for (int i = 0; i < keep; ++i) kept = kept * 10 + static_cast<std::uint64_t>(digits[i] - '0');
  // A negative keep means the value is below the last decimal's half; 0.0004 at 2 decimals keeps
  // nothing and shows 0.00.
  if (keep >= 0 && digits[static_cast<std::size_t>(keep)] >= '5') ++kept;
  std::string number = std::to_string(kept);
  // Leading zeros give the number an integer digit: 0.005 at 2 decimals keeps 1, which becomes
  // "001" and then "0.01".
  if (number.size() < static_cast<std::size_t>(decimals) + 1) {
    number.insert(0, static_cast<std::size_t>(decimals) + 1 - number.size(), '0');
  }
  // With 0 decimals no point is inserted.
  if (decimals > 0) number.insert(number.size() - static_cast<std::size_t>(decimals), ".");
  return (std::signbit(value) ? "-" : "") + number;
}

std::string BearingText(double fromY, double fromX, double toY, double toX) {
  const double grads = GridBearingGrads({fromY, fromX}, {toY, toX});
  // Multiplying by 0.9 turns grads into degrees, so a bearing of 100 shows "100.0000,(90.0000
  // deg.)".
  return FormatInfo(grads, 4) + ",(" + FormatInfo(grads * 0.9, 4) + " deg.)";
}

FormView InfoPanel(const Project& project, const InfoSubject& subject, bool activeLayer) {
  FormView view = PanelOf(project, subject);
  // The tag is set for every kind, including the point and region panels that leave it blank.
  view.tag = "info";
  const int layer = InfoLayer(project, subject);
  // Images have no layer, so they get only the index and the check box.
  if (subject.kind != EntityKind::Image) {
    AddCommon(view, project, subject.index, layer, activeLayer);
  } else {
    view.fields.push_back(Shown("lblSiraNo", "Sıra No:", std::to_string(subject.index)));
    view.fields.push_back({"cbAktif", "&Aktif Yap", activeLayer ? "1" : "0", Type::Check,
                           Check::None, {}, false});
  }
  return view;
}

}  // namespace varn
