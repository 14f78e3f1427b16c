// The main window's modeless dialogs: "Bilgi" (TDlgInfo), whose buttons go to
// the running "Bilgi" command, and "Eleman Arama" (TDlgArama), which searches
// at once whether or not a command runs.

#include "app/MainWindow.h"
#include "commands/InfoPanel.h"
#include "commands/LayerDialog.h"
#include "dialogs/TDlgArama.h"
#include "dialogs/TDlgInfo.h"

namespace varn {

void TVarnMDIFrm::RegisterForms() {
  const auto message = [this](const QString& text) { port_.Message(text.toStdString()); };
  const auto layerName = [this](int layer) -> QString {
    const Project& project = session_.project;
    if (layer < 1 || layer > project.LayerTable.Count()) return {};
    return QString::fromStdString(project.LayerTable.Load(layer).name);
  };
  info_ = MakeTDlgInfo(
      {.pressed =
           [this](DialogButton button, const DialogValues& values) {
             port_.QueueFormPress(std::string(kInfoDialog), button, values);
           },
       .message = message,
       .chooseLayer = [this] { return RunLayerDialog(session_); },
       .layerName = layerName,
       .layerCount = [this] { return session_.project.LayerTable.Count(); },
       .chooseSymbol = [this](int current) { return PickSymbol(current); }},
      this);
  port_.RegisterForm(std::string(kInfoDialog),
                     {.show = [this](const FormView& view) { info_->ShowView(view); },
                      .hide = [this] { info_->hide(); }});

  search_ = MakeTDlgArama(
      {.pressed =
           [this](DialogButton button, const DialogValues& values) {
             if (button == DialogButton::Cancel) return;
             elementSearch_.Run(session_, values, button == DialogButton::Draw);
             search_->ShowView(elementSearch_.Form());
           },
       .message = message,
       .chooseLayer = {},
       .layerName = layerName,
       .layerCount = {},
       .chooseSymbol = {}},
      this);
  // The dialog keeps its state while the program runs: the commands only show it.
  port_.RegisterForm(std::string(kSearchDialog),
                     {.show = [this](const FormView&) { search_->ShowView(elementSearch_.Form()); },
                      .hide = [this] { search_->hide(); }});
}

}  // namespace varn
