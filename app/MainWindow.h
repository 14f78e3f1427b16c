#pragma once
// The main window TVarnMDIFrm: menus, side bar, status bar with its prompt,
// switches and gauge, the MDI area of the graphics windows, and the life of
// the open project (open, save, save as, auto-save, close with its
// questions). It owns the session, the GUI port, the drawing resources and
// the window list.
//
// Commands are never run from inside a widget's signal: a menu or side-bar
// item queues the selection, and the dispatcher runs from the event loop.
// While a command runs, another selection is handed to it as a switch; a
// project action (open, close, ...) first abandons the command and runs
// once the dispatcher has returned.

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/AutoSaveClock.h"
#include "app/GuiPort.h"
#include "commands/ElementSearch.h"
#include "dialogs/ModelessForm.h"
#include "app/MainSettings.h"
#include "app/UiTarget.h"
#include "dialogs/TDlgAt.h"
#include "commands/Session.h"
#include "graphics/DrawResources.h"

class QMdiArea;
class QMenu;
class QToolBar;

namespace varn {

class SideBar;
class TfrmSembol;
class StatusPanels;
class WindowList;

class TVarnMDIFrm : public QMainWindow {
  Q_OBJECT

 public:
  // `projectArgument`: the command line's project, opened when the window
  // first becomes active.
  explicit TVarnMDIFrm(std::optional<std::filesystem::path> projectArgument = std::nullopt);
  ~TVarnMDIFrm() override;

  // Loads "velka.fnt" from the data directory; without it shows CAD 465
  // and returns false, and the program must end.
  bool LoadDefaultFont();

  Session& session() { return session_; }
  GuiPort& port() { return port_; }
  WindowList& windows() { return *windows_; }
  StatusPanels& status() { return *status_; }
  const MainSettings& settings() const { return settings_; }
  // The menu item, side-bar item or switch with this caption's action.
  QAction* FindAction(const QString& caption) const;

  // The open procedure: `requested` when it names an existing file, else the
  // open dialog. `fromRecent` checks both files of the entry's stem and does
  // not add the entry again.
  void OpenProcedure(std::optional<std::filesystem::path> requested, bool fromRecent = false);
  void SaveProcedure();
  void SaveAsProcedure();
  // One minute of the auto-save timer.
  void AutoSaveTick();
  // Runs a menu, side-bar or switch target.
  void Trigger(const UiTarget& target);
  void SelectCommandNumber(int number);
  // A symbol picked in the symbol dialog, `current` (0 = none) picked first;
  // the windows redraw when the library changed meanwhile.
  std::optional<int> PickSymbol(int current);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenus();
  void BuildSwitches();
  void WirePort();
  QAction* AddItem(QMenu& menu, const struct MenuItem& item);
  void RunAction(UiAction action);
  // "Proje Limitleri": the dialog, then every window takes the limits it applied.
  void ShowProjectLimits();
  // The layer dialogs as the port runs them by name.
  void RegisterLayerDialogs();
  // "Bilgi" and "Eleman Arama", as the port shows them.
  void RegisterForms();
  // "&Tabaka": the layer dialog, then captions and the layer list follow.
  void ShowLayerDialog();
  // "Font Yükle" of the parameters dialog: the name the font is listed under.
  std::optional<QString> AddFontFileItem();
  void LayersChanged();
  // "Tabaka Listesi": made on first use, shown again later; freed when closed.
  void ShowLayerList();
  void CloseLayerList();
  // "Sembol Tablosu": the symbol dialog; the windows redraw when the library changed.
  void MakeSymbolDialog();
  void ShowSymbolDialog();
  // Runs `action` now when no command runs, else abandons the command and
  // runs it when the dispatcher has returned.
  void WhenIdle(std::function<void()> action);
  void StartCommand(int number);
  void RedrawFromSwitch(bool all);
  // The button bar ("Tuş Menü"): picture-indexed items chosen by the user,
  // hidden while it holds none.
  void SetKeyBar(std::vector<int> pictures);
  // "Kenar Menü Ayarlar", "Kenar Menü Özelleştir", "Tuş Menü Özelleştir".
  void ShowSideBarSettings();
  void CustomiseSideBar();
  void CustomiseKeyBar();

  void ReadSettings();
  void WriteSettings();
  void ReadRegistry();
  void WriteRegistry();
  void RebuildRecentMenu();
  void SetProjectPartsEnabled(bool enabled);
  void SyncSwitches();
  void CloseProjectWindows();
  // "&Tüm Görünüm": the switch opens and closes the overview; closing it
  // by hand puts the switch up.
  void ToggleOverview();
  void OpenOverview();
  void Show3dWindow();
  bool CloseSequence();
  void FinishProjectFiles();
  std::optional<std::filesystem::path> ChooseProject(bool fromRecent,
                                                     const std::filesystem::path& requested);

  GuiPort port_;
  Session session_{port_};
  DrawResources resources_;
  MainSettings settings_;
  AutoSaveClock autoSave_;
  QTimer autoSaveTimer_;
  // Starts the command chosen while none ran.
  QTimer commandTimer_;
  int chosenCommand_ = 0;
  QMdiArea* area_;
  std::unique_ptr<StatusPanels> status_;
  SideBar* sideBar_ = nullptr;
  QToolBar* keyBar_ = nullptr;
  std::vector<int> keyBarPictures_;
  std::unique_ptr<WindowList> windows_;
  std::unique_ptr<ModelessForm> info_;
  std::unique_ptr<ModelessForm> search_;
  ElementSearch elementSearch_;
  QMenu* recentMenu_ = nullptr;
  std::vector<QAction*> projectActions_;
  std::map<UiAction, QAction*> actionItems_;
  std::map<char, QAction*> switches_;
  std::optional<std::filesystem::path> projectArgument_;
  std::function<void()> idleAction_;
  QPointer<TDlgAt> layerList_;
  std::unique_ptr<TfrmSembol> symbolDialog_;
  QPointer<QMdiSubWindow> window3d_;
  bool argumentUsed_ = false;
  bool closing_ = false;
  bool rightButtonMenu_ = true;
};

}  // namespace varn
