#pragma once
// The layer dialog's working copy of the layer table and of the active
// layer. Every change of the dialog happens here; the project's table is only
// replaced when the dialog is confirmed, so cancelling leaves it untouched.

#include <string>
#include <vector>

#include "model/LayerRecord.h"

namespace varn {

class Project;

class LayerTableEdit {
 public:
  // A copy of the project's layers and active layer.
  explicit LayerTableEdit(const Project& project);
  LayerTableEdit(std::vector<LayerRecord> layers, int active);

  int Count() const { return static_cast<int>(layers_.size()); }
  int Active() const { return active_; }
  // Layer k for k in 1..Count().
  const LayerRecord& Layer(int k) const { return layers_.at(static_cast<std::size_t>(k - 1)); }
  LayerRecord& EditLayer(int k) { return layers_.at(static_cast<std::size_t>(k - 1)); }
  const std::vector<LayerRecord>& Layers() const { return layers_; }
  bool Has(int k) const { return k >= 1 && k <= Count(); }

  // On becomes off and off on; the active layer always stays on.
  void Toggle(int k);
  // Layer k becomes the active layer and is switched on.
  void MakeActive(int k);
  // Layers outside the table are skipped; switching off leaves the active
  // layer on.
  void SwitchOn(const std::vector<int>& layers);
  void SwitchOff(const std::vector<int>& layers);
  void SetPlotFlag(const std::vector<int>& layers, bool on);
  void SetColour(const std::vector<int>& layers, int colour);
  // A new last layer, a copy of the last one numbered one higher (on or off
  // as that one is), with `name`; gives its number, 0 when the table is full.
  int AddLayer(const std::string& name);
  // The layers of a layer file. Nothing read leaves the table as it is, so a
  // project never ends up without layers; the active layer stays within it.
  void ReplaceLayers(std::vector<LayerRecord> layers);

  // Copies the table and the active layer into the project and marks it changed.
  void ApplyTo(Project& project) const;

 private:
  std::vector<LayerRecord> layers_;
  int active_ = 1;
};

}  // namespace varn
