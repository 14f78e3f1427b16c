/*
 * Implements the overview window: a tool bar above a picture widget that shows the whole project
 * scaled into one image. A rectangle marks the active plan window's view, and zoom and pan tools
 * change that window's view. The picture widget only paints and passes mouse and resize events to
 * the form. Resizes are gathered by a zero-delay single-shot timer into NewPicture, which makes a
 * fresh image and calls AllRedraw. view_ holds the fit computed by the last full draw, and the
 * tools and the rectangle act only once its Scale is positive. An optional magnifier image, handed
 * out through MagnifierFor and PicturedMagnifier, is shown through a lens while "Paralel Ekran" is
 * checked.
 */
#include "app/OverviewWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/BusyCursor.h"
#include "app/ConfigDirectory.h"
#include "app/GraphicsWindow.h"
#include "app/ImageBmp.h"
#include "app/SideBarIcons.h"
#include "app/WindowList.h"
#include "app/WindowPlacement.h"
#include "base/FileIo.h"
#include "base/IniFile.h"
#include "commands/ProjectLimits.h"
#include "commands/Session.h"
#include "commands/SessionDrawModel.h"
#include "commands/ViewCommands.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ToolWindow.h"
#include "graphics/QPainterCanvas.h"
#include "messages/Catalogues.h"

namespace varn {

// The picture area: shows the overview or the magnifier and hands the
// mouse to the form's tools.
class OverviewPicture : public QWidget {
 public:
  // Mouse tracking delivers moves with no button held, which the zoom band and the pan rectangle
  // need. The opaque attribute holds because paintEvent fills every pixel itself.
  explicit OverviewPicture(TGlTumForm& form) : QWidget(&form), form_(form) {
    setObjectName("paintbox1");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(20, 20);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The black fill covers whatever the image does not reach, such as the area left over after a
    // resize before the new picture is made.
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, form_.Shown());
  }
  void mouseMoveEvent(QMouseEvent* event) override { form_.PictureMoved(event->position().toPoint()); }
  void mousePressEvent(QMouseEvent* event) override {
    form_.PicturePressed(event->position().toPoint(), event->button());
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    form_.PictureResized();
  }

 private:
  TGlTumForm& form_;
};

namespace {

// Half-length, in pixels, of each arm of the cross drawn at the lens centre.
constexpr int kCrossArm = 5;

// A settings file that cannot be read gives the defaults.
IniFile LoadOrEmpty(const std::filesystem::path& path) {
  // Any exception from loading gives an empty file, so every read falls back to its default.
  try {
    return IniFile::Load(path);
  } catch (const std::exception&) {
    return IniFile::Parse("");
  }
}

QToolButton* ToolButton(QToolBar& bar, const char* name, const char* hint, int picture,
                        bool checkable = false) {
  auto* button = new QToolButton(&bar);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setIcon(SideBarIcon(picture));
  button->setCheckable(checkable);
  button->setAutoRaise(true);
  bar.addWidget(button);
  return button;
}

ScreenPoint Pixel(QPoint p) {
  return {p.x(), p.y()};
}

}  // namespace

TGlTumForm::TGlTumForm(WindowList& list, QWidget* parent)
    : QWidget(parent, kToolWindowFlags), list_(list) {
  setObjectName("TGlTumForm");
  setWindowTitle("Tüm Görünüm");
  setAttribute(Qt::WA_DeleteOnClose);
  // The layout must be set before BuildToolBar, which adds the bar through layout(). Adding the
  // bar first also places it above the picture.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildToolBar();
  pictureWidget_ = new OverviewPicture(*this);
  layout->addWidget(pictureWidget_, 1);

  const std::filesystem::path& project = list_.session().projectPath;
  // Without a project only the program's defaults apply.
  const IniFile projectIni =
      project.empty() ? IniFile::Parse("") : LoadOrEmpty(ProjectIniPath(project));
  const OverviewOptions options = ReadOverviewOptions(projectIni);
  values_.objects = options.objects;
  values_.winType = options.winType;
  // The program's "Velka56.ini" supplies the placement wherever the project's file lacks a key.
  const OverviewPlacement place = ReadOverviewPlacement(LoadOrEmpty(VelkaIniPath()), projectIni);
  setGeometry(place.left, place.top, place.width, place.height);
  // The first rectangle comes from the active window's view, or else from the full limits of the
  // active view record.
  shown_ = InitialRectangle();
  // Starting with the magnifier off disables "Paralel Ekran" and hides the save button. This call
  // needs both the tool bar and the picture widget to exist already.
  ShowMagnifier(false);
  resizeTimer_.setSingleShot(true);
  connect(&resizeTimer_, &QTimer::timeout, this, &TGlTumForm::NewPicture);
}

