#pragma once
// The reference projects dialog "TDlgReferans" (command 10208) as commands
// and scripts reach it. Its controls travel as texts:
//   SatirSayisi  the number of rows (read only);  Satir  the current row
//   Yol<k>       the path of row k, without extension (read only)
//   Acik<k>      1 when row k is shown ("Açık"), 0 when not ("Kapalı")
//   Islem        the button pressed besides OK: "Ekle", "Kaldir", "Tabaka"
//                or "Parametre"; the command does what it asks and shows
//                the dialog again. Empty with OK.
// OK puts the rows into the project's list and the windows' flags; "İptal"
// leaves them (what "Ekle", "Kaldır", "&Tabaka" and "&Parametre" did to the
// project's changed mark and to the reference projects' files stays).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "port/InteractionPort.h"

namespace varn {

struct Session;
class CommandTable;
class Project;

inline constexpr std::string_view kReferenceDialog = "TDlgReferans";
inline constexpr int kReferenceCommand = 10208;
inline constexpr std::size_t kMaxReferenceProjects = 100;

struct ReferenceRows {
  std::vector<std::string> paths;
  std::vector<bool> shown;
};

DialogValues ReferenceDialogValues(const ReferenceRows& rows, int row);

void RunReferenceDialog(Session& session);

// Reads the reference projects whose files are new or changed since the
// last look (see ReferenceProjectCache); what reading them said comes back
// for the caller to show. Callers run it before drawing: the drawing only
// draws what was read. `read` sees each project as it is read.
std::vector<std::string> UpdateReferenceProjects(
    Session& session, const std::function<void(const Project&)>& read = {});

void RegisterReferenceCommand(CommandTable& table);

}  // namespace varn
