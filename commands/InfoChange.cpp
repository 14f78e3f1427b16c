/*
 * Turns the values typed into an element's information panel into changes to that element.
 * ChangeFromInfo rebuilds the panel for the subject and wraps it with the typed values in Fields,
 * which prefers a typed value and falls back to the panel's own. It then rejects the first badly
 * formed number and dispatches on the subject's kind to one Change* function. Those functions
 * check their own rules, note the change for undo and write the record back, or return the message
 * to show. MakeActiveLayer and TakeTextDefaults are shared helpers that change the active layer
 * and the stored text parameters.
 */
#include "commands/InfoChange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "commands/Session.h"
#include "commands/TinJournal.h"
#include "commands/TinPointNumber.h"
#include "commands/UndoCommands.h"
#include "terrain/NamedPointSync.h"

namespace varn {
namespace {

using Check = FormField::Check;
using E = ElementRecord;
using R = RegionRecord;

constexpr std::string_view kBadValue = "  Girilen değer hatalı !";
constexpr std::string_view kExists = "MEVCUT !!!";
constexpr std::string_view kNoPoint = " Nokta mevcut değil veya görüntü dışında  !!! ";
// A full turn is 400 grads, so one grad is pi/200 radians; 100 grads gives pi/2.
constexpr double kRadiansPerGrad = std::numbers::pi / 200;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The panel's fields with the values typed, numbers already checked.
class Fields {
 public:
  // Only references are kept, so the panel and values must outlive the Fields; in ChangeFromInfo
  // both are locals of the same call.
  Fields(const FormView& panel, const DialogValues& values) : panel_(panel), values_(values) {}

  // A typed value wins; otherwise the panel's shown value is used; a name found in neither gives
  // the empty string.
  std::string Text(std::string_view name) const {
    const auto it = std::ranges::find_if(values_, [&](const auto& v) { return v.first == name; });
    if (it != values_.end()) return it->second;
    const auto field =
        std::ranges::find_if(panel_.fields, [&](const FormField& f) { return f.name == name; });
    return field != panel_.fields.end() ? field->value : std::string();
  }
  // An unparsable text reads as 0. FirstBad has already refused such text in any checked field, so
  // the 0 only reaches fields without a check.
  double Real(std::string_view name) const { return ParseReal(Text(name)).value_or(0); }
  std::int32_t Integer(std::string_view name) const {
    return ParseInteger(Text(name)).value_or(0);
  }
  // Only the exact text "1" counts as ticked.
  bool Checked(std::string_view name) const { return Text(name) == "1"; }

  // The first field, in screen order, whose text is not what it must hold.
  std::optional<std::string> FirstBad() const {
    for (const FormField& f : panel_.fields) {
      // Only text fields that carry a check are tested. An Integer check needs ParseInteger; any
      // other check needs ParseReal.
      if (f.type != FormField::Type::Text || f.check == Check::None) continue;
      const std::string text = Text(f.name);
      const bool good =
          f.check == Check::Integer ? ParseInteger(text).has_value() : ParseReal(text).has_value();
      if (!good) return text + std::string(kBadValue);
    }
    return std::nullopt;
  }

