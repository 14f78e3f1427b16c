/*
 * Carries out the layer dialog's edits on a copied vector of layer records and an active-layer
 * number, and writes both into the project only in ApplyTo. Each per-layer operation checks Has(k)
 * first, so layer numbers outside 1..Count() are ignored. None of Toggle, MakeActive, SwitchOn or
 * SwitchOff switches the active layer off.
 */
#include "model/LayerTableEdit.h"

#include <algorithm>
#include <cstdint>

#include "model/Project.h"

namespace varn {

LayerTableEdit::LayerTableEdit(const Project& project)
    : LayerTableEdit(std::vector<LayerRecord>(project.LayerTable.Records().begin(),
                                              project.LayerTable.Records().end()),
                     project.ActiveLayer()) {}

LayerTableEdit::LayerTableEdit(std::vector<LayerRecord> layers, int active)
    : layers_(std::move(layers)), active_(active) {}

void LayerTableEdit::Toggle(int k) {
  if (!Has(k)) return;
  LayerRecord& layer = EditLayer(k);
  // The active layer takes the else branch whether on or off, so toggling it only ever switches it
  // on.
  if (layer.IsOn() && k != active_) {
    layer.SwitchOff();
  } else {
    layer.SwitchOn();
  }
}

void LayerTableEdit::MakeActive(int k) {
  if (!Has(k)) return;
  active_ = k;
  EditLayer(k).SwitchOn();
}

void LayerTableEdit::SwitchOn(const std::vector<int>& layers) {
  for (const int k : layers) {
    if (Has(k)) EditLayer(k).SwitchOn();
  }
}

void LayerTableEdit::SwitchOff(const std::vector<int>& layers) {
  for (const int k : layers) {
    if (Has(k) && k != active_) EditLayer(k).SwitchOff();
  }
}

void LayerTableEdit::SetPlotFlag(const std::vector<int>& layers, bool on) {
  for (const int k : layers) {
    if (Has(k)) EditLayer(k).plotFlag = on ? 1 : 0;
  }
}

void LayerTableEdit::SetColour(const std::vector<int>& layers, int colour) {
  for (const int k : layers) {
    if (Has(k)) EditLayer(k).colour = colour;
  }
}

int LayerTableEdit::AddLayer(const std::string& name) {
  // The new layer's number is its record position, since layer k is record k.
  const int number = Count() + 1;
  // Layer numbers are 16-bit in the project file.
  if (number > INT16_MAX) return 0;
  // The copy carries the last layer's colour, line type, thickness, plot flag and extra. Off-state
  // comes from its sign: with 7 layers and the last stored as -7, the new one is stored as -8. An
  // empty table starts from a default record numbered 0, so the new layer 1 is on.
  LayerRecord layer = layers_.empty() ? LayerRecord{} : layers_.back();
  layer.number = static_cast<std::int16_t>(layer.number < 0 ? -number : number);
  layer.name = name;
  layers_.push_back(layer);
  return number;
}

void LayerTableEdit::ReplaceLayers(std::vector<LayerRecord> layers) {
  if (layers.empty()) return;
  layers_ = std::move(layers);
  // Only the range is kept; an active layer read as off stays off. Example: active 12 with 8
  // layers read becomes 8.
  active_ = std::clamp(active_, 1, Count());
}

void LayerTableEdit::ApplyTo(Project& project) const {
  // ProjectChanged is set even when no edit was made.
  project.LayerTable.Assign(layers_);
  project.SetActiveLayer(active_);
  project.ProjectChanged = true;
}

}  // namespace varn
