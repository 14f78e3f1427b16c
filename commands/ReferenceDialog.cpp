/*
 * Runs the reference projects dialog on a working copy of the project's list: RunReferenceDialog
 * copies the paths and shown flags into ReferenceRows, shows them through the port, reads back
 * ticks and current row, and runs the pressed button's action before showing the dialog again. Add
 * and Remove change only the working rows, while the layer and parameter editors write straight
 * into the chosen reference project's file. OK copies the rows into the project and the session's
 * flags, rereads the reference projects and asks for a full redraw; Cancel leaves the list as it
 * was.
 */
#include "commands/ReferenceDialog.h"

#include <algorithm>
#include <optional>

#include "base/FindFile.h"
#include "base/Numbers.h"
#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/LayerDialog.h"
#include "commands/ParametersDialog.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"
#include "messages/FileProblem.h"
#include "projectfile/ReferenceSections.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFilter = "KPD5|*.KPD5";
constexpr std::string_view kRemoveQuestion = " Kaldırılacak. Onaylıyor musunuz ?";
constexpr std::string_view kListFull = "En fazla 100 referans proje listelenebilir.";
constexpr std::string_view kUnknownAction = " : bilinmeyen işlem";

// Reference paths are stored relative to, or resolved against, the folder of the open project
// file.
fs::path ProjectFolder(const Session& session) {
  return session.projectPath.parent_path();
}

// The file of row `row`, when it exists.
std::optional<fs::path> RowFile(const Session& session, const ReferenceRows& rows, int row) {
  // Rows are numbered from 1, so the caller must pass 1 <= row <= paths.size(); Act only calls
  // this once the grid is known to be non-empty.
  return FindExistingFile(ReferenceFileOf(rows.paths[static_cast<std::size_t>(row - 1)],
                                          ProjectFolder(session)));
}

// The ticks and the current row as the dialog left them; anything else of
// the grid is the command's.
void TakeTicks(const DialogValues& values, ReferenceRows& rows, int& row) {
  // Only ticks the dialog sent back are taken; a missing "Acik<k>" keeps row k's current flag.
  for (std::size_t k = 0; k < rows.paths.size(); ++k) {
    if (const std::string* on = DialogValue(values, "Acik" + std::to_string(k + 1))) {
      rows.shown[k] = *on != "0";
    }
  }
  const std::string* current = DialogValue(values, "Satir");
  if (const std::optional<std::int32_t> number = current ? ParseInteger(*current) : std::nullopt) {
    // The row is held in range: with 3 rows, 7 becomes 3 and 0 becomes 1; with an empty grid any
    // number becomes 0.
    row = std::clamp<int>(*number, rows.paths.empty() ? 0 : 1, static_cast<int>(rows.paths.size()));
  }
}

void Add(Session& session, ReferenceRows& rows, int& row) {
  ProjectParameters& parameters = session.project.Parameters;
  const std::optional<std::string> chosen =
      session.port.OpenFile(CadMessage(Cad::kReferenceTitle), kFilter,
                            parameters.Text(ProjectParameters::kProjectDirectory));
  if (!chosen) return;
  // The stored entry drops the extension, so the name is put back with ".kpd5" before the file is
  // looked up.
  const fs::path wanted = fs::path(*chosen).replace_extension(".kpd5");
  const std::optional<fs::path> file = FindExistingFile(wanted);
  // A missing file is reported before the list limit is checked, and in both cases nothing is
  // added.
  if (!file) {
    session.port.Message(wanted.string() + std::string(CadMessage(Cad::kNotFound)));
    return;
  }
  if (rows.paths.size() >= kMaxReferenceProjects) {
    session.port.Message(kListFull);
    return;
  }
  // The next Add opens its file chooser in the folder this file came from.
  parameters.SetProjectFolder(file->parent_path());
  rows.paths.push_back(fs::path(*file).replace_extension().string());
  rows.shown.push_back(true);
  // The new row becomes the current one, so a later Remove or Tabaka acts on it.
  row = static_cast<int>(rows.paths.size());
  session.project.ProjectChanged = true;
}

void Remove(Session& session, ReferenceRows& rows, int& row) {
  const auto at = static_cast<std::size_t>(row - 1);
  if (session.port.ConfirmDialog(rows.paths[at] + std::string(kRemoveQuestion))) {
    rows.paths.erase(rows.paths.begin() + static_cast<std::ptrdiff_t>(at));
    rows.shown.erase(rows.shown.begin() + static_cast<std::ptrdiff_t>(at));
    // The current row stays on the same number unless that number is now past the end: with 3
    // rows, removing row 3 leaves row 2 current, and removing the only row leaves 0.
    row = std::min(row, static_cast<int>(rows.paths.size()));
  }
  session.project.ProjectChanged = true;
}

void ReportWrite(Session& session, const fs::path& file, bool written) {
  if (!written) session.port.Message(file.string() + std::string(CadMessage(Cad::kWriteError)));
}

