#pragma once
// "Tabaka &Değiştir": moves entities of the ticked kinds from one layer to
// another in bulk, through the dialog "TDlgTabDeg". With no fence, or with a
// selection, it works on the whole project (only the selected entities of a
// kind that has any selected); with a fence and nothing selected, on what the
// fence encloses. One run is one undo step.

#include <optional>
#include <string>

#include "port/InteractionPort.h"

namespace varn {

struct Session;
class CommandTable;

inline constexpr int kLayerChangeCommand = 10209;
inline constexpr std::string_view kLayerChangeDialog = "TDlgTabDeg";

// The kinds of the dialog's check boxes.
struct LayerChangeKinds {
  bool lines = false, texts = false, symbols = false, regions = false, points = false,
       traversePoints = false, straightLines = false, circles = false, arcs = false,
       polylines = false, triangulationPoints = false;
};

struct LayerChangeRequest {
  LayerChangeKinds kinds;
  // 0 with `allOn`: every switched-on layer.
  int oldLayer = 0;
  bool allOn = false;
  int newLayer = 0;
};

// The controls of the dialog as it opens: every box unticked, both fields empty.
DialogValues LayerChangeValues();
// The request the dialog's fields make, or the message for a wrong layer
// number ("Eski Tabaka No Hatalı !", "Yeni Tabaka No Hatalı !").
struct LayerChangeFields {
  std::optional<LayerChangeRequest> request;
  std::string message;
};
LayerChangeFields ReadLayerChangeValues(const DialogValues& values, int layerCount);

// Enter in a layer field: a whole number from 1 to the layer count passes;
// anything else is "Tabaka No Hatalı !".
bool LayerFieldValid(std::string_view text, int layerCount);

// Moves what the request names; one undo group.
void ChangeLayers(Session& session, const LayerChangeRequest& request);

void RegisterLayerChangeCommand(CommandTable& table);

}  // namespace varn
