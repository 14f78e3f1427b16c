/*
 * Turns the parameters dialog's controls into name/text pairs and reads them back.
 * ParameterBlockValues walks ParameterControls() in order and then appends the entity counts.
 * StoreParameterBlockValues walks the same list, skips the same controls, and converts until a
 * text fails. ParametersDialogValues and StoreParametersDialogValues wrap the block with the font,
 * style and selection controls. Lookups by name go through DialogValue and SetDialogValue, which
 * search the pairs linearly and act on the first match.
 */
#include "commands/ParametersDialog.h"

#include <algorithm>

#include "commands/Session.h"
#include "model/EntityCounts.h"
#include "model/ParameterControls.h"
#include "model/Project.h"

namespace varn {
namespace {

// The store side reads any text other than "0" as on, so "1", "yes" and "" all switch a flag on.
std::string Flag(bool on) {
  return on ? "1" : "0";
}

// Takes the first font entry with the id; an id the list lacks shows as an empty name.
std::string FontName(const Project& project, std::int16_t id) {
  const auto it =
      std::ranges::find_if(project.FontTable, [&](const FontEntry& f) { return f.id == id; });
  return it == project.FontTable.end() ? std::string() : it->name;
}

// Takes the first entry with the name, so duplicate names resolve to the earlier id; an unknown
// name gives 0.
std::int16_t FontId(const Project& project, const std::string& name) {
  const auto it =
      std::ranges::find_if(project.FontTable, [&](const FontEntry& f) { return f.name == name; });
  return it == project.FontTable.end() ? 0 : it->id;
}

}  // namespace

// The pointer refers into `values` and stays valid only while the vector is not reallocated.
const std::string* DialogValue(const DialogValues& values, std::string_view name) {
  const auto it = std::ranges::find_if(values, [&](const auto& v) { return v.first == name; });
  return it == values.end() ? nullptr : &it->second;
}

// Replaces the first pair with the name, or appends one, so a name set only through here occurs
// once.
void SetDialogValue(DialogValues& values, std::string_view name, std::string text) {
  const auto it = std::ranges::find_if(values, [&](const auto& v) { return v.first == name; });
  if (it == values.end()) {
    values.emplace_back(std::string(name), std::move(text));
  } else {
    it->second = std::move(text);
  }
}

DialogValues ParameterBlockValues(const ProjectParameters& parameters, const EntityCounts& counts,
                                  bool reference) {
  DialogValues values;
  for (const ParameterControl& control : ParameterControls()) {
    // Storing skips the same controls in reference mode, so showing and storing stay symmetric.
    if (reference && control.ownProjectOnly) continue;
    values.emplace_back(control.name, ShowParameterControl(parameters, control));
  }
  // `n` is generic, so each count field's integer type goes through std::to_string unchanged.
  const auto count = [&](const char* name, auto n) {
    values.emplace_back(name, std::to_string(n));
  };
  count("lNokta", counts.points);
  count("lPoligon", counts.traversePoints);
  count("lNirengi", counts.triangulationPoints);
  count("lHat", counts.lines);
  count("lYazi", counts.texts);
  count("lEleman", counts.elements);
  count("lBolge", counts.regions);
  count("lSembol", counts.symbols);
  return values;
}

std::optional<std::string> StoreParameterBlockValues(const DialogValues& values,
                                                     ProjectParameters& parameters,
                                                     bool reference) {
  for (const ParameterControl& control : ParameterControls()) {
    if (reference && control.ownProjectOnly) continue;
    const std::string* text = DialogValue(values, control.name);
    // A control missing from the values leaves its field as it is; that is not an error.
    if (!text) continue;
    if (auto message = StoreParameterControl(parameters, control, *text)) return message;
  }
  return std::nullopt;
}

DialogValues ParametersDialogValues(const Session& session) {
  const Project& project = session.project;
  DialogValues values = ParameterBlockValues(project.Parameters, CountEntities(project), false);
  values.emplace_back("cbxFont",
                      FontName(project, project.Parameters.raw.Get(ProjectParameters::kTextFontId)));
  // These two always start unchecked, and StoreParametersDialogValues never reads them back.
  values.emplace_back("chkItalik", "0");
  values.emplace_back("chkMerkezi", "0");
  values.emplace_back("chkOtoSecim", Flag(session.fenceOptions.AutomaticSelection));
  values.emplace_back("Sayfa", "");
  return values;
}

std::optional<std::string> StoreParametersDialogValues(const DialogValues& values,
                                                       Session& session) {
  Project& project = session.project;
  // Set before any storing, so a failed conversion still leaves the project marked changed.
  project.ProjectChanged = true;
  // On failure the font and "Otomatik Seçim" are not stored.
  if (auto message = StoreParameterBlockValues(values, project.Parameters, false)) return message;
  if (const std::string* font = DialogValue(values, "cbxFont")) {
    const std::string shown =
        FontName(project, project.Parameters.raw.Get(ProjectParameters::kTextFontId));
    // Comparing against the name as shown keeps an untouched combo from rewriting the id: an id of
    // 7 that the list lacks shows as "", and "" coming back keeps 7 rather than storing 0.
    if (*font != shown) project.Parameters.raw.Set(ProjectParameters::kTextFontId, FontId(project, *font));
  }
  if (const std::string* automatic = DialogValue(values, "chkOtoSecim")) {
    session.fenceOptions.AutomaticSelection = *automatic != "0";
  }
  return std::nullopt;
}

}  // namespace varn