// The layer dialog on the reference project's layer table; the open
// project's table, active layer and changed mark are back afterwards
// whatever happened.
void EditLayers(Session& session, const fs::path& file) {
  const std::optional<std::vector<LayerRecord>> layers = ReadReferenceLayers(file);
  if (!layers) {
    session.port.Message(FileProblemText(file));
    return;
  }
  Project& project = session.project;
  // The destructor puts the open project's layers, active layer and changed mark back on every
  // exit from this function: a read error in the dialog, Cancel, a write, or an exception.
  struct Restore {
    Project& project;
    std::vector<LayerRecord> layers;
    std::int32_t active;
    bool changed;
    ~Restore() {
      project.LayerTable.Assign(std::move(layers));
      project.SetActiveLayer(active);
      project.ProjectChanged = changed;
    }
  } restore{project,
            {project.LayerTable.Records().begin(), project.LayerTable.Records().end()},
            project.ActiveLayer(),
            project.ProjectChanged};
  project.LayerTable.Assign(*layers);
  // The active layer number is kept if the reference table has that many layers and is clamped
  // otherwise: active 7 with a 3-layer table becomes 3, and an empty table still gives 1.
  project.SetActiveLayer(std::clamp<std::int32_t>(restore.active, 1,
                                                  std::max<std::int32_t>(1, project.LayerTable.Count())));
  // RunLayerDialog works on project.LayerTable, which is why the reference table is swapped in
  // above; on Cancel nothing is written.
  if (!RunLayerDialog(session)) return;
  const std::vector<LayerRecord> edited(project.LayerTable.Records().begin(),
                                        project.LayerTable.Records().end());
  ReportWrite(session, file, WriteReferenceLayers(file, edited));
}

// The parameters dialog in its reference-project mode on the reference
// project's block; the open project's block is never touched.
void EditParameters(Session& session, const fs::path& file) {
  std::optional<ReferenceParameters> read = ReadReferenceParameters(file);
  if (!read) {
    session.port.Message(FileProblemText(file));
    return;
  }
  DialogValues values = ParameterBlockValues(read->parameters, read->counts, true);
  // The extra empty "Sayfa" entry gives a script's `set Sayfa ...` a control to find, since the
  // script port rejects names missing from the values.
  values.emplace_back("Sayfa", "");
  for (;;) {
    if (session.port.RunDialog(kParametersDialog, values) == DialogButton::Cancel) return;
    // Each attempt starts again from the block as read from the file, while `values` keeps what
    // was typed, so a rejected entry can be corrected without retyping the rest.
    ProjectParameters edited = read->parameters;
    if (const std::optional<std::string> message =
            StoreParameterBlockValues(values, edited, true)) {
      session.port.Message(*message);
      continue;
    }
    ReportWrite(session, file, WriteReferenceParameters(file, edited));
    return;
  }
}

void Act(Session& session, const std::string& action, ReferenceRows& rows, int& row) {
  if (action == "Ekle") {
    Add(session, rows, row);
    return;
  }
  // Any other action text is reported and the dialog comes back unchanged.
  const bool known = action == "Kaldir" || action == "Tabaka" || action == "Parametre";
  if (!known) {
    session.port.Message(action + std::string(kUnknownAction));
    return;
  }
  // The other buttons act on the current row; with an empty grid they do nothing.
  if (rows.paths.empty()) return;
  if (action == "Kaldir") {
    Remove(session, rows, row);
    return;
  }
  const std::optional<fs::path> file = RowFile(session, rows, row);
  if (!file) return;
  if (action == "Tabaka") {
    EditLayers(session, *file);
  } else {
    EditParameters(session, *file);
  }
}

}  // namespace

DialogValues ReferenceDialogValues(const ReferenceRows& rows, int row) {
  DialogValues values;
  // Rows are numbered from 1 in the control names, and "Islem" starts empty so that OK without a
  // button press falls through to storing the rows.
  values.emplace_back("SatirSayisi", std::to_string(rows.paths.size()));
  values.emplace_back("Satir", std::to_string(row));
  for (std::size_t k = 0; k < rows.paths.size(); ++k) {
    const std::string n = std::to_string(k + 1);
    values.emplace_back("Yol" + n, rows.paths[k]);
    values.emplace_back("Acik" + n, rows.shown[k] ? "1" : "0");
  }
  values.emplace_back("Islem", "");
  return values;
}

void RunReferenceDialog(Session& session) {
  Project& project = session.project;
  ReferenceRows rows;
  // At most kMaxReferenceProjects entries reach the dialog; the shown flag of each row comes from
  // the session's per-row flags at the same index.
  for (std::size_t k = 0; k < project.ReferenceProjects.size() && k < kMaxReferenceProjects; ++k) {
    rows.paths.push_back(project.ReferenceProjects[k]);
    rows.shown.push_back(session.referenceFlags[k]);
  }
  int row = rows.paths.empty() ? 0 : 1;
  for (;;) {
    DialogValues values = ReferenceDialogValues(rows, row);
    if (session.port.RunDialog(kReferenceDialog, values) == DialogButton::Cancel) return;
    TakeTicks(values, rows, row);
    const std::string* action = DialogValue(values, "Islem");
    if (action && !action->empty()) {
      // After an action the loop shows the dialog again with the updated rows and row, so several
      // actions can be chained before OK or Cancel.
      Act(session, *action, rows, row);
      continue;
    }
    project.ReferenceProjects = rows.paths;
    // Flags past the last row are cleared, so a slot freed by Remove does not carry its old tick
    // over to a project added later.
    for (std::size_t k = 0; k < session.referenceFlags.size(); ++k) {
      session.referenceFlags[k] = k < rows.shown.size() && rows.shown[k];
    }
    project.ProjectChanged = true;
    // The reference projects are reread before the redraw is requested, because drawing only shows
    // what the update has read.
    for (const std::string& text : UpdateReferenceProjects(session)) session.port.Message(text);
    WriteEdCommand(session, "ALLREDRAW");
    return;
  }
}

std::vector<std::string> UpdateReferenceProjects(Session& session,
                                                 const std::function<void(const Project&)>& read) {
  return session.references.Update(session.project.ReferenceProjects, ProjectFolder(session),
                                   read);
}

void RegisterReferenceCommand(CommandTable& table) {
  table.Register(kReferenceCommand, "&Refrerans Proje", 19, [](Session& session) {
    RunReferenceDialog(session);
    EndCommand(session);
  });
}

}  // namespace varn