 private:
  const FormView& panel_;
  const DialogValues& values_;
};

// Point-table entries with this number other than `except`, over the
// project's points and the TIN's own.
bool NumberTaken(const Session& session, std::int32_t number, int except) {
  const Table<PointRecord>& points = session.project.PointTable;
  // Slots are 1-based. The loop runs to the larger of the project's count and the TIN's count, so
  // the TIN's own points past the project table are compared too.
  const int count = std::max(points.Count(), session.tin.TinPointCount);
  for (int i = 1; i <= count; ++i) {
    if (i != except && points.Slot(i).number == number) return true;
  }
  return false;
}

// The slot of the point with this number among the project's points, or 0.
int PointSlot(Session& session, std::int32_t number) {
  // Any result that is not positive becomes 0, the not-found value that callers test.
  const int found = session.project.FindProjectPoint(number);
  return found > 0 ? found : 0;
}

std::string OrderMessage(std::int32_t number, std::int32_t below, std::int32_t above) {
  return std::to_string(number) + " nokta sırasını bozar; numara " + std::to_string(below) +
         " ile " + std::to_string(above) + " arasında olmalı !";
}

// A new number must keep the project's points ascending.
std::optional<std::string> OrderProblem(const Project& project, int slot, std::int32_t number) {
  const Table<PointRecord>& points = project.PointTable;
  // A slot past the project's points belongs to the TIN alone and has no order to keep. Example:
  // numbers 10, 20, 30 in slots 1..3; slot 2 may become 25, but 30 is refused as lying outside 10
  // and 30.
  if (slot > points.Count()) return std::nullopt;
  // The first and last slots are bounded on one side only, by the INT32 limits.
  const std::int32_t below = slot > 1 ? points.Slot(slot - 1).number : INT32_MIN;
  const std::int32_t above = slot < points.Count() ? points.Slot(slot + 1).number : INT32_MAX;
  if (number > below && number < above) return std::nullopt;
  return OrderMessage(number, below, above);
}

std::int16_t Layer(const Fields& f) {
  // The typed layer is cut to 16 bits, the width the records store.
  return static_cast<std::int16_t>(f.Integer("edTabaka"));
}

std::optional<std::string> ChangePoint(Session& session, int slot, const Fields& f) {
  Project& project = session.project;
  PointRecord point = project.PointTable.Slot(slot);
  const std::int32_t number = f.Integer("edNokNo");
  // Duplicate and order checks run only when the number really changes.
  if (number != point.number) {
    if (NumberTaken(session, number, slot)) return std::to_string(number) + std::string(kExists);
    if (auto problem = OrderProblem(project, slot, number)) return problem;
  }
  // The undo entry is taken before the table or the TIN is written.
  RecordUndo(session, JournalOp::Changed, EntityKind::Point, slot);
  const bool renumbered = number != point.number;
  point.y = f.Real("edNokY");
  point.x = f.Real("edNokX");
  point.z = f.Real("edNokZ");
  point.layer = Layer(f);
  point.number = number;
  project.ProjectChanged = true;
  TinStore& tin = session.tin;
  // Without triangles, or for a slot outside the TIN, a plain table write is enough. Otherwise the
  // point is changed through the TIN so that its triangles follow.
  if (tin.TriangleCount() == 0 || slot > tin.TinPointCount) {
    project.PointTable.Put(slot, point);
    return std::nullopt;
  }
  // The point's entry covers the triangles: undoing it refreshes them.
  session.tinRecorder.Pause(true);
  // The destructor resumes the recorder on every way out of the function, thrown exceptions
  // included.
  struct Resume {
    Session& session;
    ~Resume() { session.tinRecorder.Pause(false); }
  } resume{session};
  tin.ChangePoint(slot, point);
  // The triangles store the point's number, so they are rewritten only after a renumbering.
  if (renumbered) RewriteTrianglesOfPoint(session, slot);
  // Moving a TIN point can change the height range, so the contour range is marked for
  // recalculation.
  session.contours.RangeStale = true;
  return std::nullopt;
}

// The point-table entry that stands for a named point in the TIN, or 0.
int NamedSlot(Session& session, EntityKind kind, int row) {
  const TinStore& tin = session.tin;
  // Named points sit in the TIN slots after the project's own points, from Count()+1 up to
  // TinPointCount; a linear scan finds the one for this table row.
  for (int s = session.project.PointTable.Count() + 1; s <= tin.TinPointCount; ++s) {
    const std::optional<NamedPointRow> named = NamedPointRowOf(tin, session.project, s);
    if (named && named->kind == kind && named->row == row) return s;
  }
  return 0;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx) and cuts just before the lead
// byte of character count+1, so no character is split. For "Çam" and 2: Ç takes bytes 0..1, a is
// byte 2, and the cut at byte 3 gives "Ça".
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters == count) return text.substr(0, i);
    ++characters;
  }
  return text;
}