TGlTumForm::~TGlTumForm() = default;

void TGlTumForm::BuildToolBar() {
  auto* bar = new QToolBar(this);
  bar->setIconSize({16, 16});
  layout()->addWidget(bar);
  auto* find = ToolButton(*bar, "sbTumgor", "proje limitlerini bul", 54);
  auto* redraw = ToolButton(*bar, "sbRedraw", "Yeni çiz", 0);
  zoom_ = ToolButton(*bar, "sbZoom", "Büyüt", 5, true);
  pan_ = ToolButton(*bar, "sbPan", "Kaydır", 6, true);
  auto* parameters = ToolButton(*bar, "sbParam", "Ayarlar", 17);
  parallel_ = ToolButton(*bar, "sbPE", "Paralel Ekran", 2, true);
  save_ = ToolButton(*bar, "sbSave", "Görüntüyü BMP olarak kaydet", 15);
  // A tool bar shows and hides its widgets through their actions.
  saveItem_ = bar->actions().back();
  connect(find, &QToolButton::clicked, this, [this] { FindLimits(); });
  connect(redraw, &QToolButton::clicked, this, [this] { RedrawClick(); });
  // Checking zoom starts with the first corner; unchecking it drops whatever tool is active.
  connect(zoom_, &QToolButton::clicked, this,
          [this](bool on) { on ? SetTool(Tool::ZoomFirstCorner) : EndTool(); });
  connect(pan_, &QToolButton::clicked, this, [this](bool on) { on ? SetTool(Tool::Pan) : EndTool(); });
  connect(parameters, &QToolButton::clicked, this, [this] { ShowParameters(); });
  // Toggling only repaints, because Shown decides at paint time whether the lens or the overview
  // is shown.
  connect(parallel_, &QToolButton::toggled, this, [this] { pictureWidget_->update(); });
  connect(save_, &QToolButton::clicked, this, [this] { SaveMagnifierAs(); });
}

QWidget* TGlTumForm::PictureWidget() const {
  return pictureWidget_;
}

const QImage& TGlTumForm::Shown() const {
  // The lens is shown only while "Paralel Ekran" is checked and a lens has actually been made.
  // Otherwise the overview picture is shown.
  return parallel_->isChecked() && !lens_.isNull() ? lens_ : picture_;
}

ShownExtents TGlTumForm::InitialRectangle() const {
  if (const TGlgraff* window = list_.Active()) return ExtentsOf(window->View());
  const ViewRecord active = list_.ActiveView();
  const ProjectLimits& limits = active.Limits();
  // The limits are passed Y before X, in the order ShownExtents takes them.
  return {limits.FullYMin, limits.FullXMin, limits.FullYMax, limits.FullXMax};
}

void TGlTumForm::PictureResized() {
  // Restarting the zero-delay timer means that several resizes arriving before the event loop runs
  // produce a single NewPicture.
  resizeTimer_.start(0);
}

void TGlTumForm::NewPicture() {
  // At least 1×1, so a collapsed widget still gets a non-null image; AllRedraw returns at once on
  // a null one. The lens and the band belonged to the old image, so they are dropped without being
  // erased.
  picture_ = QImage(pictureWidget_->size().expandedTo({1, 1}), QImage::Format_RGB32);
  picture_.fill(Qt::black);
  lens_ = QImage();
  band_.reset();
  AllRedraw();
}

void TGlTumForm::AllRedraw() {
  // drawing_ makes any call that arrives while a draw is in progress return at once.
  if (drawing_ || picture_.isNull()) return;
  drawing_ = true;
  const BusyCursor busy;
  Session& session = list_.session();
  // The fit is recomputed for the current image size on every full draw. The fresh drawing wipes
  // out any band, so the band is forgotten rather than erased.
  view_ = OverviewFit(list_.ActiveView().Limits(), picture_.width(), picture_.height());
  band_.reset();
  {
    QPainterCanvas canvas(picture_);
    DrawRequest request{DrawModelOf(session), view_, canvas, list_.resources(), session.port,
                        [this] { pictureWidget_->repaint(); }};
    DrawOverview(request, values_.objects, shown_);
  }
  drawing_ = false;
  pictureWidget_->update();
}

