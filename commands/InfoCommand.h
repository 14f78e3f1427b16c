#pragma once
// "Bilgi" (command 11201): point at entities to see their data in the
// always-on-top dialog "TDlgInfo" and change them there. Each Enter or left
// click searches the kinds in their order for an entity under the cursor;
// the one found is outlined in XOR and shown on its panel, and the status bar
// asks whether to look for another of its kind at the same place. The
// dialog's "&Değiştir" (a script's `dialog ok`) writes the panel back, its
// closing (`dialog cancel`) hides it; Esc or the right button ends.

namespace varn {

struct Session;
class CommandTable;

inline constexpr int kInfoCommand = 11201;

void ShowEntityInfo(Session& session);

void RegisterInfoCommand(CommandTable& table);

}  // namespace varn