std::optional<std::string> ChangeSurveyPoint(Session& session, EntityKind kind, int row,
                                             const Fields& f) {
  Project& project = session.project;
  Table<SurveyPointRecord>& table =
      kind == EntityKind::TraversePoint ? project.TraverseTable : project.TriangulationTable;
  SurveyPointRecord record = table.Load(row);
  // The typed name is shortened to the record's capacity in characters, not bytes.
  const std::string name =
      FirstCharacters(f.Text("edNokNo"), static_cast<std::size_t>(SurveyPointRecord::kNameCapacity));
  const int slot = NamedSlot(session, kind, row);
  // The triangle file's names list finds the point by this name.
  if (slot != 0 && name != record.name) {
    return record.name + " üçgen ağında kullanılıyor, ismi değiştirilemez !";
  }
  record.name = name;
  record.y = f.Real("edNokY");
  record.x = f.Real("edNokX");
  record.z = f.Real("edNokZ");
  record.layer = Layer(f);
  project.ProjectChanged = true;
  // A point not used by the TIN is a plain table change with its own undo entry.
  if (slot == 0) {
    RecordUndo(session, JournalOp::Changed, kind, row);
    table.Put(row, record);
    return std::nullopt;
  }
  // As the TIN's point commands do: the entry and its record change together,
  // as one step of the terrain model.
  const TinEditStep step(session);
  TinStore& tin = session.tin;
  tin.NoteSurveyPointChange(kind, row);
  table.Put(row, record);
  // Only the coordinates are copied into the TIN's point entry; its number and layer stay as they
  // were.
  PointRecord point = project.PointTable.Slot(slot);
  point.y = record.y;
  point.x = record.x;
  point.z = record.z;
  tin.ChangePoint(slot, point);
  session.contours.RangeStale = true;
  return std::nullopt;
}

std::optional<std::string> ChangeLine(Session& session, int row, const Fields& f) {
  // Both ends are resolved before anything is written, so a missing end point leaves the line
  // untouched. The message quotes the text as it was typed.
  const int start = PointSlot(session, f.Integer("edHatBas"));
  if (start == 0) return f.Text("edHatBas") + std::string(kNoPoint);
  const int end = PointSlot(session, f.Integer("edHatBit"));
  if (end == 0) return f.Text("edHatBit") + std::string(kNoPoint);
  LineRecord line = session.project.LineTable.Load(row);
  line.layer = Layer(f);
  line.start = start;
  line.end = end;
  RecordUndo(session, JournalOp::Changed, EntityKind::Line, row);
  session.project.LineTable.Put(row, line);
  return std::nullopt;
}

float Float(double value) {
  return static_cast<float>(value);
}

std::optional<std::string> ChangeElement(Session& session, const InfoSubject& s,
                                         const Fields& f) {
  ElementRecord e = session.project.ElementTable.Load(s.index);
  switch (s.kind) {
    case EntityKind::StraightLine:
      e.y = f.Real("edDogY1");
      e.x = f.Real("edDogX1");
      e.z = f.Real("edDogZ1");
      e.shape.Set(E::kY2, f.Real("edDogY2"));
      e.shape.Set(E::kX2, f.Real("edDogX2"));
      e.shape.Set(E::kZ2, f.Real("edDogZ2"));
      break;
    case EntityKind::Circle:
      e.y = f.Real("edDaiY");
      e.x = f.Real("edDaiX");
      e.z = f.Real("edDaiZ");
      e.shape.Set(E::kCircleRadius, f.Real("edDaiR"));
      break;
    case EntityKind::Arc:
      e.y = f.Real("edYayY");
      e.x = f.Real("edYayX");
      e.z = f.Real("edYayZ");
      // Arc angles are typed in grads and stored as float radians; 50 grads becomes about
      // 0.785398.
      e.shape.Set(E::kArcStart, Float(f.Real("edYayBas") * kRadiansPerGrad));
      e.shape.Set(E::kArcEnd, Float(f.Real("edYaySon") * kRadiansPerGrad));
      e.shape.Set(E::kArcRadius, Float(f.Real("edYayR")));
      break;
    case EntityKind::PolylineSegment: {
      const std::int16_t layer = Layer(f);
      // Only polyline segments limit their layer, to 1..100; every other kind takes any 16-bit
      // value.
      if (layer < 1 || layer > 100) return f.Text("edTabaka") + std::string(kBadValue);
      const std::string type = f.Text("rbDhTip");
      // "&Spline" gives 2 and "&Polinom" gives 3; any other choice gives 1.
      e.shape.Set(E::kCurveType, type == "&Spline" ? 2.0 : type == "&Polinom" ? 3.0 : 1.0);
      e.y = 4;  // the order
      break;
    }
    // Every kind not listed above is edited as a clothoid through the edKlo fields.
    default:
      e.y = f.Real("edKloY1");
      e.x = f.Real("edKloX1");
      e.z = f.Real("edKloZ1");
      e.shape.Set(E::kClothoidA, Float(f.Real("edKloA")));
      e.shape.Set(E::kClothoidR1, Float(f.Real("edKloR1")));
      e.shape.Set(E::kClothoidR2, Float(f.Real("edKloR2")));
      e.shape.Set(E::kClothoidAngle, Float(f.Real("edKloAci") * kRadiansPerGrad));
      break;
  }
  // The layer is set last, for every kind that reaches this point.
  e.layer = Layer(f);
  RecordUndo(session, JournalOp::Changed, s.kind, s.index);
  session.project.ElementTable.Put(s.index, e);
  session.project.ElementsChanged = true;
  return std::nullopt;
}