void TGlTumForm::ShowViewRectangle(const ViewRecord& view) {
  const ShownExtents now = ExtentsOf(view);
  // While a draw runs, before any image exists, or before a fit, only the stored extents change;
  // the next full draw starts from them.
  if (drawing_ || picture_.isNull() || view_.Scale <= 0) {
    shown_ = now;
    return;
  }
  try {
    QPainterCanvas canvas(picture_);
    // The first call, on the old extents, takes away the rectangle drawn last, and the second
    // draws the new one, so no full redraw is needed.
    DrawOverviewRectangle(canvas, view_, shown_);
    shown_ = now;
    DrawOverviewRectangle(canvas, view_, shown_);
  } catch (const ArithmeticError&) {
    // A rectangle beyond the pixel range cannot be shown; the next full
    // picture starts afresh from it.
    shown_ = now;
  }
  pictureWidget_->update();
}

void TGlTumForm::RedrawClick() {
  // Redrawing leaves the lens and returns to the overview picture.
  parallel_->setChecked(false);
  AllRedraw();
}

void TGlTumForm::SetTool(Tool tool) {
  // Any band is erased before the tool changes, so no band stays on the picture.
  MoveBand(std::nullopt);
  tool_ = tool;
  // Both zoom states keep the zoom button checked. Choosing any tool unchecks the other button.
  zoom_->setChecked(tool == Tool::ZoomFirstCorner || tool == Tool::ZoomSecondCorner);
  pan_->setChecked(tool == Tool::Pan);
}

void TGlTumForm::EndTool() {
  SetTool(Tool::None);
}

void TGlTumForm::ToggleBand(const PixelRectangle& band) {
  QPainterCanvas canvas(picture_);
  // White in Xor mode means drawing the same outline twice restores the pixels underneath;
  // MoveBand relies on this to erase. The clear brush leaves only the outline.
  canvas.SetPen(0xFFFFFF, 1, PenStyle::Solid, MixMode::Xor);
  canvas.SetBrush(0, BrushStyle::Clear);
  const PixelPoint corners[] = {{band.topLeft.x, band.topLeft.y},
                                {band.bottomRight.x, band.topLeft.y},
                                {band.bottomRight.x, band.bottomRight.y},
                                {band.topLeft.x, band.bottomRight.y}};
  canvas.Polygon(corners);
}

void TGlTumForm::MoveBand(std::optional<PixelRectangle> band) {
  // The old band is erased before the new one is drawn; passing nullopt only erases.
  if (band_) ToggleBand(*band_);
  band_ = band;
  if (band_) ToggleBand(*band_);
  pictureWidget_->update();
}

void TGlTumForm::PictureMoved(QPoint at) {
  const ScreenPoint p = Pixel(at);
  if (tool_ == Tool::ZoomSecondCorner) {
    // The rectangle is normalised: a first corner at (10,40) and a cursor at (30,20) give
    // (10,20)–(30,40).
    MoveBand(PixelRectangle{{std::min(p.x, firstCorner_.x), std::min(p.y, firstCorner_.y)},
                            {std::max(p.x, firstCorner_.x), std::max(p.y, firstCorner_.y)}});
  } else if (tool_ == Tool::Pan && view_.Scale > 0) {
    MoveBand(PanRectangle(view_, shown_, p));
  }
}

void TGlTumForm::PicturePressed(QPoint at, Qt::MouseButton button) {
  // The right button ends any tool, even before a fit exists.
  if (button == Qt::RightButton) {
    EndTool();
    return;
  }
  if (button != Qt::LeftButton || view_.Scale <= 0) return;
  const ScreenPoint p = Pixel(at);
  switch (tool_) {
    case Tool::ZoomFirstCorner:
      firstCorner_ = p;
      tool_ = Tool::ZoomSecondCorner;
      break;
    case Tool::ZoomSecondCorner: {
      // A second click on the first corner's pixel is ignored, and the tool keeps waiting for a
      // different second corner.
      if (p == firstCorner_) return;
      MoveBand(std::nullopt);
      // The tool waits for the next rectangle.
      tool_ = Tool::ZoomFirstCorner;
      const ScreenPoint first = firstCorner_;
      const double factor = TextDisplayFactor(list_.session());
      ApplyToActiveWindow([&](const ViewRecord& active) {
        return OverviewZoom(view_, active, first, p, factor);
      });
      break;
    }
    case Tool::Pan:
      MoveBand(std::nullopt);
      // OverviewPan may give no view, and then the window is left unchanged.
      ApplyToActiveWindow([&](const ViewRecord& active) -> std::optional<ViewRecord> {
        return OverviewPan(view_, active, p);
      });
      break;
    case Tool::None:
      break;
  }
}

