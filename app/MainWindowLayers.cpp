// The main window's layer dialogs: the layer dialog and the layer change
// dialog as the port runs them for commands and scripts, the "&Tabaka" item
// and the layer list window.

#include "app/MainWindow.h"
#include "app/WindowList.h"
#include "app/WindowPlacement.h"
#include "commands/LayerChange.h"
#include "commands/LayerDialog.h"
#include "dialogs/ColourDialog.h"
#include "dialogs/LineTypePanel.h"
#include "dialogs/TDlgTabDeg.h"
#include "dialogs/TGlTabkDF.h"
#include "model/LayerTableEdit.h"

namespace varn {
namespace {

// Keeps a missing answer missing, so a cancelled port input reaches the dialog as a cancel and not
// as an empty string.
std::optional<QString> ToQ(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return QString::fromStdString(*text);
}

}  // namespace

void TVarnMDIFrm::RegisterLayerDialogs() {
  // Runs the layer dialog on a LayerTableEdit of the open project. The incoming values pick the
  // starting row, and the edited table and chosen row go back out through `values`.
  port_.RegisterDialog(std::string(kLayerDialog), [this](DialogValues& values) {
    LayerTableEdit edit(session_.project);
    // The first layer is the default; ApplyLayerDialogValues may change it from the values.
    int row = 1;
    ApplyLayerDialogValues(values, edit, row);
    const auto message = [this](const QString& text) { port_.Message(text.toStdString()); };
    TGlTabkDF::Services services{
        .message = message,
        .inputText = [this](const QString& label, const QString& prefill,
                            const QString& title) -> std::optional<QString> {
          // These services only translate between Qt strings and the port's std::string calls.
          return ToQ(port_.InputText(label.toStdString(), prefill.toStdString(),
                                     title.toStdString()));
        },
        .openFile = [this](const QString& title, const QString& filter,
                           const QString& folder) -> std::optional<QString> {
          return ToQ(
              port_.OpenFile(title.toStdString(), filter.toStdString(), folder.toStdString()));
        },
        .saveFile = [this](const QString& title, const QString& filter,
                           const QString& folder) -> std::optional<QString> {
          return ToQ(
              port_.SaveFile(title.toStdString(), filter.toStdString(), folder.toStdString()));
        },
        .chooseColour = [this](int colour) {
          Project& project = session_.project;
          // A copy of the custom colours taken before the dialog. The project is marked changed
          // only when the colour dialog actually altered that list.
          const std::vector<std::string> before = project.CustomColours;
          const std::optional<int> chosen = ChooseColour(this, colour, project.CustomColours);
          if (project.CustomColours != before) project.ProjectChanged = true;
          return chosen;
        },
        .chooseLineType = [this, message](int layer, int type, int colour) -> std::optional<int> {
          LineTypePanel panel(resources_.lineTypes, layer, type, colour, message, this);
          panel.exec();
          return panel.Chosen();
        },
    };
    // The dialog starts in the project directory.
    const std::filesystem::path folder =
        session_.project.Parameters.Text(ProjectParameters::kProjectDirectory);
    TGlTabkDF dialog(edit, row, resources_.lineTypes, folder, std::move(services), this);
    const int result = dialog.exec();
    // The folder is written back before the result is checked, so a folder changed in the dialog
    // is kept even when the dialog is cancelled.
    if (dialog.Folder() != folder) session_.project.Parameters.SetProjectFolder(dialog.Folder());
    if (result == QDialog::Rejected) return DialogButton::Cancel;
    // On Ok or Draw the caller's values are replaced with the edited table and the row left
    // selected.
    values = LayerDialogValues(edit, dialog.CurrentRow());
    return result == TGlTabkDF::kDrawResult ? DialogButton::Draw : DialogButton::Ok;
  });
  // The layer count given to the dialog is read once, when the dialog opens.
  port_.RegisterDialog(std::string(kLayerChangeDialog), [this](DialogValues& values) {
    TDlgTabDeg::Services services{
        .message = [this](const QString& text) { port_.Message(text.toStdString()); },
        .chooseLayer = [this] { return RunLayerDialog(session_); },
        .layerCount = session_.project.LayerTable.Count(),
    };
    TDlgTabDeg dialog(values, std::move(services), this);
    const int result = dialog.exec();
    // The values are copied back even on cancel; only the returned button tells the caller whether
    // to use them.
    values = dialog.Values();
    return result == QDialog::Accepted ? DialogButton::Ok : DialogButton::Cancel;
  });
}

void TVarnMDIFrm::ShowLayerDialog() {
  if (!session_.project.ProjectOpen) return;
  RunLayerDialog(session_);
  // Captions and the layer list are refreshed whatever the dialog answered.
  LayersChanged();
}

void TVarnMDIFrm::LayersChanged() {
  windows_->RebuildCaptions();
  if (layerList_) layerList_->Refresh();
}

void TVarnMDIFrm::ShowLayerList() {
  if (!session_.project.ProjectOpen) return;
  // The QPointer turns null once the window has been deleted, so a closed list is built anew on
  // the next call.
  if (!layerList_) {
    TDlgAt::Services services{
        .redrawActive = [this] { windows_->RedrawActive(); },
        .layerDialog = [this] { ShowLayerDialog(); },
        .layersChanged =
            [this] {
              // A change made in the list can touch any window, so every caption is rebuilt and
              // every window redraws.
              windows_->RebuildCaptions();
              windows_->RedrawAll();
            },
        .iniPath = ProjectIniPath(session_.projectPath),
    };
    layerList_ = new TDlgAt(session_, resources_.lineTypes, std::move(services), this);
  }
  // Refreshed before showing, so a window that is shown again lists the current layers.
  layerList_->Refresh();
  layerList_->show();
  layerList_->raise();
}

void TVarnMDIFrm::CloseLayerList() {
  if (layerList_) layerList_->close();
}

}  // namespace varn
