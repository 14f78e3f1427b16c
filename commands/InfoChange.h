#pragma once
// "&Değiştir" of the information dialog: the edited fields of the panel
// shown go back into the entity, as one undo step.

#include <optional>
#include <string>

#include "commands/InfoPanel.h"
#include "port/InteractionPort.h"

namespace varn {

struct Session;

// The fields are read in screen order; the first that is not a number (not a
// whole number where one is needed) refuses the change with its text and
// "  Girilen değer hatalı !". A point number another point has gives the
// number and "MEVCUT !!!"; a line end or symbol point that names no point,
// the number and " Nokta mevcut değil veya görüntü dışında  !!! ". The point
// table is kept ascending by number, which line, symbol and region records
// and the TIN rely on, so a new number must lie between its neighbours'.
// A point the TIN stands on keeps the TIN sound: its triangles' bounds and
// spans follow a new elevation and the triangle file a new number.
// Returns the message when nothing was changed; when "cbAktif" is 1 the
// entity's layer becomes the active layer.
std::optional<std::string> ChangeFromInfo(Session& session, const InfoSubject& subject,
                                          const DialogValues& values);

// The text "&Aktif Yap" leaves behind when the dialog is hidden or a text is
// shown: the text panel's height and angle become the text defaults (and with
// `all`, on a pick, also its font, width, italic and centring).
void TakeTextDefaults(Session& session, const DialogValues& values, bool all);

// "&Aktif Yap": `layer` becomes the active layer and the windows' captions
// follow; 0 (an image's) and a layer outside the table change nothing.
void MakeActiveLayer(Session& session, int layer);

// The panel's values as the dialog holds them.
DialogValues ValuesOf(const FormView& view);

}  // namespace varn
