/*
 * Turns the layer table into the layer dialog's text controls and reads them back, running the
 * dialog until it is cancelled or confirmed with fields that all pass. LayerDialogValues writes
 * the controls from a LayerTableEdit. ApplyLayerDialogValues reads them onto a working copy in a
 * fixed order: the layer count, each layer's cells, the active layer, then the on and off number
 * lists. It hands the copy back only when every step passes. RunLayerDialog starts each round from
 * the same original table, commits with ApplyTo only after a clean read, and forces the
 * line-symbol drawing switch on until it returns.
 */
#include "commands/LayerDialog.h"

#include <algorithm>
#include <cstdint>

#include "base/Numbers.h"
#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"
#include "model/LayerTableEdit.h"
#include "model/NumberList.h"

namespace varn {
namespace {

// A line-type cell above this rejects the whole dialog with a message; a negative one is ignored
// and the layer keeps its type.
constexpr int kMaxLineType = 90;

// Looks controls up by name in the dialog's (name, text) pairs with a linear search, so the first
// match wins if a name repeats. It holds a reference, so the values must outlive it.
class Controls {
 public:
  explicit Controls(const DialogValues& values) : values_(values) {}
  const std::string* Find(const std::string& name) const {
    const auto it = std::ranges::find_if(values_, [&](const auto& v) { return v.first == name; });
    return it == values_.end() ? nullptr : &it->second;
  }
  // An absent control and text that ParseInteger rejects both give nullopt, so callers leave the
  // field unchanged in either case.
  std::optional<std::int32_t> Integer(const std::string& name) const {
    const std::string* text = Find(name);
    return text ? ParseInteger(*text) : std::nullopt;
  }

 private:
  const DialogValues& values_;
};

// At most the name capacity in characters, not bytes: Turkish letters take
// two bytes here and one in the file.
std::string CutName(const std::string& name) {
  // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). It cuts at the lead byte of
  // the character after the capacity, so a multi-byte letter is never split: with a capacity of 3,
  // "ŞEKİL" becomes "ŞEK", four bytes.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    if (characters == LayerRecord::kNameCapacity) return name.substr(0, i);
    ++characters;
  }
  return name;
}

// Grows by adding unnamed layers, stopping early as soon as AddLayer returns 0, so the table can
// end up smaller than asked. It shrinks by keeping the first `count` layers.
void Resize(LayerTableEdit& edit, int count) {
  while (edit.Count() < count && edit.AddLayer("") != 0) {
  }
  if (edit.Count() > count) {
    std::vector<LayerRecord> kept(edit.Layers().begin(), edit.Layers().begin() + count);
    edit.ReplaceLayers(std::move(kept));
  }
}

// The cells of layer k; a thickness or colour that is not a number is ignored.
std::optional<std::string> ApplyCells(const Controls& c, LayerTableEdit& edit, int k) {
  // Each cell is applied only when present and parsable. AcKapa values other than 0 or 1 are
  // ignored, as are plot flags other than 0 or 1 and Ek values outside the int16 range. Cells
  // written before a line-type error stay on the working copy, which the caller then drops.
  const std::string n = std::to_string(k);
  LayerRecord& layer = edit.EditLayer(k);
  if (const std::string* name = c.Find("Isim" + n)) layer.name = CutName(*name);
  if (const auto on = c.Integer("AcKapa" + n)) {
    if (*on == 0) layer.SwitchOff();
    if (*on == 1) layer.SwitchOn();
  }
  if (const auto colour = c.Integer("Renk" + n)) layer.colour = *colour;
  if (const auto type = c.Integer("CizgiTipi" + n)) {
    if (*type > kMaxLineType) return std::string(CadMessage(Cad::kLineTypeTooLarge));
    if (*type >= 0) layer.lineType = static_cast<std::int16_t>(*type);
  }
  if (const auto plot = c.Integer("Blastro" + n)) {
    if (*plot == 0 || *plot == 1) layer.plotFlag = static_cast<std::uint8_t>(*plot);
  }
  if (const auto extra = c.Integer("Ek" + n); extra && *extra >= INT16_MIN && *extra <= INT16_MAX) {
    layer.extra = static_cast<std::int16_t>(*extra);
  }
  if (const std::string* text = c.Find("Kalinlik" + n)) {
    if (const std::optional<double> thickness = ParseReal(*text)) {
      layer.thickness = static_cast<float>(*thickness);
    }
  }
  return std::nullopt;
}

}  // namespace

