/*
 * Carries out "Tabaka &Değiştir". A dialog of kind check boxes and old and new layer fields is
 * read into a LayerChangeRequest. ChangeLayers then moves every chosen entity of the ticked kinds
 * to the new layer inside one undo group, journalling each change before it is made. Mover decides
 * what is chosen: the entity must be on the old layer, or on any layer that is on when the old
 * field holds '*'. It must also lie in the fence when a fence is defined and nothing is selected,
 * or else be in the selection. In fence mode, points, lines, symbols and regions are judged by a
 * table of which points are inside, built once at the start of Run.
 */
#include "commands/LayerChange.h"

#include <algorithm>
#include <vector>

#include "base/Numbers.h"
#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/Session.h"
#include "commands/UndoCommands.h"
#include "messages/Catalogues.h"
#include "model/JournalPayload.h"
#include "model/LayerSwitch.h"

namespace varn {
namespace {

struct CheckBox {
  const char* name;
  bool LayerChangeKinds::*kind;
};
// Maps each dialog check box to its flag in LayerChangeKinds through a member pointer.
// LayerChangeValues and ReadLayerChangeValues both walk this one table, so a box added here is
// both offered and read.
constexpr CheckBox kBoxes[] = {
    {"cbHat", &LayerChangeKinds::lines},
    {"cbYazi", &LayerChangeKinds::texts},
    {"cbSembol", &LayerChangeKinds::symbols},
    {"cbBolge", &LayerChangeKinds::regions},
    {"cbnokta", &LayerChangeKinds::points},
    {"cbPoligon", &LayerChangeKinds::traversePoints},
    {"cbDogru", &LayerChangeKinds::straightLines},
    {"cbDaire", &LayerChangeKinds::circles},
    {"cbYay", &LayerChangeKinds::arcs},
    {"cbDiziHat", &LayerChangeKinds::polylines},
    {"cbnirengi", &LayerChangeKinds::triangulationPoints},
};

// A name missing from the values reads as empty, which is unticked and no layer number.
std::string ValueOf(const DialogValues& values, std::string_view name) {
  const auto it = std::ranges::find_if(values, [&](const auto& v) { return v.first == name; });
  return it == values.end() ? std::string() : it->second;
}

bool Ticked(std::string_view text) {
  // Only these three spellings tick a box; anything else, the empty text included, is unticked.
  return text == "1" || text == "E" || text == "true";
}

std::optional<int> LayerNumber(std::string_view text, int layerCount) {
  const std::optional<std::int32_t> n = ParseInteger(text);
  // Layer numbers run from 1 to layerCount. Zero, negatives, numbers above the count and text that
  // is no integer are all rejected.
  if (!n || *n < 1 || *n > layerCount) return std::nullopt;
  return *n;
}

// What a run works on: which entities match, and which of them it may touch.
class Mover {
 public:
  Mover(Session& session, const LayerChangeRequest& request)
      : session_(session),
        project_(session.project),
        request_(request),
        fenceMode_(session.fence.Defined() && session.selection.Empty()) {}

  void Run() {
    const LayerChangeKinds& k = request_.kinds;
    // The inside table is built only in fence mode and only when a kind that reads it is ticked;
    // otherwise PointInside reads false for every index.
    if (fenceMode_ && (k.points || k.lines || k.symbols || k.regions)) NotePointsInside();
    if (k.points) Points();
    if (k.traversePoints) Survey(EntityKind::TraversePoint, project_.TraverseTable);
    if (k.triangulationPoints) Survey(EntityKind::TriangulationPoint, project_.TriangulationTable);
    if (k.lines) Lines();
    if (k.texts) Texts();
    if (k.symbols) Symbols();
    if (k.regions) Regions();
    if (k.straightLines || k.circles || k.arcs || k.polylines) Elements();
  }

