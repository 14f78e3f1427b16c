#pragma once
// One graphics window (design caption "GRAFIK"): a plan view of the project
// in an MDI child. Its picture lives in an image as large as all screens, so
// resizing never needs a new one; paint events only show that image, and the
// picture is drawn again only when asked (view changes, "REDRAW", display
// toggles, a mouse move after a resize).
//
// Input goes three ways. While a command (or a view operation, which runs as
// one) waits, picks, right clicks, moves and keys are handed to it through
// the list's hooks. Dragging for continuous zoom and pan, the middle button,
// the wheel and the "*" keys change the view here at once. With nothing
// running, the keys of the window's table act and the right button opens the
// popup menu when "Sağ Tuş Menü" is on.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/ProjectLimits.h"
#include "graphics/OpenGlPass.h"
#include "model/ViewRecord.h"
#include "model/ChangedArea.h"
#include "port/InputEvent.h"
#include "port/InteractionPort.h"

namespace varn {

class Canvas;
class WindowList;
struct Session;

class TGlgraff : public QWidget {
  Q_OBJECT

 public:
  // Takes the view of the list's active window (the project limits before
  // any) and sizes the picture to all screens.
  TGlgraff(WindowList& list, int slot, QWidget* parent = nullptr);

  int Slot() const { return slot_; }
  void SetSlot(int slot) { slot_ = slot; }
  // The view with the client size and the last mouse position.
  const ViewRecord& View() const { return view_; }
  // The limits the project limits dialog applied; the window is not redrawn.
  void TakeProjectLimits(const ProjectLimits& limits) {
    ApplyProjectLimits(view_, ProjectLimitsBox(limits));
  }
  // Takes the extents and scale of `view` (the client size stays) and draws.
  void ShowView(const ViewRecord& view);
  // PaintBox1Paint: the complete picture.
  void FullRedraw();
  // The part of the picture that `changed` covers, as a full redraw would
  // draw it.
  void AreaRedraw(const ChangedArea& changed);
  void DrawTerrainOverlay();
  const QImage& Picture() const { return picture_; }
  void SetCursorNumber(int cursor);
  // Forgets the corner of a half-entered rubber band (erasing it).
  void ClearPendingPoint();
  // A command's figure in XOR on the picture (InteractionPort::DrawXorPolyline).
  void DrawXorPolyline(std::span<const WorldPoint> points, const XorPen& pen);

  int KeyStep() const { return keyStep_; }
  bool ZoomKeyMode() const { return zoomKeyMode_; }

  // Lets the list close slot 0 with the project; the user cannot.
  void AllowClose() { closeAllowed_ = true; }
  // Writes "GRFWinState", the place and "RefList" to the project's ".INI".
  void SavePlacement() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Session& session() const;
  double TextDisplayFactor() const;
  bool CommandWaiting() const;
  void Deliver(InputEvent::Kind kind, QPoint pixel, int key = 0);
  void MouseMovedTo(QPoint pixel);
  void UpdateCrossHair(QPoint pixel);
  // The figures that live only on the screen, each drawn in XOR onto the
  // picture: the cross-hair, the band of a view operation, the selection
  // band and the command's rubber band. Drawing them twice takes them away.
  void DrawOverlays();
  void DrawCrossHair(Canvas& canvas) const;
  void DrawOperationBand(Canvas& canvas) const;
  void DrawSelectionBand(Canvas& canvas) const;
  void DrawCommandBand(Canvas& canvas) const;
  // The selection band of an idle window, dragged with the left button.
  void DragSelectionBand(QPoint to);
  void SelectOnRelease(QPoint at);
  // Ctrl+C copies the selection; Esc in an idle window clears it.
  bool HandleSelectionKey(int key, Qt::KeyboardModifiers modifiers);
  // The selection as text on the clipboard, then emptied.
  void CopySelection();
  void ClearSelectionWhenIdle();
  bool BandOperation() const;
  void Drag(QPoint pixel, Qt::MouseButtons buttons);
  // Shows `view` when there is one: full or quick redraw, and the history
  // entry of the zooms that keep one.
  void ApplyView(const std::optional<ViewRecord>& view, bool keep, bool full);
  void QuickRedraw();
  // A full redraw from the event loop, once however often it is asked for,
  // and never inside a long loop (its timer waits for the loop's end).
  void QueueFullRedraw();
  void QueuedFullRedraw();
  // The client size into the view: the extents last asked for, fitted.
  void TakeClientSize();
  // The full or the quick picture, or with `area` only that part of it.
  void Draw(bool full, const ChangedArea* area = nullptr);
  void DrawMagnifier(const ChangedArea* area);
  void ReadChangedReferences();
  bool HandleZoomKeys(const QString& text);
  bool HandleModifiedKey(int key, Qt::KeyboardModifiers modifiers);
  bool HandlePlainKey(int key);
  void MoveCursorBy(int dx, int dy);
  // Ctrl+Z undoes one step of the journal, Ctrl+Shift+Z redoes one.
  void ToggleDisplayFlag(int letter);
  void AskGlobalZ();
  void AskActiveLayer();
  void SaveWithBackup();
  void ToggleOpenGlMode();
  void OpenPopupMenu(QPoint at);

  WindowList& list_;
  int slot_;
  ViewRecord view_{};
  // The extents the last view change asked for; a resize fits them again.
  ViewRecord requested_{};
  QImage picture_;
  int keyStep_ = 10;
  bool zoomKeyMode_ = false;
  bool firstPaintPending_ = true;
  bool redrawPending_ = false;
  // A resize came while the window was drawn.
  bool sizePending_ = false;
  QTimer redrawTimer_;
  // The reference projects' report, shown once the drawing is over.
  std::vector<std::string> report_;
  QTimer reportTimer_;
  // The right button went down with nothing running: only then may its
  // release open the popup menu (a press that ends an operation may not).
  bool rightPressIdle_ = false;
  bool drawingFinished_ = true;
  bool closeAllowed_ = false;
  // Ctrl+O: the TIN, lines and straight and polyline elements through OpenGL,
  // with the context and picture kept while the mode is on.
  std::unique_ptr<OpenGlTarget> openGl_;
  std::optional<QPoint> crossHair_;
  std::optional<QPoint> bandCorner_;
  std::optional<QPoint> bandEnd_;
  std::optional<QPoint> selectionBandEnd_;
  QPoint press_{-1, -1};
  WorldPoint pressWorld_{};
  int lastDragY_ = 0;
};

}  // namespace varn
