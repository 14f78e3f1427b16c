// The life of the open project in the main window: open, save, save as,
// the auto-save question and closing.
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>

#include "app/BusyCursor.h"
#include "app/ConfigDirectory.h"
#include "app/LeaveQuestions.h"
#include "app/MainWindow.h"
#include "app/OverviewWindow.h"
#include "app/WindowList.h"
#include "base/FindFile.h"
#include "base/Paths.h"
#include "commands/ProjectSession.h"
#include "graphics/LoadDrawResources.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

// The filter is written as a label and a pattern separated by "|".
constexpr std::string_view kSaveAsFilter = "Proje 5.0|*.KPD5";

// The file beside `path` with that extension, in whatever case it exists.
std::optional<fs::path> Sibling(const fs::path& path, const std::string& extension) {
  return FindExistingFile(WithExtension(path, extension));
}

void DeleteIfExists(const fs::path& path) {
  std::error_code ignored;
  // A missing file is not an error, and a failed removal is ignored.
  if (const auto found = FindExistingFile(path)) fs::remove(*found, ignored);
}

}  // namespace

// Returns the .kpd5 path to open, or nullopt after reporting the first missing file; a project
// needs both its .ucg and its .kpd5.
std::optional<fs::path> TVarnMDIFrm::ChooseProject(bool fromRecent, const fs::path& requested) {
  const auto missing = [this](const fs::path& path) {
    port_.Message(path.string() + std::string(CadMessage(Cad::kFileNotFound)));
    return std::nullopt;
  };
  if (fromRecent) {
    // A recent entry stands for a stem. The .ucg is checked first, so when both files are missing
    // only the triangle file is reported.
    if (!Sibling(requested, ".ucg")) return missing(WithExtension(requested, ".ucg"));
    const auto project = Sibling(requested, ".kpd5");
    if (!project) return missing(WithExtension(requested, ".kpd5"));
    return project;
  }
  std::error_code ec;
  // An existing non-.ucg file is opened as given, with no check of its extension.
  if (!requested.empty() && fs::is_regular_file(requested, ec)) {
    // A triangle file named on the command line stands for its project.
    if (UpperExtension(requested) != ".UCG") return requested;
    if (const auto project = Sibling(requested, ".kpd5")) return project;
    return missing(WithExtension(requested, ".kpd5"));
  }
  const std::optional<std::string> chosen = port_.OpenFile(
      TerrainMessage(Terrain::kOpenTitle), TerrainMessage(Terrain::kOpenFilter), settings_.SonDir);
  if (!chosen) return std::nullopt;
  const auto triangles = Sibling(*chosen, ".ucg");
  if (!triangles) return missing(WithExtension(*chosen, ".ucg"));
  // The .ucg path goes into the recent list before the .kpd5 check, so it is listed even when its
  // project file turns out to be missing.
  AddRecentFile(settings_.recentFiles, triangles->string());
  RebuildRecentMenu();
  const auto project = Sibling(*chosen, ".kpd5");
  if (!project) return missing(WithExtension(*chosen, ".kpd5"));
  return project;
}

void TVarnMDIFrm::CloseProjectWindows() {
  CloseLayerList();
  if (TGlTumForm* overview = windows_->Overview()) overview->CloseWithProject();
  if (window3d_) window3d_->close();
  windows_->CloseAll();
  SetProjectPartsEnabled(false);
}

void TVarnMDIFrm::OpenProcedure(std::optional<fs::path> requested, bool fromRecent) {
  // After the user agrees to leave, the old project is marked closed before its windows go.
  if (session_.project.ProjectOpen) {
    if (AskBeforeLeaving(session_, LeaveReason::Open) == LeaveAnswer::Stay) return;
    session_.project.ProjectOpen = false;
    CloseProjectWindows();
  }
  // No request becomes an empty path, which fails the file test and so leads to the open dialog.
  const std::optional<fs::path> path = ChooseProject(fromRecent, requested.value_or(fs::path()));
  if (!path) return;
  // The folder is remembered before opening, so it is kept even when the open fails.
  settings_.SonDir = path->parent_path().string();
  {
    const BusyCursor busy;
    if (!OpenProject(session_, *path)) {
      SetProjectPartsEnabled(false);
      return;
    }
  }
  // The project names its own fonts and libraries.
  resources_ = DrawResources{};
  LoadDrawResources(resources_, session_.project, DataDirectory(), port_);
  session_.viewHistory = {};
  // When the overview setting is on, the overview opens before the first graphics window.
  if (settings_.TumGorunum) OpenOverview();
  windows_->NewWindow();
  SetProjectPartsEnabled(true);
  SyncSwitches();
}

void TVarnMDIFrm::ToggleOverview() {
  // Reads the switch after it has toggled, so the setting follows the new checked state.
  settings_.TumGorunum = actionItems_.at(UiAction::Overview)->isChecked();
  if (!settings_.TumGorunum) {
    if (TGlTumForm* overview = windows_->Overview()) overview->CloseWithProject();
    return;
  }
  OpenOverview();
}

