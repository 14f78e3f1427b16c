#pragma once
// "İsimli Görüntüler": views of the plan kept with the project under a name,
// in the project file's named-view section. The dialog "TDlgIsimliGoruntu"
// lists them; its controls travel as texts:
//   SatirSayisi  the number of views (read only);  Satir  the current row
//   Isim<k>      the name of view k (read only)
//   Islem        the button pressed: "Ekle" (the active window's view under a
//                name asked for), "Kaldir" (after a question), "Degistir"
//                (the current view takes the active window's extents) or
//                "Goster"; the command does it and shows the dialog again,
//                except "Goster", which ends it like OK.
// OK and "Goster" show the current view in the active window, fitted as the
// full view is but with a history entry; "İptal" shows nothing. What "Ekle",
// "Kaldır" and "Değiştir" did stays either way.

#include <string_view>

#include "port/InteractionPort.h"

namespace varn {

struct Session;
class CommandTable;
class Project;

inline constexpr std::string_view kNamedViewsDialog = "TDlgIsimliGoruntu";
// The dialog has no number of its own in the menus; the side bar's picture
// and scripts open it with this one.
inline constexpr int kNamedViewsCommand = 19121;

DialogValues NamedViewValues(const Project& project, int row);

void RunNamedViews(Session& session);

void RegisterNamedViewsCommand(CommandTable& table);

}  // namespace varn