// Emits the five header controls, then seven cells per layer numbered from 1, so two layers give
// 19 pairs. The two list fields start empty, so a round where nothing is typed into them switches
// nothing.
DialogValues LayerDialogValues(const LayerTableEdit& edit, int row) {
  DialogValues values;
  values.emplace_back("TabakaSayisi", std::to_string(edit.Count()));
  values.emplace_back("AktifTabaka", std::to_string(edit.Active()));
  values.emplace_back("Satir", std::to_string(row));
  values.emplace_back("edTabakaAc", "");
  values.emplace_back("edTabakaKapa", "");
  for (int k = 1; k <= edit.Count(); ++k) {
    const LayerRecord& layer = edit.Layer(k);
    const std::string n = std::to_string(k);
    values.emplace_back("Isim" + n, layer.name);
    values.emplace_back("AcKapa" + n, layer.IsOn() ? "1" : "0");
    values.emplace_back("Renk" + n, std::to_string(layer.colour));
    values.emplace_back("CizgiTipi" + n, std::to_string(layer.lineType));
    values.emplace_back("Blastro" + n, std::to_string(layer.plotFlag));
    values.emplace_back("Kalinlik" + n, FormatShortest(layer.thickness));
    values.emplace_back("Ek" + n, std::to_string(layer.extra));
  }
  return values;
}

std::optional<std::string> ApplyLayerDialogValues(const DialogValues& values, LayerTableEdit& edit,
                                                  int& row) {
  const Controls c(values);
  // All changes go to `work`; `edit` is replaced only at the end, so any early return leaves it
  // untouched.
  LayerTableEdit work = edit;
  // A missing, unparsable or below-1 TabakaSayisi keeps the current number of layers.
  if (const auto count = c.Integer("TabakaSayisi"); count && *count >= 1) Resize(work, *count);
  for (int k = 1; k <= work.Count(); ++k) {
    // The first layer with a bad cell stops the read, and the changes to earlier layers are
    // dropped along with `work`.
    if (auto message = ApplyCells(c, work, k)) return message;
  }
  // A project without layers has no layer to make active.
  if (const std::string* text = c.Find("AktifTabaka"); text && work.Count() > 0) {
    const std::optional<std::int32_t> active = ParseInteger(*text);
    // The active layer is checked against the table after resizing, so it may not name a layer
    // that was just cut off.
    if (!active || !work.Has(*active)) return std::string(CadMessage(Cad::kBadLayer));
    work.MakeActive(*active);
  }
  const std::string name(CadMessage(Cad::kLayerWord));
  // The on list is applied before the off list, so a number named in both is handled last by
  // SwitchOff.
  for (const bool on : {true, false}) {
    const std::string* text = c.Find(on ? "edTabakaAc" : "edTabakaKapa");
    if (!text) continue;
    // Only numbers from 1 to the current count are accepted; otherwise ParseNumberList supplies
    // the message, built with the catalogue's layer word.
    const NumberList list = ParseNumberList(*text, name, 1, work.Count());
    if (list.message) return list.message;
    if (on) {
      work.SwitchOn(list.numbers);
    } else {
      work.SwitchOff(list.numbers);
    }
  }
  // A cell may have switched the active layer off; it always stays on.
  work.MakeActive(work.Active());
  // If there is no Satir control, `row` keeps the value the caller passed in.
  if (const auto current = c.Integer("Satir")) row = std::clamp(*current, 1, work.Count());
  edit = std::move(work);
  return std::nullopt;
}

std::optional<int> RunLayerDialog(Session& session) {
  ProjectParameters& parameters = session.project.Parameters;
  // Line-type samples are drawn with their symbols while the dialog is open.
  const std::uint8_t symbols = parameters.raw.Get(ProjectParameters::kDrawLineSymbols);
  // The raw value is saved first, and the Restore guard puts it back when the function leaves by
  // any path.
  parameters.raw.Set(ProjectParameters::kDrawLineSymbols, 1);
  struct Restore {
    ProjectParameters& parameters;
    std::uint8_t value;
    ~Restore() { parameters.raw.Set(ProjectParameters::kDrawLineSymbols, value); }
  } restore{parameters, symbols};

  const LayerTableEdit original(session.project);
  // Starts the grid on the active layer, clamped into 1..max(1, count), so an empty table still
  // gives row 1.
  int row = std::clamp(session.project.ActiveLayer(), 1, std::max(1, original.Count()));
  DialogValues values = LayerDialogValues(original, row);
  // `values` is not rebuilt between rounds, so what the dialog returned is shown again after a
  // rejected field.
  for (;;) {
    const DialogButton button = session.port.RunDialog(kLayerDialog, values);
    if (button == DialogButton::Cancel) return std::nullopt;
    // Each round starts again from the unmodified table rather than from the previous attempt.
    LayerTableEdit edit = original;
    if (const std::optional<std::string> message = ApplyLayerDialogValues(values, edit, row)) {
      session.port.Message(*message);
      continue;
    }
    edit.ApplyTo(session.project);
    if (button == DialogButton::Draw) WriteEdCommand(session, "REDRAW");
    return row;
  }
}

void RegisterLayerDialogCommand(CommandTable& table) {
  // The confirmed row is discarded here, and EndCommand runs whether the dialog was cancelled or
  // confirmed.
  table.Register(kLayerDialogCommand, "&Tabaka", [](Session& session) {
    RunLayerDialog(session);
    EndCommand(session);
  });
}

}  // namespace varn