void TVarnMDIFrm::OpenOverview() {
  if (windows_->Overview()) return;
  auto* overview = new TGlTumForm(*windows_, this);
  // Closing the overview by hand turns the setting off, so the next project opens without it.
  connect(overview, &TGlTumForm::closedByUser, this, [this] {
    settings_.TumGorunum = false;
    actionItems_.at(UiAction::Overview)->setChecked(false);
  });
  windows_->SetOverview(overview);
  overview->show();
}

void TVarnMDIFrm::SaveProcedure() {
  if (!session_.project.ProjectOpen) return;
  if (!port_.ConfirmDialog(CadMessage(Cad::kSaveQuestion))) return;
  const BusyCursor busy;
  SaveSessionProject(session_);
}

void TVarnMDIFrm::SaveAsProcedure() {
  if (!session_.project.ProjectOpen) return;
  const std::optional<std::string> chosen =
      port_.SaveFile(CadMessage(Cad::kSaveAsTitle), kSaveAsFilter, settings_.SonDir);
  if (!chosen) return;
  fs::path target = *chosen;
  // The extension is compared in upper case: "a.kpd5" is kept, "a" becomes "a.kpd5" and "a.txt"
  // becomes "a.txt.kpd5".
  if (UpperExtension(target) != ".KPD5") target += ".kpd5";
  std::error_code ec;
  if (fs::exists(target, ec) &&
      !port_.ConfirmDialog(target.string() + std::string(CadMessage(Cad::kOverwriteQuestion)))) {
    return;
  }
  const fs::path previous = session_.projectPath;
  // The folder is remembered even when the save then fails.
  settings_.SonDir = target.parent_path().string();
  session_.projectPath = target;
  const BusyCursor busy;
  // A failed save keeps the project under the name it was last saved as.
  if (!SaveSessionProject(session_)) session_.projectPath = previous;
  windows_->RebuildCaptions();
}

void TVarnMDIFrm::AutoSaveTick() {
  const int period = session_.project.Parameters.raw.Get(ProjectParameters::kAutoSaveMinutes);
  // The clock is ticked even while no project is open. The project and the question are checked
  // only when the clock reports that a save is due.
  if (!autoSave_.Tick(period)) return;
  // Nothing to save while no project is open.
  if (!session_.project.ProjectOpen) return;
  if (!port_.ConfirmDialog(CadMessage(Cad::kAutoSaveQuestion))) return;
  const BusyCursor busy;
  SaveSessionProject(session_);
}

void TVarnMDIFrm::RebuildRecentMenu() {
  recentMenu_->clear();
  for (const std::string& entry : settings_.recentFiles) {
    QAction* action = recentMenu_->addAction(QString::fromStdString(entry));
    // The entry is copied into the lambda. WhenIdle defers the open until any running command has
    // been abandoned.
    connect(action, &QAction::triggered, this,
            [this, entry] { WhenIdle([this, entry] { OpenProcedure(fs::path(entry), true); }); });
  }
  recentMenu_->setEnabled(!settings_.recentFiles.empty());
}

void TVarnMDIFrm::FinishProjectFiles() {
  if (!session_.project.ProjectOpen) return;
  const fs::path path = session_.projectPath;
  try {
    // The .uxyz file is written when it is missing or the triangles changed. A failure is only
    // shown, and closing goes on.
    if (!Sibling(path, ".uxyz") || session_.tin.TinChanged) session_.tin.WriteUxyz(path);
  } catch (const std::exception& error) {
    port_.Message(error.what());
  }
  DeleteIfExists(WithExtension(path, ".~el"));
  DeleteIfExists(WithExtension(path, ".~el3"));
}

bool TVarnMDIFrm::CloseSequence() {
  // Settings are written even when the user then chooses to stay.
  WriteSettings();
  if (session_.project.ProjectOpen) {
    // These files are deleted before the question, so they are gone even if the user stays.
    DeleteIfExists(WithExtension(session_.projectPath, ".MET"));
    DeleteIfExists(WithExtension(session_.projectPath, ".ME2"));
  }
  const LeaveAnswer answer = AskBeforeLeaving(session_, LeaveReason::Close);
  if (answer == LeaveAnswer::Stay) return false;
  // Discarding new points ends the close at once, without finishing the project files or writing
  // the registry.
  if (answer == LeaveAnswer::DiscardedNewPoints) return true;
  // After a save the .uxyz is always rewritten by FinishProjectFiles.
  if (answer == LeaveAnswer::Saved) session_.tin.TinChanged = true;
  FinishProjectFiles();
  WriteRegistry();
  return true;
}

void TVarnMDIFrm::closeEvent(QCloseEvent* event) {
  if (session_.command.RunningCommand != 0) {
    // A command still runs on the stack below: end it, then close.
    event->ignore();
    // close() runs again from the event loop once the command has ended, and this time it reaches
    // the close sequence.
    WhenIdle([this] { close(); });
    return;
  }
  // Once the sequence has succeeded, `closing_` stops a repeated close event from asking the
  // questions again.
  if (!closing_ && !CloseSequence()) {
    event->ignore();
    return;
  }
  closing_ = true;
  CloseLayerList();
  if (TGlTumForm* overview = windows_->Overview()) overview->CloseWithProject();
  windows_->CloseAll();
  // The triangles and the port are closed only after every window has gone.
  session_.tin.Close();
  port_.Close();
  event->accept();
}

}  // namespace varn