void TGlTumForm::ApplyToActiveWindow(const ViewChange& change) {
  Session& session = list_.session();
  // Without an open project nothing changes.
  if (!session.project.ProjectOpen) return;
  TGlgraff* window = list_.Active();
  const bool created = window == nullptr;
  // Without a window the view goes to a new one in the active slot.
  if (created) window = list_.NewWindow();
  if (!window) return;
  ViewRecord active = window->View();
  // The change is computed against the window's real client size rather than the size stored in
  // its view.
  active.ClientWidth = window->width();
  active.ClientHeight = window->height();
  const std::optional<ViewRecord> view = change(active);
  if (!view) return;
  // Only an existing window's previous view goes into the history, and only when the change
  // produced a new view.
  if (!created) session.viewHistory.PushView(window->View());
  // The window's subwindow is activated in its MDI area before the view is shown.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
  }
  window->ShowView(*view);
}

void TGlTumForm::FindLimits() {
  Session& session = list_.session();
  if (!session.project.ProjectOpen) return;
  const LimitsChange change = FindProjectLimits(session);
  // Any change hands the new limits to every window in the list, skipping null entries. Only a
  // Plan change redraws the overview.
  if (change == LimitsChange::None) return;
  for (int i = 0; i < list_.Count(); ++i) {
    if (TGlgraff* window = list_.At(i)) window->TakeProjectLimits(session.project.Limits);
  }
  if (change == LimitsChange::Plan) AllRedraw();
}

void TGlTumForm::ShowParameters() {
  TDlgTumPar dialog(this);
  dialog.SetValues(values_);
  if (dialog.exec() != QDialog::Accepted) return;
  ApplyParameters(dialog.Values());
}

void TGlTumForm::ApplyParameters(const TumParValues& values) {
  values_ = values;
  // The magnifier follows the first window only while it is the only one.
  values_.magnifier = values.magnifier && list_.Count() == 1;
  // Turning the magnifier off discards its images; turning it on blanks a magnifier sized for the
  // active window at the chosen factor.
  ShowMagnifier(values_.magnifier);
  if (values_.magnifier) {
    if (const TGlgraff* window = list_.Active()) BlankMagnifier(window->size());
  }
  // The settings are saved first, then the overview is drawn again with the new object choices.
  WriteSettings();
  AllRedraw();
}

void TGlTumForm::ShowMagnifier(bool on) {
  // Switching off drops both images and unchecks "Paralel Ekran", so Shown falls back to the
  // overview.
  if (!on) {
    magnifier_ = QImage();
    lens_ = QImage();
    values_.magnifier = false;
    parallel_->setChecked(false);
  }
  parallel_->setEnabled(on);
  saveItem_->setVisible(on);
  pictureWidget_->update();
}

QImage& TGlTumForm::BlankMagnifier(QSize client) {
  // The magnifier is the client size times the factor: a 400×300 client at factor 3 gives
  // 1200×900. A new image is made only when the size differs. It is always cleared and marked as
  // not yet pictured.
  const QSize size = client.expandedTo({1, 1}) * values_.factor;
  if (magnifier_.size() != size) magnifier_ = QImage(size, QImage::Format_RGB32);
  magnifier_.fill(Qt::black);
  magnifierPictured_ = false;
  return magnifier_;
}

QImage* TGlTumForm::MagnifierFor(QSize client) {
  // This returns nullptr while the magnifier is off. Otherwise it gives a blank image and marks it
  // as pictured for PicturedMagnifier.
  if (!values_.magnifier) return nullptr;
  QImage& magnifier = BlankMagnifier(client);
  magnifierPictured_ = true;
  return &magnifier;
}

QImage* TGlTumForm::PicturedMagnifier(QSize client) {
  const bool fits = magnifier_.size() == client.expandedTo({1, 1}) * values_.factor;
  // The image is returned only when the magnifier is on, MagnifierFor has run since the last
  // blank, and the size still matches the client times the factor; a resized window gets nullptr.
  if (!values_.magnifier || !magnifierPictured_ || !fits) return nullptr;
  return &magnifier_;
}

