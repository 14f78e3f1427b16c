#pragma once
// The overview window TGlTumForm ("Tüm Görünüm"): the whole project at its
// limits in a small window that stays on top, with a white XOR rectangle
// around what the active graphics window shows. Its zoom tool ("Büyüt")
// and pan tool ("Kaydır") change the active window's view by clicks in the
// overview; "proje limitlerini bul" searches the limits again.
//
// It also hosts the magnifier ("Paralel Ekran"): an image of the first
// graphics window enlarged by a factor of 2 to 5, drawn by that window's
// full redraws, of which the overview shows the part around the mouse while
// "Paralel Ekran" is down, and which "Görüntüyü BMP olarak kaydet" saves.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/OverviewSettings.h"
#include "dialogs/TDlgTumPar.h"
#include "model/OverviewView.h"

class QAction;
class QToolButton;

namespace varn {

class WindowList;
class OverviewPicture;

class TGlTumForm : public QWidget {
  Q_OBJECT

 public:
  enum class Tool { None, ZoomFirstCorner, ZoomSecondCorner, Pan };

  // Placement and options from the settings files of the list's project.
  TGlTumForm(WindowList& list, QWidget* parent);
  ~TGlTumForm() override;

  // The picture again: the project at its limits with the view rectangle.
  void AllRedraw();
  // A graphics window's full redraw: the old rectangle goes, the one of
  // `view` comes.
  void ShowViewRectangle(const ViewRecord& view);
  // "Yeni çiz": the overview picture again, in place of the magnifier.
  void RedrawClick();

  // The magnifier image for a full picture of the first window: sized for
  // its client area and cleared to black, or null while the magnifier is off.
  QImage* MagnifierFor(QSize client);
  // The magnifier image for drawing part of that picture again: null while
  // the magnifier is off or does not yet hold a full picture of a window of
  // this size.
  QImage* PicturedMagnifier(QSize client);
  int MagnifierFactor() const { return values_.factor; }
  // A mouse move over the first graphics window, in its pixels.
  void MagnifierAt(QPoint pixel);
  // Saves the magnifier image as BMP to `path`; false after the message.
  bool SaveMagnifier(const std::filesystem::path& path);

  // "Ayarlar" as the dialog closed with OK: stores and applies the values.
  void ApplyParameters(const TumParValues& values);
  const TumParValues& Parameters() const { return values_; }

  // Closes with the project; the main window's switch stays as it is.
  void CloseWithProject();

  const ViewRecord& View() const { return view_; }
  const ShownExtents& Rectangle() const { return shown_; }
  const QImage& Picture() const { return picture_; }
  Tool ActiveTool() const { return tool_; }
  // The picture area's widget, which takes the tools' clicks.
  QWidget* PictureWidget() const;

  // The picture area's mouse, in its pixels.
  void PictureMoved(QPoint at);
  void PicturePressed(QPoint at, Qt::MouseButton button);
  // A new picture of the area's size is drawn from the event loop, after
  // any long loop (its timer waits for the loop's end).
  void PictureResized();
  // What the picture area shows: the overview or the magnifier.
  const QImage& Shown() const;

 signals:
  // Closed by the user: the main window's switch goes up.
  void closedByUser();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildToolBar();
  void SetTool(Tool tool);
  void EndTool();
  void FindLimits();
  void ShowParameters();
  void SaveMagnifierAs();
  void ShowMagnifier(bool on);
  QImage& BlankMagnifier(QSize client);
  void ToggleBand(const PixelRectangle& band);
  void MoveBand(std::optional<PixelRectangle> band);
  // The view `change` makes of the active window's, shown there with the
  // view it replaces kept for "Önceki Görüntü".
  using ViewChange = std::function<std::optional<ViewRecord>(const ViewRecord&)>;
  void ApplyToActiveWindow(const ViewChange& change);
  void WriteSettings() const;
  OverviewPlacement CurrentPlacement() const;
  ShownExtents InitialRectangle() const;
  void NewPicture();

  WindowList& list_;
  OverviewPicture* pictureWidget_ = nullptr;
  QToolButton* zoom_ = nullptr;
  QToolButton* pan_ = nullptr;
  QToolButton* parallel_ = nullptr;
  QToolButton* save_ = nullptr;
  QAction* saveItem_ = nullptr;
  ViewRecord view_{};
  ShownExtents shown_{};
  QImage picture_;
  QImage lens_;
  QImage magnifier_;
  // The magnifier image holds a full picture of the first window.
  bool magnifierPictured_ = false;
  TumParValues values_;
  Tool tool_ = Tool::None;
  ScreenPoint firstCorner_{};
  std::optional<PixelRectangle> band_;
  bool drawing_ = false;
  bool withProject_ = false;
  QTimer resizeTimer_;
};

}  // namespace varn