std::optional<std::string> ChangeSymbol(Session& session, int row, const Fields& f) {
  const int point = PointSlot(session, f.Integer("edSemNokta"));
  if (point == 0) return f.Text("edSemNokta") + std::string(kNoPoint);
  const SymbolRecord old = session.project.SymbolTable.Load(row);
  SymbolRecord symbol = old;
  symbol.point = point;
  symbol.symbol = static_cast<std::int16_t>(f.Integer("btnSembol"));
  symbol.scaleX = Float(f.Real("edSemSx"));
  symbol.scaleY = Float(f.Real("edSemSy"));
  symbol.angle = Float(f.Real("edSemAci") * kRadiansPerDegree);
  symbol.layer = Layer(f);
  // An angle read back from its degrees may differ in the last bit.
  const bool sameAngle = std::abs(symbol.angle - old.angle) < 1e-6f;
  // Nothing changed, so no undo entry and no write. The caller still marks the project changed and
  // redraws.
  if (symbol.point == old.point && symbol.symbol == old.symbol && symbol.layer == old.layer &&
      symbol.scaleX == old.scaleX && symbol.scaleY == old.scaleY && sameAngle) {
    return std::nullopt;
  }
  // A near-equal angle keeps its stored bits, so repeated saves do not drift.
  if (sameAngle) symbol.angle = old.angle;
  RecordUndo(session, JournalOp::Changed, EntityKind::Symbol, row);
  session.project.SymbolTable.Put(row, symbol);
  return std::nullopt;
}

std::optional<std::string> ChangeText(Session& session, int row, const Fields& f) {
  Project& project = session.project;
  TextRecord text = *project.TextTable.Load(row);
  text.y = f.Real("edYazY");
  text.x = f.Real("edYazX");
  text.z = Float(f.Real("edYazZ"));
  text.height = Float(f.Real("edYazBoy"));
  text.width = Float(f.Real("edYazEn"));
  text.angle = Float(f.Real("edYazAci"));
  text.text = f.Text("edYazi");
  const std::string font = f.Text("cbFont");
  // An unknown font name leaves the font as it was; if names repeat, the last match wins.
  for (const FontEntry& entry : project.FontTable) {
    if (entry.name == font) text.font = entry.id;
  }
  text.layer = Layer(f);
  text.italic = f.Checked("cbItalik") ? 1 : 0;
  text.justification = f.Checked("cbMerkezi") ? TextRecord::kCentred : TextRecord::kLeft;
  RecordUndo(session, JournalOp::Changed, EntityKind::Text, row);
  project.TextTable.Put(row, text);
  return std::nullopt;
}

std::optional<std::string> ChangeRegion(Session& session, int row, const Fields& f) {
  Project& project = session.project;
  // The undo entry precedes the load; this function has no refusal path, so the entry is always
  // followed by a write.
  RecordUndo(session, JournalOp::Changed, EntityKind::Region, row);
  RegionRecord region = *project.RegionTable.Load(row);
  switch (region.kind) {
    case R::kParcel:
      region.attributes.Set(R::kBlockNumber, f.Integer("edBol1"));
      region.attributes.Set(R::kParcelNumber, f.Integer("edBol2"));
      break;
    case R::kBuilding:
      region.attributes.Set(R::kBuildingHatchSpacing, Float(f.Real("edBol1")));
      region.attributes.Set(R::kBuildingHatchAngle, Float(f.Real("edBol2")));
      region.attributes.Set(R::kStoreys, static_cast<std::int16_t>(f.Integer("edKat")));
      break;
    case R::kSlope:
      region.attributes.Set(R::kSlopeHatchSpacing, Float(f.Real("edBol1")));
      region.attributes.Set(R::kSlopeType, static_cast<std::int16_t>(f.Integer("edBol2")));
      break;
    // Region kinds other than parcel, building and slope keep a hatch symbol and its factor. The
    // same fields edBol1 and edBol2 carry a different meaning for each kind.
    default:
      region.attributes.Set(R::kHatchSymbol, f.Integer("btnTarSembol"));
      region.attributes.Set(R::kSymbolFactor, Float(f.Real("edBol2")));
      break;
  }
  region.layer = Layer(f);
  project.RegionTable.Put(row, region);
  return std::nullopt;
}