 private:
  bool Matches(int layer) const {
    // With '*' as the old layer, any layer that is on matches; otherwise only the exact old layer
    // does.
    return request_.allOn ? LayerIsOn(project_, layer) : layer == request_.oldLayer;
  }
  bool Inside(double x, double y) const { return FenceContains(session_.fence, x, y); }
  bool PointInside(int index) const {
    // Index 0 and indices beyond the table read as not inside.
    return index >= 1 && index < static_cast<int>(pointInside_.size()) &&
           pointInside_[static_cast<std::size_t>(index)];
  }
  // In project mode, a kind with entities selected moves only those.
  bool KindSelected(EntityKind kind) const {
    const auto& entries = session_.selection.Entries();
    return std::ranges::any_of(entries, [&](const SelectionEntry& e) { return e.kind == kind; });
  }
  bool Chosen(EntityKind kind, std::int32_t id) const {
    // A kind with nothing selected takes all its matching entities even when other kinds are
    // selected. Example: with one text selected and lines ticked, every line on the old layer
    // moves.
    return !KindSelected(kind) || session_.selection.ContainsId(kind, id);
  }
  bool ChosenSurvey(EntityKind kind, int index) const {
    // Survey points are matched by table index rather than by record id.
    return !KindSelected(kind) || session_.selection.Contains(kind, index);
  }

  void NotePointsInside() {
    // Sized Count() + 1 so that 1-based point indices address it directly; slot 0 stays false.
    pointInside_.assign(static_cast<std::size_t>(project_.PointTable.Count()) + 1, false);
    for (int i = 1; i <= project_.PointTable.Count(); ++i) {
      const PointRecord& p = project_.PointTable.Load(i);
      pointInside_[static_cast<std::size_t>(i)] = Inside(p.x, p.y);
    }
  }

  void Points() {
    for (int i = 1; i <= project_.PointTable.Count(); ++i) {
      const PointRecord& p = project_.PointTable.Load(i);
      if (!Matches(p.layer)) continue;
      // In fence mode a point uses the precomputed table instead of testing the fence again.
      if (fenceMode_ ? !PointInside(i) : !Chosen(EntityKind::Point, p.id)) continue;
      // Each change is journalled before the record is edited, within the undo group that
      // ChangeLayers opens.
      RecordUndo(session_, JournalOp::Changed, EntityKind::Point, i);
      project_.PointTable.Edit(i).layer = static_cast<std::int16_t>(request_.newLayer);
    }
  }

  void Survey(EntityKind kind, Table<SurveyPointRecord>& table) {
    for (int i = 1; i <= table.Count(); ++i) {
      const SurveyPointRecord& p = table.Load(i);
      if (!Matches(p.layer)) continue;
      // Survey points are tested against the fence directly, because the inside table covers only
      // the point table.
      if (fenceMode_ ? !Inside(p.x, p.y) : !ChosenSurvey(kind, i)) continue;
      RecordUndo(session_, JournalOp::Changed, kind, i);
      table.Edit(i).layer = static_cast<std::int16_t>(request_.newLayer);
    }
  }

  bool LineTaken(const LineRecord& line) const {
    const bool a = PointInside(line.start);
    const bool b = PointInside(line.end);
    // With the fence in Inside mode a line needs both end points inside; in any other mode one end
    // is enough.
    return session_.fence.Mode == varn::FenceMode::Inside ? a && b : a || b;
  }

  void Lines() {
    for (int i = 1; i <= project_.LineTable.Count(); ++i) {
      const LineRecord& line = project_.LineTable.Load(i);
      if (!Matches(line.layer)) continue;
      if (fenceMode_ ? !LineTaken(line) : !Chosen(EntityKind::Line, line.id)) continue;
      RecordUndo(session_, JournalOp::Changed, EntityKind::Line, i);
      project_.LineTable.Edit(i).layer = static_cast<std::int16_t>(request_.newLayer);
    }
  }