void TGlTumForm::MagnifierAt(QPoint pixel) {
  if (!values_.magnifier || !parallel_->isChecked() || magnifier_.isNull()) return;
  const QSize client = pictureWidget_->size();
  const int f = values_.factor;
  // The lens is centred on the pointed pixel scaled by the factor. At factor 3, pixel (50,40) and
  // a 200×160 client, the origin is (150−100, 120−80) = (50,40).
  const QPoint origin(f * pixel.x() - client.width() / 2, f * pixel.y() - client.height() / 2);
  if (lens_.size() != client) lens_ = QImage(client, QImage::Format_RGB32);
  const QSize window = magnifier_.size() / f;
  // When the origin falls outside the range, the lens is cleared first, so parts the copy does not
  // reach show black instead of an older lens.
  if (origin.x() < 0 || origin.y() < 0 || origin.x() > window.width() ||
      origin.y() > window.height()) {
    lens_.fill(Qt::black);
  }
  QPainter painter(&lens_);
  // A client-sized piece of the magnifier is copied from the origin, and a white cross then marks
  // the pointed spot at the lens centre.
  painter.drawImage(QPoint(0, 0), magnifier_, QRect(origin, client));
  painter.setPen(Qt::white);
  const QPoint c(client.width() / 2, client.height() / 2);
  painter.drawLine(c - QPoint(kCrossArm, 0), c + QPoint(kCrossArm, 0));
  painter.drawLine(c - QPoint(0, kCrossArm), c + QPoint(0, kCrossArm));
  painter.end();
  pictureWidget_->update();
}

bool TGlTumForm::SaveMagnifier(const std::filesystem::path& path) {
  const std::optional<Bytes> file = BmpFromImage(magnifier_);
  // A failed conversion and a failed write both end in the same message: the path followed by the
  // write-error text.
  if (file && WriteFileAtomically(path, *file)) return true;
  ShowMessageBox(QString::fromStdString(path.string() + std::string(CadMessage(Cad::kWriteError))), this);
  return false;
}

void TGlTumForm::SaveMagnifierAs() {
  if (magnifier_.isNull()) return;
  std::filesystem::path proposed = list_.session().projectPath;
  proposed.replace_extension(".bmp");
  const std::optional<QString> chosen =
      ChooseFileToSave(QString(), QtFileFilter("Bitmaps (*.bmp)|*.bmp"),
                       QString::fromStdString(proposed.string()));
  if (!chosen || chosen->isEmpty()) return;
  std::filesystem::path path = ToPath(*chosen);
  // ".bmp" is added only when the chosen name has no extension at all.
  if (path.extension().empty()) path.replace_extension(".bmp");
  SaveMagnifier(path);
}

OverviewPlacement TGlTumForm::CurrentPlacement() const {
  OverviewPlacement place;
  // Minimised is checked before maximised, giving 1 and 2; any other state gives 0.
  place.state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
  const QRect g = geometry();
  place.left = g.left();
  place.top = g.top();
  place.width = g.width();
  place.height = g.height();
  return place;
}

void TGlTumForm::WriteSettings() const {
  const std::filesystem::path& project = list_.session().projectPath;
  std::error_code error;
  // Nothing is written without a project path, or when the project file does not exist.
  if (project.empty() || !std::filesystem::exists(project, error)) return;
  const std::filesystem::path path = ProjectIniPath(project);
  try {
    IniFile ini = IniFile::Load(path);
    WriteOverviewSettings(ini, {values_.winType, values_.objects}, CurrentPlacement());
    ini.Save(path);
  } catch (const std::exception&) {
    // An unreadable settings file is left alone rather than overwritten.
  }
}

void TGlTumForm::CloseWithProject() {
  // The flag is set before close() so that closeEvent does not report a close by the user.
  withProject_ = true;
  close();
}

void TGlTumForm::closeEvent(QCloseEvent* event) {
  // The settings are written on every close, with the placement taken from the geometry at that
  // moment.
  WriteSettings();
  magnifier_ = QImage();
  values_.magnifier = false;
  event->accept();
  // Gone for the windows at once: a project opened next makes a new one
  // while this one waits for its deletion.
  if (list_.Overview() == this) list_.SetOverview(nullptr);
  // closedByUser is emitted only for a close the user made, not for one made with the project.
  if (!withProject_) emit closedByUser();
}

void TGlTumForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only a change into the minimised state goes on.
  if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
  // A minimised overview hands the keyboard back to the plan.
  if (QWidget* main = parentWidget()) main->activateWindow();
  if (TGlgraff* window = list_.Active()) window->setFocus();
}

}  // namespace varn