std::optional<std::string> ChangeImage(Session& session, int row, const Fields& f) {
  using I = ImageRecord;
  ImageRecord image = session.project.ImageTable.Load(row);
  // Only the corner and the scale can be changed from the panel.
  image.raw.Set(I::kCornerY, f.Real("edImgY"));
  image.raw.Set(I::kCornerX, f.Real("edImgX"));
  image.raw.Set(I::kScale, Float(f.Real("edImgFak")));
  RecordUndo(session, JournalOp::Changed, EntityKind::Image, row);
  session.project.ImageTable.Put(row, image);
  return std::nullopt;
}

std::optional<std::string> Change(Session& session, const InfoSubject& s, const Fields& f) {
  switch (s.kind) {
    case EntityKind::Point:
      return ChangePoint(session, s.index, f);
    case EntityKind::TraversePoint:
    case EntityKind::TriangulationPoint:
      return ChangeSurveyPoint(session, s.kind, s.index, f);
    case EntityKind::Line:
      return ChangeLine(session, s.index, f);
    case EntityKind::Symbol:
      return ChangeSymbol(session, s.index, f);
    case EntityKind::Text:
      return ChangeText(session, s.index, f);
    case EntityKind::Region:
      return ChangeRegion(session, s.index, f);
    case EntityKind::Image:
      return ChangeImage(session, s.index, f);
    // Straight lines, circles, arcs, polyline segments and every other remaining kind go to
    // ChangeElement.
    default:
      return ChangeElement(session, s, f);
  }
}

}  // namespace

// Copies each field's shown value in panel order. Passing the result back changes the subject to
// what it already shows.
DialogValues ValuesOf(const FormView& view) {
  DialogValues values;
  for (const FormField& f : view.fields) values.emplace_back(f.name, f.value);
  return values;
}

std::optional<std::string> ChangeFromInfo(Session& session, const InfoSubject& subject,
                                          const DialogValues& values) {
  // The panel is built from the record as it stands, so every field missing from the typed values
  // keeps its stored value.
  const FormView panel = InfoPanel(session.project, subject, false);
  const Fields fields(panel, values);
  // A bad number or a refused change returns early, so the project is not marked changed and
  // nothing is redrawn.
  if (auto bad = fields.FirstBad()) return bad;
  if (auto refused = Change(session, subject, fields)) return refused;
  session.project.ProjectChanged = true;
  // The layer is read after the change, so a newly typed layer is the one made active.
  if (fields.Checked("cbAktif")) MakeActiveLayer(session, InfoLayer(session.project, subject));
  session.port.Redraw(RedrawScope::All);
  return std::nullopt;
}

void MakeActiveLayer(Session& session, int layer) {
  Project& project = session.project;
  // A layer that is out of range or already active is ignored, and the captions are told only of a
  // real change.
  if (layer < 1 || layer > project.LayerTable.Count() || layer == project.ActiveLayer()) return;
  project.SetActiveLayer(layer);
  session.port.CaptionsChanged();
}

// Reads only the typed values, with no panel to fall back on. A missing or unparsable number
// leaves its parameter as it was.
void TakeTextDefaults(Session& session, const DialogValues& values, bool all) {
  ProjectParameters& p = session.project.Parameters;
  const auto text = [&](std::string_view name) -> std::string {
    const auto it = std::ranges::find_if(values, [&](const auto& v) { return v.first == name; });
    return it != values.end() ? it->second : std::string();
  };
  using P = ProjectParameters;
  if (const auto height = ParseReal(text("edYazBoy"))) p.raw.Set(P::kTextHeight, Float(*height));
  if (const auto angle = ParseReal(text("edYazAci"))) p.raw.Set(P::kTextAngle, Float(*angle));
  // Without all, only the height and the angle are taken.
  if (!all) return;
  if (const auto width = ParseReal(text("edYazEn"))) p.raw.Set(P::kTextWidth, Float(*width));
  for (const FontEntry& entry : session.project.FontTable) {
    if (entry.name == text("cbFont")) p.raw.Set(P::kTextFontId, entry.id);
  }
  // A missing box reads as unticked and clears the default.
  session.textDefaults.italic = text("cbItalik") == "1";
  session.textDefaults.centred = text("cbMerkezi") == "1";
}

}  // namespace varn
