/*
 * Backs a search dialog that finds a point by number, a traverse or triangulation point by name, a
 * text, or a region by block and parcel numbers, and marks it in the active window.
 * ShowElementSearch shows the form built by ElementSearch::Form and hands the values of each
 * button press to Run. Run may remember the text, calls Find, zooms the view by the chosen mode
 * and draws a ring marker at the hit. Take copies the dialog values into the object's fields,
 * which persist between presses, so the form shows the last choices again. Text and region
 * searches can resume from resume_, the record after the last hit.
 */
#include "commands/ElementSearch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"
#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/InfoChange.h"
#include "commands/Interaction.h"
#include "commands/Session.h"
#include "commands/ViewCommands.h"
#include "model/Palette.h"
#include "model/ViewZoom.h"

namespace varn {
namespace {

using Type = FormField::Type;

// Remember keeps at most this many search texts, newest first.
constexpr std::size_t kRecentKept = 6;
// MarkerRing turns this into world units through the view's Scale.
constexpr double kMarkerRadius = 10;  // pixels
// The ring gets kMarkerChords + 1 points, the last repeating the first, so the polyline closes.
constexpr int kMarkerChords = 36;
constexpr int kMarkerWidth = 2;
// Used both when the cell text is not an integer and when it lies outside 0 to 15.
constexpr std::int32_t kDefaultCell = 9;  // red

// The first value sent under the control's name, or the fallback, so a control missing from the
// values leaves its field as it was.
std::string Value(const DialogValues& values, std::string_view name, const std::string& fallback) {
  for (const auto& [control, text] : values) {
    if (control == name) return text;
  }
  return fallback;
}

FormField Choice(std::string name, std::string caption, std::string value,
                 std::vector<std::string> choices) {
  return {std::move(name), std::move(caption), std::move(value), Type::Choice,
          FormField::Check::None, std::move(choices), false};
}

// Any rule text other than the two named ones, "AçıkTabakalarda" included, takes a layer only when
// it is within the layer table and on.
bool LayerTaken(const Project& project, int layer, const std::string& rule) {
  if (rule == "Tüm Tabakalarda") return true;
  if (rule == "Aktif Tabakada") return layer == project.ActiveLayer();
  return layer >= 1 && layer <= project.LayerTable.Count() && project.LayerTable.Load(layer).IsOn();
}

// FindProjectPoint is asked first; when it gives less than 1, the point table is scanned for the
// first record with that number.
std::optional<SearchHit> PointByNumber(Project& project, std::int32_t number) {
  int found = project.FindProjectPoint(number);
  if (found < 1) {
    for (int i = 1; i <= project.PointTable.Count(); ++i) {
      if (project.PointTable.Load(i).number == number) found = i;
      if (found > 0) break;
    }
  }
  if (found < 1) return std::nullopt;
  const PointRecord& p = project.PointTable.Load(found);
  return SearchHit{p.y, p.x, p.z};
}

std::optional<SearchHit> SurveyByName(const Table<SurveyPointRecord>& table,
                                      const std::string& name) {
  for (int i = 1; i <= table.Count(); ++i) {
    const SurveyPointRecord& p = table.Load(i);
    if (p.name == name) return SearchHit{p.y, p.x, p.z};
  }
  return std::nullopt;
}

// Averages the vertex positions, skipping vertex indices outside the point table; vertices at
// (0,0), (10,0) and (10,20) give y = 20/3 and x = 20/3. With no valid vertex there is no centre,
// and Find moves on to the next region.
std::optional<SearchHit> RegionCentre(const Project& project, const RegionRecord& region) {
  double y = 0, x = 0;
  int count = 0;
  for (const std::int32_t v : region.vertices) {
    if (v < 1 || v > project.PointTable.Count()) continue;
    const PointRecord& p = project.PointTable.Load(v);
    y += p.y;
    x += p.x;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return SearchHit{y / count, x / count, 0};
}

// The world polyline of a circle of the marker's radius in pixels.
std::vector<WorldPoint> MarkerRing(const ViewRecord& view, const SearchHit& hit) {
  // With Scale 2 the radius is 10 / 2 = 5 world units.
  const double r = kMarkerRadius / view.Scale;
  std::vector<WorldPoint> ring;
  for (int k = 0; k <= kMarkerChords; ++k) {
    const double a = 2 * std::numbers::pi * k / kMarkerChords;
    ring.push_back({hit.y + r * std::cos(a), hit.x + r * std::sin(a)});
  }
  return ring;
}

// The marker's colour; a cell outside the grid gives the default red.
std::int32_t MarkerRgb(const std::string& cell) {
  // A cell that is not an integer, or is outside 0 to 15, falls back to 9 before MarkerColour
  // picks the palette index.
  const std::int32_t c = ParseInteger(cell).value_or(kDefaultCell);
  return kPalette16[static_cast<std::size_t>(MarkerColour(c >= 0 && c <= 15 ? c : kDefaultCell))];
}

std::optional<ZoomMode> ZoomOf(const std::string& text) {
  if (text == "Büyüt") return ZoomMode::In;
  if (text == "Küçült") return ZoomMode::Out;
  if (text == "Ortaya Getir") return ZoomMode::Recentre;
  return std::nullopt;
}

}  // namespace

// Swaps the pairs 1 and 4, 3 and 6, 9 and 12, 11 and 14, and keeps every other cell; the default 9
// gives palette entry 12.
int MarkerColour(int cell) {
  switch (cell) {
    case 1:
      return 4;
    case 3:
      return 6;
    case 4:
      return 1;
    case 6:
      return 3;
    case 9:
      return 12;
    case 11:
      return 14;
    case 12:
      return 9;
    case 14:
      return 11;
    default:
      return cell;
  }
}

FormView ElementSearch::Form() const {
  FormView view{caption_, {}, "arama"};
  view.fields.push_back(Choice("cbEleman", "Aranacak Elemanı buradan seçebilirsiniz", kind_,
                               {"Nokta", "Poligon", "Nirengi", "Yazı", "Ada/Parsel"}));
  // The text field offers the remembered texts as its choices.
  FormField text{"cbAra", "Ara :", text_, Type::Text, FormField::Check::None, recent_, false, true};
  view.fields.push_back(text);
  view.fields.push_back(Choice("cbZoom", "Bulunan Elemanın Ekrana Getiriliş şekli", zoom_,
                               {"Büyüt", "Küçült", "Ortaya Getir", "Yerinde Kalsın"}));
  view.fields.push_back(Choice("rgTabaka", "Tabaka Durumu", layers_,
                               {"Aktif Tabakada", "AçıkTabakalarda", "Tüm Tabakalarda"}));
  view.fields.push_back(Choice("rgYazi", "Aranacak Yazı ", match_, {"Tam Metin", "Kısmi Metin"}));
  view.fields.push_back(Choice("rgNereden", "Yazı Nereden", from_, {"Baştan", "Kaldığı yerden"}));
  std::vector<std::string> cells;
  // Cells 0 to 15, the same range MarkerRgb accepts.
  for (int c = 0; c <= 15; ++c) cells.push_back(std::to_string(c));
  view.fields.push_back(Choice("cgRenk", "Arama Rengi", cell_, cells));
  return view;
}

void ElementSearch::Take(const DialogValues& values) {
  const std::string text = Value(values, "cbAra", text_);
  // A new search text restarts resumed searches at record 1 and swaps the caption, which shows an
  // earlier hit's coordinates, for the general title.
  if (text != text_) {
    resume_ = 1;
    caption_ = "Genel Arama";
  }
  text_ = text;
  kind_ = Value(values, "cbEleman", kind_);
  zoom_ = Value(values, "cbZoom", zoom_);
  layers_ = Value(values, "rgTabaka", layers_);
  match_ = Value(values, "rgYazi", match_);
  from_ = Value(values, "rgNereden", from_);
  cell_ = Value(values, "cgRenk", cell_);
}

void ElementSearch::Remember(const std::string& text) {
  // Empty texts and texts already kept are ignored, so repeating a search does not move it to the
  // front; the oldest is dropped before the newest is inserted, keeping the list at six.
  if (text.empty() || std::ranges::find(recent_, text) != recent_.end()) return;
  if (recent_.size() >= kRecentKept) recent_.pop_back();
  recent_.insert(recent_.begin(), text);
}

std::variant<SearchHit, std::string> ElementSearch::Find(Project& project,
                                                         const DialogValues& values) {
  Take(values);
  const std::string notFound = text_ + " Mevcut değil !!";
  const bool resume = from_ == "Kaldığı yerden";
  // Only in "Kaldığı yerden" mode does the scan start at resume_; otherwise it starts at 1 and
  // every press finds the same first match.
  const int start = resume ? resume_ : 1;
  // Survey point searches take the first exact name match and ignore the layer rule and the resume
  // position.
  if (kind_ == "Poligon" || kind_ == "Nirengi") {
    const auto hit = SurveyByName(
        kind_ == "Poligon" ? project.TraverseTable : project.TriangulationTable, text_);
    if (!hit) return notFound;
    return *hit;
  }
  if (kind_ == "Yazı") {
    for (int i = start; i <= project.TextTable.Count(); ++i) {
      const std::optional<TextRecord>& t = project.TextTable.Load(i);
      if (!t || !LayerTaken(project, t->layer, layers_)) continue;
      // "Tam Metin" needs the whole text to be equal; otherwise the search text may appear
      // anywhere within it.
      const bool match = match_ == "Tam Metin" ? t->text == text_
                                               : t->text.find(text_) != std::string::npos;
      if (!match) continue;
      if (resume) resume_ = i + 1;
      return SearchHit{t->y, t->x, t->z};
    }
    return notFound;
  }
  if (kind_ == "Ada/Parsel") {
    // The text is parsed as a pair; on failure the parser's message is returned as the result. The
    // block number comes from y and the parcel number from x, each rounded to an integer.
    const std::variant<CoordinatePair, std::string_view> numbers = ParseCoordinatePair(text_);
    if (const auto* message = std::get_if<std::string_view>(&numbers)) return std::string(*message);
    const auto b = RoundToInt(std::get<CoordinatePair>(numbers).y);
    const auto p = RoundToInt(std::get<CoordinatePair>(numbers).x);
    for (int i = start; i <= project.RegionTable.Count(); ++i) {
      const std::optional<RegionRecord>& r = project.RegionTable.Load(i);
      if (!r || !LayerTaken(project, r->layer, layers_)) continue;
      if (r->attributes.Get(RegionRecord::kBlockNumber) != b ||
          r->attributes.Get(RegionRecord::kParcelNumber) != p) {
        continue;
      }
      const std::optional<SearchHit> hit = RegionCentre(project, *r);
      if (!hit) continue;
      if (resume) resume_ = i + 1;
      return *hit;
    }
    return notFound;
  }
  // Every other kind, "Nokta" included, searches by point number; text that is not an integer gets
  // its own message.
  const std::optional<std::int32_t> number = ParseInteger(text_);
  if (!number) return std::string("Nokta numarası yanlış !");
  const std::optional<SearchHit> hit = PointByNumber(project, *number);
  if (!hit) return notFound;
  return *hit;
}

void ElementSearch::Run(Session& session, const DialogValues& values, bool remember) {
  if (remember) Remember(Value(values, "cbAra", text_));
  const std::variant<SearchHit, std::string> found = Find(session.project, values);
  if (const std::string* message = std::get_if<std::string>(&found)) {
    session.port.Message(*message);
    return;
  }
  const SearchHit hit = std::get<SearchHit>(found);
  InteractionPort& port = session.port;
  ViewRecord view = port.ActiveView();
  // "Yerinde Kalsın" gives no mode, so the view is not changed.
  if (const std::optional<ZoomMode> mode = ZoomOf(zoom_)) {
    try {
      const ScreenPoint pixel = WorldToScreen(view, hit.y, hit.x);
      if (const std::optional<ViewRecord> next =
              DzoomIn(view, *mode, pixel.x, pixel.y, TextDisplayFactor(session))) {
        // The old view goes into the history only when DzoomIn returns a new one; the active view
        // is read again for the bounds test and the marker.
        session.viewHistory.PushView(view);
        port.ShowView(*next);
        view = port.ActiveView();
      }
    } catch (const ArithmeticError&) {
      // A position beyond the pixel range cannot be zoomed to; the view stays.
    }
  }
  // The hit's coordinates become the form's caption, shown the next time the form is drawn.
  caption_ = "Y=" + FormatFixed(hit.y, 3) + " X=" + FormatFixed(hit.x, 3) + " Z" +
             FormatFixed(hit.z, 3);
  // A hit outside the view's bounds gets a message and no marker.
  const bool inside =
      hit.y >= view.YMin && hit.y <= view.YMax && hit.x >= view.XMin && hit.x <= view.XMax;
  if (!inside) {
    port.Message(text_ + " görüntü dışında !");
    return;
  }
  port.DrawXorPolyline(MarkerRing(view, hit), {MarkerRgb(cell_), kMarkerWidth});
}

void ShowElementSearch(Session& session) {
  ElementSearch search;
  session.port.ShowForm(kSearchDialog, search.Form());
  for (;;) {
    // Each turn starts from the values of the form as it now stands.
    DialogValues values = ValuesOf(search.Form());
    const std::optional<DialogButton> button = session.port.TakeFormPress(kSearchDialog, values);
    // With no press the loop ends without hiding the form; Cancel hides it first. Both paths end
    // the command.
    if (!button) break;
    if (*button == DialogButton::Cancel) {
      session.port.HideForm(kSearchDialog);
      break;
    }
    // Only the Draw button adds the search text to the remembered list.
    search.Run(session, values, *button == DialogButton::Draw);
    session.port.ShowForm(kSearchDialog, search.Form());
  }
  EndCommand(session);
}

void RegisterElementSearchCommands(CommandTable& table) {
  table.Register(kSearchCommand, "&Nokta Ara", ShowElementSearch);
  // Both command numbers open the same dialog.
  table.Register(kTinSearchCommand, "&Nokta Ara", 26, ShowElementSearch);
}

}  // namespace varn
