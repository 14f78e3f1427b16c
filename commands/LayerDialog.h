#pragma once
// The layer dialog "TGlTabkDF" as commands and scripts reach it. The dialog
// works on a copy of the layer table; its controls travel as texts:
//   Isim<k>, AcKapa<k> (1 on, 0 off), Renk<k>, CizgiTipi<k>, Blastro<k> (1/0),
//   Kalinlik<k>  the grid's cells of layer k; Ek<k> the value layer files carry;
//   edTabakaAc, edTabakaKapa  number lists to switch on and off;
//   AktifTabaka  the active layer;  Satir  the grid's current row;
//   TabakaSayisi  the number of layers.
// OK and "Ok&&Çiz" copy the result into the project; "İptal" drops it.

#include <optional>
#include <string>

#include "port/InteractionPort.h"

namespace varn {

struct Session;
class CommandTable;
class LayerTableEdit;

inline constexpr std::string_view kLayerDialog = "TGlTabkDF";
// The layer dialog has no number of its own in the menus; scripts open it
// with this one.
inline constexpr int kLayerDialogCommand = 19120;

DialogValues LayerDialogValues(const LayerTableEdit& edit, int row);

// Applies the controls to `edit`: the cells, then the active layer, then the
// lists (switching off spares the active layer). On a wrong field `edit` is
// left as it was and the message to show comes back.
std::optional<std::string> ApplyLayerDialogValues(const DialogValues& values, LayerTableEdit& edit,
                                                  int& row);

// Shows the dialog with the line-symbol switch forced on (restored after) and
// applies what it confirmed; the grid's current row when it was confirmed.
// "Ok&&Çiz" redraws the active window.
std::optional<int> RunLayerDialog(Session& session);

void RegisterLayerDialogCommand(CommandTable& table);

}  // namespace varn
