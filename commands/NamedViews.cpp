/*
 * Runs the named-views dialog, where each round rebuilds the controls from the table and then
 * reads back Satir and Islem. Ekle, Kaldir and Degistir change the table and reopen the dialog;
 * Goster or an empty action shows the chosen view and ends. Add and remove rewrite the whole table
 * through Assign, while replace edits one record in place. An unknown action shows a message and
 * reopens the dialog.
 */
#include "commands/NamedViews.h"

#include <algorithm>
#include <vector>

#include "base/Numbers.h"
#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/ParametersDialog.h"
#include "commands/Session.h"
#include "commands/ViewCommands.h"
#include "model/NamedView.h"

namespace varn {
namespace {

constexpr std::string_view kNameLabel = "Görüntü Adı :";
constexpr std::string_view kProposedName = "GÖRÜNTÜ";
constexpr std::string_view kRemoveQuestion = " Kaldırılacak. Onaylıyor musunuz ?";
constexpr std::string_view kUnknownAction = " : bilinmeyen işlem";

std::vector<NamedViewRecord> Records(const Project& project) {
  const auto records = project.NamedViewTable.Records();
  return {records.begin(), records.end()};
}

NamedView Extents(const ViewRecord& view, std::string name) {
  // The extents are passed in y-then-x order, matching the field order used when NamedView is
  // built here.
  return {std::move(name), view.YMin, view.XMin, view.YMax, view.XMax};
}

// The proposed name is numbered one past the current count, so three views suggest "GÖRÜNTÜ4". A
// cancelled or empty name adds nothing; otherwise the row moves to the new view.
void Add(Session& session, int& row) {
  Project& project = session.project;
  const int count = project.NamedViewTable.Count();
  const std::optional<std::string> name =
      session.port.InputText(kNameLabel, std::string(kProposedName) + std::to_string(count + 1));
  if (!name || name->empty()) return;
  std::vector<NamedViewRecord> records = Records(project);
  EncodeNamedView(Extents(session.port.ActiveView(), *name), records.emplace_back());
  project.NamedViewTable.Assign(std::move(records));
  project.ProjectChanged = true;
  row = count + 1;
}

// Expects `row` to be in 1..count, which the caller ensures by clamping and by skipping this when
// the table is empty.
void Remove(Session& session, int& row) {
  Project& project = session.project;
  std::vector<NamedViewRecord> records = Records(project);
  const auto at = records.begin() + (row - 1);
  if (!session.port.ConfirmDialog(DecodeNamedView(*at).name + std::string(kRemoveQuestion))) return;
  records.erase(at);
  project.NamedViewTable.Assign(std::move(records));
  project.ProjectChanged = true;
  // After removal the row is clamped to the new count, so removing the only view leaves row 0.
  row = std::min(row, project.NamedViewTable.Count());
}

void Replace(Session& session, int row) {
  Project& project = session.project;
  NamedViewRecord& record = project.NamedViewTable.Edit(row);
  // Keeps the stored name and replaces only the extents with those of the active window.
  EncodeNamedView(Extents(session.port.ActiveView(), DecodeNamedView(record).name), record);
  project.ProjectChanged = true;
}

// The active window shows the view, fitted at its lower-left corner as every
// view change is; the view it replaces goes into the history.
void Show(Session& session, int row) {
  const NamedView saved = DecodeNamedView(session.project.NamedViewTable.Load(row));
  const ViewRecord replaced = session.port.ActiveView();
  ViewRecord view = replaced;
  view.YMin = saved.yMin;
  view.XMin = saved.xMin;
  view.YMax = saved.yMax;
  view.XMax = saved.xMax;
  FitScale(view, TextDisplayFactor(session));
  // The old view is pushed before the new one is shown.
  session.viewHistory.PushView(replaced);
  session.port.ShowView(view);
  session.port.ShowPrompt("");
}

}  // namespace

DialogValues NamedViewValues(const Project& project, int row) {
  DialogValues values;
  values.emplace_back("SatirSayisi", std::to_string(project.NamedViewTable.Count()));
  values.emplace_back("Satir", std::to_string(row));
  for (int k = 1; k <= project.NamedViewTable.Count(); ++k) {
    values.emplace_back("Isim" + std::to_string(k),
                        DecodeNamedView(project.NamedViewTable.Load(k)).name);
  }
  values.emplace_back("Islem", "");
  return values;
}

void RunNamedViews(Session& session) {
  const Project& project = session.project;
  // Row 0 stands for an empty table.
  int row = project.NamedViewTable.Count() > 0 ? 1 : 0;
  for (;;) {
    DialogValues values = NamedViewValues(project, row);
    if (session.port.RunDialog(kNamedViewsDialog, values) == DialogButton::Cancel) return;
    // The count is read before the action, so clamping and the empty check use the table as the
    // dialog showed it.
    const int count = project.NamedViewTable.Count();
    if (const std::string* text = DialogValue(values, "Satir")) {
      if (const std::optional<std::int32_t> chosen = ParseInteger(*text)) {
        // The lower bound drops to 0 when there are no views, so the clamp range stays valid.
        row = std::clamp<int>(*chosen, count > 0 ? 1 : 0, count);
      }
    }
    const std::string* text = DialogValue(values, "Islem");
    const std::string action = text ? *text : std::string();
    if (action == "Ekle") {
      Add(session, row);
    } else if (action == "Kaldir" || action == "Degistir") {
      // Remove and replace do nothing on an empty table; the dialog simply reopens.
      if (count == 0) continue;
      if (action == "Kaldir") {
        Remove(session, row);
      } else {
        Replace(session, row);
      }
    } else if (action.empty() || action == "Goster") {
      if (count > 0) Show(session, row);
      return;
    } else {
      session.port.Message(action + std::string(kUnknownAction));
    }
  }
}

void RegisterNamedViewsCommand(CommandTable& table) {
  // EndCommand runs once the dialog has finished, however it ended.
  table.Register(kNamedViewsCommand, "İsimli Görüntü", [](Session& session) {
    RunNamedViews(session);
    EndCommand(session);
  });
}

}  // namespace varn
