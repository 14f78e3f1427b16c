#pragma once
// The parameters dialog as commands and scripts reach it. Its controls
// travel as texts by the names the program gives them (see
// model/ParameterControls.h for those that edit the parameter block), plus:
//   cbxFont      the name of the default text font, from the project's list
//   chkItalik, chkMerkezi  the style of new texts (kept by the editor's
//                drawing resources; a headless run has none and ignores them)
//   chkOtoSecim  "Otomatik Seçim"
//   lNokta, lPoligon, lNirengi, lHat, lYazi, lEleman, lBolge, lSembol
//                the counts the page "Bilgi Ve Polyaz" shows (read only)
//   Sayfa        the page shown, by its caption
// In the reference-project mode the controls of the open project's own
// drawing are left out and the font list is not offered.

#include <optional>
#include <string>
#include <string_view>

#include "port/InteractionPort.h"

namespace varn {

struct Session;
struct EntityCounts;
struct ProjectParameters;

inline constexpr std::string_view kParametersDialog = "TGlParDlgfrm";

// The controls of a block; `counts` gives the entity counts shown beside it.
DialogValues ParameterBlockValues(const ProjectParameters& parameters, const EntityCounts& counts,
                                  bool reference);

// Stores the controls into the block in the order of its fields. A text that
// does not convert stops the storing there: the fields before it keep their
// new values, and its message comes back. In the reference-project mode the
// controls it leaves out are not stored.
std::optional<std::string> StoreParameterBlockValues(const DialogValues& values,
                                                     ProjectParameters& parameters,
                                                     bool reference);

// The whole dialog on the open project: the block, then the default text
// font and "Otomatik Seçim".
DialogValues ParametersDialogValues(const Session& session);
// Stores the block; once every control converted, the default text font
// (its id in the font list, 0 for a name the list lacks) and "Otomatik
// Seçim". The project is marked changed either way: what was stored stays.
std::optional<std::string> StoreParametersDialogValues(const DialogValues& values,
                                                       Session& session);

// The text of a control, or nullptr when the values lack it.
const std::string* DialogValue(const DialogValues& values, std::string_view name);
void SetDialogValue(DialogValues& values, std::string_view name, std::string text);

}  // namespace varn