  void Texts() {
    for (int i = 1; i <= project_.TextTable.Count(); ++i) {
      const std::optional<TextRecord>& text = project_.TextTable.Load(i);
      // Text and region slots are optional, and an empty slot is skipped.
      if (!text || !Matches(text->layer)) continue;
      if (fenceMode_ ? !Inside(text->x, text->y) : !Chosen(EntityKind::Text, text->id)) continue;
      RecordUndo(session_, JournalOp::Changed, EntityKind::Text, i);
      project_.TextTable.Edit(i)->layer = static_cast<std::int16_t>(request_.newLayer);
    }
  }

  void Symbols() {
    for (int i = 1; i <= project_.SymbolTable.Count(); ++i) {
      const SymbolRecord& symbol = project_.SymbolTable.Load(i);
      if (!Matches(symbol.layer)) continue;
      // In fence mode a symbol is judged by the point it stands on, not by coordinates of its own.
      if (fenceMode_ ? !PointInside(symbol.point) : !Chosen(EntityKind::Symbol, symbol.id)) {
        continue;
      }
      RecordUndo(session_, JournalOp::Changed, EntityKind::Symbol, i);
      project_.SymbolTable.Edit(i).layer = static_cast<std::int16_t>(request_.newLayer);
    }
  }

  void Regions() {
    for (int i = 1; i <= project_.RegionTable.Count(); ++i) {
      const std::optional<RegionRecord>& region = project_.RegionTable.Load(i);
      if (!region || !Matches(region->layer)) continue;
      // In fence mode a region is taken when any one of its vertex points is inside.
      const bool taken = fenceMode_
                             ? std::ranges::any_of(region->vertices,
                                                   [&](std::int32_t v) { return PointInside(v); })
                             : Chosen(EntityKind::Region, region->id);
      if (!taken) continue;
      RecordUndo(session_, JournalOp::Changed, EntityKind::Region, i);
      project_.RegionTable.Edit(i)->layer = static_cast<std::int16_t>(request_.newLayer);
    }
  }

  // Maps an element kind to its check box. Any other kind, a clothoid for instance, reads as
  // unticked, so such elements are left as they are.
  bool KindTicked(EntityKind kind) const {
    const LayerChangeKinds& k = request_.kinds;
    switch (kind) {
      case EntityKind::StraightLine:
        return k.straightLines;
      case EntityKind::Circle:
        return k.circles;
      case EntityKind::Arc:
        return k.arcs;
      case EntityKind::PolylineSegment:
        return k.polylines;
      default:
        return false;
    }
  }

  bool ElementInside(EntityKind kind, int start, int records) const {
    const Table<ElementRecord>& elements = project_.ElementTable;
    const ElementRecord& e = elements.Load(start);
    switch (kind) {
      case EntityKind::StraightLine:
        return Inside(e.x, e.y) ||
               Inside(e.shape.Get(ElementRecord::kX2), e.shape.Get(ElementRecord::kY2));
      case EntityKind::Circle:
      case EntityKind::Arc:
        return Inside(e.x, e.y);
      default:
        break;
    }
    // The polyline header's x is read as the vertex count. Each vertex record carries two
    // vertices, the first in x, y and the second in the X2, Y2 slots, and the count cuts off the
    // unused half of the last record. Example: 5 vertices over 3 records test record 3 only at x,
    // y, since 2·3 = 6 > 5.
    const int vertices = static_cast<int>(std::max(0.0, e.x));
    for (int r = 1; r <= records; ++r) {
      const ElementRecord& v = elements.Load(start + r);
      if (2 * r - 1 <= vertices && Inside(v.x, v.y)) return true;
      if (2 * r <= vertices &&
          Inside(v.shape.Get(ElementRecord::kX2), v.shape.Get(ElementRecord::kY2))) {
        return true;
      }
    }
    return false;
  }

