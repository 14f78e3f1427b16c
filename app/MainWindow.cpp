/*
 * Builds the main MDI window and routes each menu item, side-bar picture and status switch to a
 * command, a view operation or a UI action. The constructor creates the status panels, side bar,
 * key bar and WindowList, then connects the interaction port's status hooks, window hooks and
 * dialogs to them, builds the menus and switches from the menu table, reads the settings and
 * starts the timers. Commands start from a zero-delay single-shot timer so that they run from the
 * event loop. Actions that must not break into a running command go through WhenIdle, which ends
 * that command first and runs the action after the dispatcher returns.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "app/AppIcon.h"
#include "app/GraphicsWindow.h"
#include "app/InterchangeItems.h"
#include "app/MenuTable.h"
#include "app/SideBar.h"
#include "app/WindowArrangement.h"
#include "app/StatusPanels.h"
#include "app/WindowList.h"
#include "base/Paths.h"
#include "commands/ContourCommands.h"
#include "commands/CursorInput.h"
#include "commands/Dispatcher.h"
#include "commands/NamedViews.h"
#include "commands/ParametersDialog.h"
#include "commands/ReferenceDialog.h"
#include "contours/ContourEntries.h"
#include "dialogs/TDlgIsimliGoruntu.h"
#include "dialogs/TDlgLimits.h"
#include "dialogs/TDlgPassGir.h"
#include "dialogs/TDlgReferans.h"
#include "dialogs/TVarnParDlgfrm.h"
#include "dialogs/TdlgCit.h"
#include "dialogs/TfrmSembol.h"
#include "fonts/FontListing.h"
#include "messages/FileProblem.h"

namespace varn {
namespace {

// One minute between AutoSaveTick calls.
constexpr int kAutoSaveMillis = 60000;
// The family's filter reads "(*.fnt)" as its pattern, which matches no file.
constexpr std::string_view kFontFilter = "Velka Font (*.fnt)|*.fnt";

}  // namespace

// The order of the steps below matters: status_ must exist before the hooks that use it run,
// windows_ before WirePort takes a reference to it, BuildMenus before BuildSwitches and
// SyncSwitches (which read actionItems_), and SetProjectPartsEnabled last, once projectActions_ is
// filled.
TVarnMDIFrm::TVarnMDIFrm(std::optional<std::filesystem::path> projectArgument)
    : area_(new QMdiArea(this)), projectArgument_(std::move(projectArgument)) {
  setObjectName("TVarnMDIFrm");
  setWindowTitle("Varn 2006");
  setWindowIcon(AppIcon());
  area_->setBackground(QColor(128, 128, 128));
  setCentralWidget(area_);
  status_ = std::make_unique<StatusPanels>(*statusBar());
  // The first callback runs a picture's target; the second tells the side bar whether that target
  // is handled yet.
  sideBar_ = new SideBar(
      [this](int picture) { Trigger(SideBarTarget(picture, session_.commands)); },
      [this](int picture) {
        return TargetHandled(SideBarTarget(picture, session_.commands), session_.commands);
      },
      this);
  addDockWidget(Qt::LeftDockWidgetArea, sideBar_);
  connect(sideBar_, &SideBar::settingsRequested, this, &TVarnMDIFrm::ShowSideBarSettings);
  connect(sideBar_, &SideBar::customiseRequested, this, &TVarnMDIFrm::CustomiseSideBar);
  keyBar_ = addToolBar(kKeyBarCaption);
  keyBar_->setObjectName("TusMenu");
  // The key bar starts with no items.
  SetKeyBar({});
  // These hooks let the window list reach back into the port, the command selection, the status
  // bar and the switch bar.
  WindowList::Hooks hooks;
  hooks.waiting = [this] { return port_.Waiting(); };
  hooks.deliver = [this](const InputEvent& event) { port_.Deliver(event); };
  hooks.selectCommand = [this](int number) { SelectCommandNumber(number); };
  hooks.showCoordinates = [this](const QString& text) { status_->SetFreeText(text); };
  hooks.flagsChanged = [this] { SyncSwitches(); };
  hooks.rightButtonMenu = [this] { return rightButtonMenu_; };
  hooks.shownPrompt = [this] { return status_->Prompt(); };
  windows_ = std::make_unique<WindowList>(session_, resources_, *area_, std::move(hooks));
  WirePort();
  MakeSymbolDialog();
  BuildMenus();
  BuildSwitches();
  ReadSettings();
  ReadRegistry();
  // Everything that needs a project stays disabled until one is opened.
  SetProjectPartsEnabled(false);
  autoSaveTimer_.setInterval(kAutoSaveMillis);
  connect(&autoSaveTimer_, &QTimer::timeout, this, &TVarnMDIFrm::AutoSaveTick);
  autoSaveTimer_.start();
  // Single-shot: each start runs StartCommand once with the number held in chosenCommand_.
  commandTimer_.setSingleShot(true);
  connect(&commandTimer_, &QTimer::timeout, this, [this] { StartCommand(chosenCommand_); });
}

TVarnMDIFrm::~TVarnMDIFrm() {
  port_.Close();
}

// On failure the font file's path is reported as a file problem and false is returned.
bool TVarnMDIFrm::LoadDefaultFont() {
  const std::filesystem::path path = DataDirectory() / "velka.fnt";
  if (resources_.fonts.LoadFont(path)) return true;
  port_.Message(FileProblemText(path));
  return false;
}

void TVarnMDIFrm::WirePort() {
  port_.SetStatusHooks({
      .prompt = [this](const QString& text) { status_->SetPrompt(text); },
      .progress = [this](const QString& caption,
                         int percent) { status_->ShowProgress(caption, percent); },
      .hideProgress = [this] { status_->HideProgress(); },
  });
  // The lambdas capture the WindowList object itself; they stay valid only while windows_ keeps
  // owning that same object.
  WindowList& list = *windows_;
  port_.SetWindowHooks({
      .activeView = [&list] { return list.ActiveView(); },
      .showView = [&list](const ViewRecord& view) { list.ShowView(view); },
      .redraw = [&list](RedrawScope scope) { list.Redraw(scope); },
      .rebuildCaptions = [&list] { list.RebuildCaptions(); },
      .redrawArea = [&list](const ChangedArea& changed) { list.RedrawArea(changed); },
      .drawTerrainOverlay = [&list] { list.DrawTerrainOverlay(); },
      .draw3dOverlay = {},
      .setWindowsCursor = [&list](int cursor) { list.SetWindowsCursor(cursor); },
      .setActiveWindowCursor = [&list](int cursor) { list.SetActiveWindowCursor(cursor); },
      .clearPendingPoint = [&list] { list.ClearPendingPoint(); },
      .drawXorPolyline = [&list](std::span<const WorldPoint> points,
                                 const XorPen& pen) { list.DrawXorPolyline(points, pen); },
      .showRubberBand = [&list](std::span<const WorldPoint> points,
                                BandPen pen) { list.ShowRubberBand(points, pen); },
      .show3dWindow = [this] { Show3dWindow(); },
  });
  // The italic and centred text switches travel in `values` as "1" or "0": they are set before
  // LoadValues, and copied back to the session's text defaults only when the dialog is not
  // rejected.
  port_.RegisterDialog("TVarnParDlgfrm", [this](DialogValues& values) {
    TGlParDlgfrm::Services services{.loadFont = [this] { return AddFontFileItem(); },
                                    .chooseLogo = {}};
    TVarnParDlgfrm dialog(
        session_, [this](const QString& text) { port_.Message(text.toStdString()); }, this,
        std::move(services));
    dialog.Load(ShowContourEntries(session_.contours));
    TextDefaults& text = session_.textDefaults;
    SetDialogValue(values, "chkItalik", text.italic ? "1" : "0");
    SetDialogValue(values, "chkMerkezi", text.centred ? "1" : "0");
    dialog.LoadValues(values);
    const int result = dialog.exec();
    dialog.SaveValues(values);
    if (result == QDialog::Rejected) return DialogButton::Cancel;
    text.italic = *DialogValue(values, "chkItalik") == "1";
    text.centred = *DialogValue(values, "chkMerkezi") == "1";
    // The switch bar follows the block once the caller has stored it.
    QMetaObject::invokeMethod(this, [this] { SyncSwitches(); }, Qt::QueuedConnection);
    // The dialog's own draw result is reported as DialogButton::Draw; any other accepted result is
    // Ok.
    return result == TVarnParDlgfrm::kDrawResult ? DialogButton::Draw : DialogButton::Ok;
  });
  port_.RegisterDialog(std::string(kReferenceDialog), [this](DialogValues& values) {
    TDlgReferans dialog(values, this);
    const int result = dialog.exec();
    values = dialog.Values();
    return result == QDialog::Accepted ? DialogButton::Ok : DialogButton::Cancel;
  });
  port_.RegisterDialog(std::string(kNamedViewsDialog), [this](DialogValues& values) {
    TDlgIsimliGoruntu dialog(values, this);
    const int result = dialog.exec();
    values = dialog.Values();
    return result == QDialog::Accepted ? DialogButton::Ok : DialogButton::Cancel;
  });
  // The base parameters dialog edits the block of a reference project; the
  // open project's own block goes through the terrain dialog above.
  port_.RegisterDialog(std::string(kParametersDialog), [this](DialogValues& values) {
    TGlParDlgfrm dialog(true, {}, {}, this);
    dialog.LoadValues(values);
    const int result = dialog.exec();
    dialog.SaveValues(values);
    if (result == QDialog::Rejected) return DialogButton::Cancel;
    return result == TGlParDlgfrm::kDrawResult ? DialogButton::Draw : DialogButton::Ok;
  });
  RegisterLayerDialogs();
  RegisterForms();
  // The typed password replaces the first value; a cancel, or a call with no values to fill,
  // answers Cancel and changes nothing.
  port_.RegisterDialog("TDlgPassGir", [](DialogValues& values) {
    const std::optional<QString> typed = AskProjectPassword();
    if (!typed || values.empty()) return DialogButton::Cancel;
    values[0].second = typed->toStdString();
    return DialogButton::Ok;
  });
}

// "Font Yükle": a font file from the data directory joins the project's
// font list under its file name; a file that is no font is named.
std::optional<QString> TVarnMDIFrm::AddFontFileItem() {
  const std::optional<std::string> chosen =
      port_.OpenFile("Font Yükle", kFontFilter, DataDirectory().string());
  if (!chosen) return std::nullopt;
  Project& project = session_.project;
  // The font is listed under its file name without folder or extension: ".../ab.fnt" gives "ab".
  const std::string name = std::filesystem::path(*chosen).stem().string();
  const auto listed = [&](std::string_view n) {
    return std::ranges::any_of(project.FontTable, [&](const FontEntry& f) { return f.name == n; });
  };
  // A name already in the project's font table is returned at once, without loading the file again
  // or marking the project changed.
  if (listed(name)) return QString::fromStdString(name);
  const std::optional<FontListEntry> added = AddFontFile(resources_.fonts, *chosen, listed);
  if (!added) {
    port_.Message(FileProblemText(*chosen));
    return std::nullopt;
  }
  // Only a newly added font changes the project, so ProjectChanged is set here and not on the
  // early return.
  project.FontTable.push_back(FontEntry{added->number, added->name});
  project.ProjectChanged = true;
  return QString::fromStdString(added->name);
}

QAction* TVarnMDIFrm::AddItem(QMenu& menu, const MenuItem& item) {
  // Entries with no target become separators and return no action.
  if (item.target.kind == UiTarget::Kind::Nothing) {
    menu.addSeparator();
    return nullptr;
  }
  QAction* action = menu.addAction(ItemCaption(item, session_.commands));
  action->setCheckable(item.checkable);
  if (item.shortcut) action->setShortcut(QKeySequence(item.shortcut));
  const UiTarget target = item.target;
  connect(action, &QAction::triggered, this, [this, target] { Trigger(target); });
  if (target.kind == UiTarget::Kind::Action) {
    action->setProperty("uiAction", static_cast<int>(target.action));
  } else {
    action->setProperty("command", target.number);
  }
  // What is not built yet stays visible but cannot be chosen.
  if (!TargetHandled(target, session_.commands)) {
    action->setEnabled(false);
  } else if (item.needsProject) {
    projectActions_.push_back(action);
  }
  // emplace keeps the first action for a UiAction, so if the same action appears in two menus,
  // actionItems_ and the check marks follow the first.
  if (target.kind == UiTarget::Kind::Action) actionItems_.emplace(target.action, action);
  return action;
}

void TVarnMDIFrm::BuildMenus() {
  std::map<QString, QMenu*> menus;
  for (const Menu& menu : MainMenus()) {
    // A submenu's parent must come earlier in MainMenus, or at() throws; menus are found by
    // caption, so a later menu with the same caption takes over the name.
    QMenu* parent = menu.submenuOf ? menus.at(menu.submenuOf) : nullptr;
    QMenu* created = parent ? parent->addMenu(menu.caption) : menuBar()->addMenu(menu.caption);
    menus[menu.caption] = created;
    for (const MenuItem& item : menu.items) AddItem(*created, item);
    if (QString(menu.caption) == "&Proje") {
      recentMenu_ = created->addMenu("Son Açılanlar");
    }
    if (QString(menu.caption) == "P&encere") ListWindowsIn(*created, *area_);
  }
  CloseActiveWindowOnCtrlF4(*this, *area_);
  // Both check marks start on, and at() throws if the menu table lacks either action.
  actionItems_.at(UiAction::SideBarToggle)->setChecked(true);
  actionItems_.at(UiAction::RightButtonMenu)->setChecked(true);
}

void TVarnMDIFrm::BuildSwitches() {
  const struct {
    char letter;
    const char* tip;
  } switches[] = {{'N', "Nokta No"}, {'P', "Poligon Noktaları"}, {'H', "Hatlar"},
                  {'Y', "Yazılar"},  {'S', "Semboller"},         {'+', "Büyük Artı İmleç"},
                  {'U', "Üçgenler"}};
  for (const auto& s : switches) {
    // The switches sit in the status bar, one checkable letter each, and are keyed by that letter
    // in switches_.
    QAction* action = status_->Switches().addAction(QString(QChar(s.letter)));
    action->setToolTip(s.tip);
    action->setCheckable(true);
    switches_[s.letter] = action;
    connect(action, &QAction::triggered, this, [this, letter = s.letter](bool on) {
      ProjectParameters& parameters = session_.project.Parameters;
      switch (letter) {
        case 'N':
          parameters.SetFlag(ProjectParameters::kDrawPointNumbers, on);
          break;
        case 'P':
          parameters.SetFlag(ProjectParameters::kDrawTraversePoints, on);
          break;
        case 'H':
          parameters.SetFlag(ProjectParameters::kDrawLines, on);
          break;
        case 'Y':
          parameters.SetFlag(ProjectParameters::kDrawTexts, on);
          break;
        case 'S':
          parameters.SetFlag(ProjectParameters::kDrawSymbols, on);
          break;
        case '+':
          parameters.SetFlag(ProjectParameters::kBigCrossHair, on);
          break;
        // 'U' is the only letter left for the default: it toggles the TIN display's triangles
        // rather than a project flag.
        default:
          session_.tinDisplay.UcgenAcKapa = on;
          break;
      }
      // The cross-hair and triangle switches ask for ALLREDRAW; the rest ask only for REDRAW.
      RedrawFromSwitch(letter == '+' || letter == 'U');
    });
  }
}

void TVarnMDIFrm::RedrawFromSwitch(bool all) {
  WriteEdCommand(session_, all ? "ALLREDRAW" : "REDRAW");
}

// Sets every switch and the control-lines item from the session, so check marks that were toggled
// without effect, or changed by a dialog, match the real state.
void TVarnMDIFrm::SyncSwitches() {
  const ProjectParameters& parameters = session_.project.Parameters;
  switches_.at('N')->setChecked(parameters.Flag(ProjectParameters::kDrawPointNumbers));
  switches_.at('P')->setChecked(parameters.Flag(ProjectParameters::kDrawTraversePoints));
  switches_.at('H')->setChecked(parameters.Flag(ProjectParameters::kDrawLines));
  switches_.at('Y')->setChecked(parameters.Flag(ProjectParameters::kDrawTexts));
  switches_.at('S')->setChecked(parameters.Flag(ProjectParameters::kDrawSymbols));
  switches_.at('+')->setChecked(parameters.Flag(ProjectParameters::kBigCrossHair));
  switches_.at('U')->setChecked(session_.tinDisplay.UcgenAcKapa);
  actionItems_.at(UiAction::ControlLines)->setChecked(session_.contours.ControlLinesOn);
}

void TVarnMDIFrm::SetProjectPartsEnabled(bool enabled) {
  for (QAction* action : projectActions_) action->setEnabled(enabled);
  sideBar_->setEnabled(enabled);
  keyBar_->setEnabled(enabled);
  status_->Switches().setVisible(enabled);
}

// Looks through all child actions and returns the first whose text equals the caption exactly,
// including any '&' marks; nullptr when there is none.
QAction* TVarnMDIFrm::FindAction(const QString& caption) const {
  for (QAction* action : findChildren<QAction*>()) {
    if (action->text() == caption) return action;
  }
  return nullptr;
}

void TVarnMDIFrm::Trigger(const UiTarget& target) {
  switch (target.kind) {
    case UiTarget::Kind::Command:
      SelectCommandNumber(target.number);
      break;
    case UiTarget::Kind::ViewOperation:
      windows_->StartViewOperation(target.number);
      break;
    case UiTarget::Kind::Action:
      RunAction(target.action);
      break;
    case UiTarget::Kind::Nothing:
      break;
  }
}

void TVarnMDIFrm::SelectCommandNumber(int number) {
  // Without an open project every command choice is ignored.
  if (!session_.project.ProjectOpen) return;
  // While a command runs, the choice goes straight to StartCommand, which hands it to the waiting
  // command.
  if (session_.command.RunningCommand != 0) {
    StartCommand(number);
    return;
  }
  // The dispatcher runs from the event loop, never inside the signal of the
  // item that was clicked nor inside a drawing that polls for Esc (timers
  // wait for the end of such a loop).
  chosenCommand_ = number;
  commandTimer_.start(0);
}

void TVarnMDIFrm::StartCommand(int number) {
  // The command already running goes on, its prompt still showing.
  if (number == session_.command.RunningCommand) return;
  if (session_.command.RunningCommand != 0) {
    // The new number is selected and, if the running command is waiting for input, is delivered to
    // it as a command event.
    SelectCommand(session_, number);
    if (port_.Waiting()) {
      port_.Deliver(InputEvent{.kind = InputEvent::Kind::Command, .command = number});
    }
    return;
  }
  try {
    SelectCommand(session_, number);
  } catch (const InputClosed&) {
    // The program is closing; the command has been ended.
  }
  // Commands (Ctrl+G, "Tabaka &Değiştir", undo) change layers and the active layer.
  if (layerList_) layerList_->Refresh();
  // The idle action is moved out and cleared before it runs, so it runs only once even if it
  // starts a command itself.
  if (idleAction_) {
    const std::function<void()> action = std::move(idleAction_);
    idleAction_ = nullptr;
    action();
  }
}

// With no command running, the action runs at once. Otherwise it is stored, replacing any action
// stored earlier, and the running command is told to end with "son"; StartCommand runs the action
// after the dispatcher returns.
void TVarnMDIFrm::WhenIdle(std::function<void()> action) {
  if (session_.command.RunningCommand == 0) {
    action();
    return;
  }
  idleAction_ = std::move(action);
  WriteEdCommand(session_, "son");
  if (port_.Waiting()) port_.Deliver(InputEvent{.kind = InputEvent::Kind::Command});
}

void TVarnMDIFrm::ShowProjectLimits() {
  if (!session_.project.ProjectOpen) return;
  TDlgLimits dialog(session_, this);
  dialog.exec();
  // Every window the list returns gets the new project limits; empty slots are skipped.
  for (int i = 0; i < windows_->Count(); ++i) {
    if (TGlgraff* window = windows_->At(i)) window->TakeProjectLimits(session_.project.Limits);
  }
}

void TVarnMDIFrm::RunAction(UiAction action) {
  switch (action) {
    case UiAction::Open:
      WhenIdle([this] { OpenProcedure(std::nullopt); });
      break;
    case UiAction::Save:
      WhenIdle([this] { SaveProcedure(); });
      break;
    case UiAction::SaveAs:
      WhenIdle([this] { SaveAsProcedure(); });
      break;
    case UiAction::Exit:
      close();
      break;
    case UiAction::ProjectLimits:
      WhenIdle([this] { ShowProjectLimits(); });
      break;
    case UiAction::FenceSettings:
      WhenIdle([this] { TdlgCit::Run(session_, this); });
      break;
    case UiAction::ExportLandXml:
      WhenIdle([this] { ExportLandXmlItem(session_, settings_.SonDir); });
      break;
    case UiAction::ExportGisContours:
    case UiAction::ExportGisTin:
    case UiAction::ExportGisPoints: {
      // Each of the three export items maps to its GisContent; Points is the fallback.
      const GisContent what = action == UiAction::ExportGisContours ? GisContent::Contours
                              : action == UiAction::ExportGisTin    ? GisContent::Tin
                                                                    : GisContent::Points;
      WhenIdle([this, what] { ExportGisItem(session_, what, settings_.SonDir); });
      break;
    }
    case UiAction::ImportLandXml:
    case UiAction::ImportRaster:
    case UiAction::ImportCsv: {
      const ImportSource source = action == UiAction::ImportLandXml  ? ImportSource::LandXml
                                  : action == UiAction::ImportRaster ? ImportSource::Raster
                                                                     : ImportSource::Csv;
      WhenIdle([this, source] {
        // ImportItem returns a path only when the new project was written, and that project is
        // then opened.
        if (const auto made = ImportItem(port_, source, session_.projectPath, settings_.SonDir)) {
          OpenProcedure(*made);
        }
      });
      break;
    }
    case UiAction::NewWindow:
      windows_->NewWindow();
      break;
    case UiAction::TileHorizontal:
      TileHorizontally(*area_);
      break;
    case UiAction::TileVertical:
      area_->tileSubWindows();
      break;
    case UiAction::Cascade:
      Cascade(*area_);
      break;
    case UiAction::ArrangeIcons: {
      // Minimised windows are placed along the bottom of the area from left to right; for example,
      // three windows 160 pixels wide go to x 0, 160 and 320.
      int left = 0;
      for (QMdiSubWindow* window : area_->subWindowList()) {
        if (!window->isMinimized()) continue;
        window->move(left, area_->viewport()->height() - window->height());
        left += window->width();
      }
      break;
    }
    case UiAction::Parameters: {
      const std::optional<DialogButton> button =
          AskContourParameters(session_, kParameterPageCaptions[0]);
      SyncSwitches();
      if (button == DialogButton::Draw) windows_->RedrawActive();
      break;
    }
    case UiAction::Layers:
      ShowLayerDialog();
      break;
    case UiAction::PickBox:
      ToggleAperture(session_);
      break;
    case UiAction::NamedViews:
      SelectCommandNumber(kNamedViewsCommand);
      break;
    case UiAction::LayerList:
      ShowLayerList();
      break;
    case UiAction::SymbolLibrary:
      ShowSymbolDialog();
      break;
    case UiAction::CoordinateInfo:
      windows_->ShowCoordinateWindow();
      break;
    case UiAction::Redraw:
      windows_->RedrawActive();
      break;
    case UiAction::FullView:
      windows_->FullView();
      break;
    case UiAction::PreviousView:
      windows_->PreviousView();
      break;
    case UiAction::ControlLines:
      // Control lines change only while triangles are shown; otherwise the sync below only puts
      // the check mark back.
      if (session_.tinDisplay.UcgenAcKapa) {
        session_.contours.ControlLinesOn = !session_.contours.ControlLinesOn;
        WriteEdCommand(session_, "REDRAW");
        // An empty idle action ends a running command the same way the other WhenIdle actions do.
        WhenIdle([] {});
      }
      SyncSwitches();
      break;
    case UiAction::MenuReset:
      // The layouts are forgotten after the close sequence stored them, so
      // the next start shows the designed menus, also when closing was
      // cancelled.
      close();
      QSettings("Norvik", "Varn2006").remove("Menu");
      QSettings("Norvik", "Varn2006").remove("KenarMenu");
      break;
    case UiAction::SideBarToggle:
      // The side bar's visibility follows the check state of its menu item, which has already
      // changed when this runs.
      sideBar_->setVisible(actionItems_.at(UiAction::SideBarToggle)->isChecked());
      break;
    case UiAction::Overview:
      ToggleOverview();
      break;
    case UiAction::RightButtonMenu:
      rightButtonMenu_ = actionItems_.at(UiAction::RightButtonMenu)->isChecked();
      break;
    case UiAction::SideBarSettings:
      ShowSideBarSettings();
      break;
    case UiAction::SideBarCustomise:
      CustomiseSideBar();
      break;
    case UiAction::MenuCustomise:
      CustomiseKeyBar();
      break;
    // Actions without a case here are ignored.
    default:
      break;
  }
}

void TVarnMDIFrm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The project named on the command line is opened only on the first show, and only when one was
  // given.
  if (argumentUsed_ || !projectArgument_) return;
  argumentUsed_ = true;
  // Opened from the event loop once the window is up, so its questions and
  // messages have a window to stand on.
  QTimer::singleShot(0, this, [this] { OpenProcedure(projectArgument_); });
}

}  // namespace varn
