#pragma once
// The graphics windows of one session, slots 0 to 10, inside the MDI area the
// main window gives. Slot 0 opens with the project and closes with it; the
// others come from "&Yeni" and close on their own, the higher ones moving
// down a slot. The list also keeps what all windows share: the view the last
// view change asked for (DrawView), the active slot, and the coordinate
// window.
//
// How the main window and the GUI port wire it:
// - Hooks::waiting / deliver: GuiPort::Waiting and GuiPort::Deliver. While a
//   command waits, a window hands it picks, right clicks, moves and keys;
//   F3/F4 and the view items are delivered as Kind::Command, which the
//   dispatcher runs as transparent view operations.
// - Hooks::selectCommand: SelectCommand from a queued call (the popup menu
//   and the F3/F4 keys select commands with it while none runs).
// - Hooks::showCoordinates: the third panel of the status bar.
// - Hooks::flagsChanged: the switch tool bar follows the display flags.
// - GuiPort::WindowHooks: activeView -> ActiveView, redraw -> Redraw,
//   drawTerrainOverlay -> DrawTerrainOverlay, setWindowsCursor ->
//   SetWindowsCursor, setActiveWindowCursor -> SetActiveWindowCursor,
//   clearPendingPoint -> ClearPendingPoint, drawXorPolyline -> DrawXorPolyline,
//   rebuildCaptions -> RebuildCaptions; InteractionPort::ShowView -> ShowView.

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "model/ViewRecord.h"
#include "port/InteractionPort.h"

class QMdiArea;
class QString;
class QWidget;

namespace varn {

struct Session;
struct DrawResources;
struct InputEvent;
class TGlgraff;
class TGlTumForm;
class Tdlgposinfo;

class WindowList : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSlots = 11;

  struct Hooks {
    std::function<bool()> waiting;
    std::function<void(const InputEvent&)> deliver;
    std::function<void(int)> selectCommand;
    std::function<void(const QString&)> showCoordinates;
    std::function<void()> flagsChanged;
    // "Sağ Tuş Menü": a right click with nothing running opens the popup
    // menu; unset counts as on.
    std::function<bool()> rightButtonMenu;
    // The prompt on the status bar: a redraw while a command waits puts it
    // back when its own progress texts have covered it.
    std::function<QString()> shownPrompt;
  };

  WindowList(Session& session, DrawResources& resources, QMdiArea& area, Hooks hooks);
  ~WindowList() override;

  // Opens a window in the next free slot (slot 0 for a project just
  // opened); null when all eleven slots are taken.
  TGlgraff* NewWindow();
  // Every window, slots 0 up, saving their placement; the history starts
  // afresh for the next project.
  void CloseAll();

  int Count() const;
  TGlgraff* At(int slot) const;
  TGlgraff* Active() const;
  int ActiveWindowIndex() const { return active_; }
  // The active window's view, with the mouse position over it; a default
  // view when no window is open.
  ViewRecord ActiveView() const;
  // The view the last view change asked for; a resized window takes its
  // extents from it.
  const ViewRecord& DrawView() const { return drawView_; }

  // The active window shows `view` (extents, scale) and redraws fully.
  void ShowView(const ViewRecord& view);
  void Redraw(RedrawScope scope);
  void RedrawActive();
  void RedrawAll();
  // Every window redraws the part of its picture over `area`.
  void RedrawArea(const ChangedArea& changed);
  void DrawTerrainOverlay();
  // Captions show the active layer and GlobalZ; rebuilt after either changes.
  void RebuildCaptions();

  void SetWindowsCursor(int cursor);
  void SetActiveWindowCursor(int cursor);
  // Forgets a half-entered rubber band on every window.
  void ClearPendingPoint();
  void DrawXorPolyline(std::span<const WorldPoint> points, const XorPen& pen);
  // A command's rubber band over every window; none when `points` is empty.
  void ShowRubberBand(std::span<const WorldPoint> points, BandPen pen);
  struct RubberBand {
    std::vector<WorldPoint> points;
    BandPen pen = BandPen::Fence;
  };
  const RubberBand& CommandBand() const { return band_; }

  // The menu's view items, on the active window.
  void FullView();
  void PreviousView();
  // "Dinamik Büyüt" ... "S&ürekli Kaydır", "&Büyüt    F3", "&Kaydır   F4":
  // handed to the waiting command, or selected when none runs.
  void StartViewOperation(int number);

  // "Koordinat Bilgisi": the coordinate window, one instance.
  void ShowCoordinateWindow();
  // The open coordinate window, or null.
  Tdlgposinfo* CoordinateWindow() const;

  // The overview window while it is open: every full redraw of a window
  // moves its rectangle, and the first window feeds its magnifier.
  void SetOverview(TGlTumForm* overview);
  TGlTumForm* Overview() const;

  // Used by the windows.
  Session& session() const { return session_; }
  DrawResources& resources() const { return resources_; }
  const Hooks& hooks() const { return hooks_; }
  void Activated(TGlgraff& window);
  void Closed(TGlgraff& window);
  void SetDrawView(const ViewRecord& view) { drawView_ = view; }
  // A window is drawing: Esc and the right button then stop the drawing.
  bool Drawing() const { return drawing_ > 0; }
  void DrawingStarted() { ++drawing_; }
  void DrawingEnded() { --drawing_; }

 private:
  QString Caption(int slot) const;
  void Place(QWidget& frame, int slot) const;
  void ForEachWindow(const std::function<void(TGlgraff&)>& action) const;

  Session& session_;
  DrawResources& resources_;
  QMdiArea& area_;
  Hooks hooks_;
  std::array<QPointer<TGlgraff>, kSlots> windows_{};
  int count_ = 0;
  int active_ = 0;
  ViewRecord drawView_{};
  QPointer<Tdlgposinfo> coordinates_;
  QPointer<TGlTumForm> overview_;
  int drawing_ = 0;
  RubberBand band_;
  bool closingAll_ = false;
};

}  // namespace varn