  void Elements() {
    Table<ElementRecord>& elements = project_.ElementTable;
    for (int i = 1; i <= elements.Count();) {
      const ElementRecord& e = elements.Load(i);
      const EntityKind kind = ElementEntityKind(e);
      const bool polyline = e.kind == ElementRecord::kPolylineHeader;
      // The vertex-record count is capped at the records left in the table, so the scan never
      // reads past its end.
      const int records = polyline ? std::min(PolylineVertexRecords(e), elements.Count() - i) : 0;
      const int start = i;
      // `i` moves past the whole entry before the filters run, so a skipped polyline's vertex
      // records are never treated as entries.
      i += 1 + records;
      if (!KindTicked(kind) || !Matches(e.layer)) continue;
      if (fenceMode_ ? !ElementInside(kind, start, records) : !Chosen(kind, e.id)) continue;
      // One undo record is made at the entry's first record, even when several records are then
      // edited.
      RecordUndo(session_, JournalOp::Changed, kind, start);
      // Moved by the fence, a polyline takes its vertex records along; moved
      // in the whole project, only its header changes.
      const int last = fenceMode_ ? start + records : start;
      for (int r = start; r <= last; ++r) {
        elements.Edit(r).layer = static_cast<std::int16_t>(request_.newLayer);
      }
    }
  }

  Session& session_;
  Project& project_;
  const LayerChangeRequest& request_;
  bool fenceMode_;
  std::vector<bool> pointInside_;
};

void LayerChangeCommand(Session& session) {
  DialogValues values = LayerChangeValues();
  // Any button other than Cancel applies the dialog.
  if (session.port.RunDialog(kLayerChangeDialog, values) != DialogButton::Cancel) {
    const LayerChangeFields fields =
        ReadLayerChangeValues(values, session.project.LayerTable.Count());
    if (fields.request) {
      ChangeLayers(session, *fields.request);
    } else {
      // A bad field shows its message and nothing is changed.
      session.port.Message(fields.message);
    }
  }
  EndCommand(session);
}

}  // namespace

DialogValues LayerChangeValues() {
  DialogValues values;
  for (const CheckBox& box : kBoxes) values.emplace_back(box.name, "0");
  values.emplace_back("edEtno", "");
  values.emplace_back("edYtno", "");
  return values;
}

LayerChangeFields ReadLayerChangeValues(const DialogValues& values, int layerCount) {
  LayerChangeRequest request;
  for (const CheckBox& box : kBoxes) request.kinds.*box.kind = Ticked(ValueOf(values, box.name));
  const std::string oldText = ValueOf(values, "edEtno");
  // A '*' anywhere in the old-layer field means every layer that is on, and the field is then not
  // parsed as a number.
  request.allOn = oldText.find('*') != std::string::npos;
  if (!request.allOn) {
    const std::optional<int> old = LayerNumber(oldText, layerCount);
    // The old layer is checked first, so when both fields are bad only the old-layer message is
    // shown.
    if (!old) return {std::nullopt, std::string(CadMessage(Cad::kBadOldLayer))};
    request.oldLayer = *old;
  }
  const std::optional<int> target = LayerNumber(ValueOf(values, "edYtno"), layerCount);
  if (!target) return {std::nullopt, std::string(CadMessage(Cad::kBadNewLayer))};
  request.newLayer = *target;
  return {request, {}};
}

bool LayerFieldValid(std::string_view text, int layerCount) {
  return LayerNumber(text, layerCount).has_value();
}

void ChangeLayers(Session& session, const LayerChangeRequest& request) {
  ShowPrompt(session, CadMessage(Cad::kPreparing));
  OpenUndoGroup(session);
  Mover(session, request).Run();
  CloseUndoGroup(session);
  // The project is marked changed even when no entity matched.
  session.project.ProjectChanged = true;
  ShowPrompt(session, "");
  // Fenced moves are shown too: a picture that still has the old colours
  // would tell the user nothing happened.
  WriteEdCommand(session, "ALLREDRAW");
}

void RegisterLayerChangeCommand(CommandTable& table) {
  table.Register(kLayerChangeCommand, "Tabaka &Değiştir", 20, LayerChangeCommand);
}

}  // namespace varn
