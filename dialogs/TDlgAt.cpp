#include "dialogs/TDlgAt.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/IniFile.h"
#include "commands/Session.h"
#include "dialogs/ToolWindow.h"
#include "graphics/LineTypeSample.h"
#include "graphics/QPainterCanvas.h"

namespace varn {
namespace {

constexpr char kSection[] = "Windowlar";
constexpr int kColumnWidth = 24;
constexpr int kRowHeight = 16;
constexpr int kDefaultWidth = 120;
constexpr int kDefaultHeight = 300;

QString NameOf(const Project& project, int layer) {
  if (layer < 1 || layer > project.LayerTable.Count()) return {};
  return QString::fromStdString(project.LayerTable.Load(layer).name);
}

// Row k is layer k: its number, a sample of its line and its name, in the
// colours that tell the active layer (red on white) and switched-off layers
// (white on black) apart.
class LayerRowDelegate : public QStyledItemDelegate {
 public:
  LayerRowDelegate(const Session& session, const LineTypeLibrary& lineTypes, QObject* parent)
      : QStyledItemDelegate(parent), session_(session), lineTypes_(lineTypes) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const Project& project = session_.project;
    const int k = index.row();
    const QRect r = option.rect;
    if (k < 1 || k > project.LayerTable.Count()) {
      painter->fillRect(r, option.palette.window());
      return;
    }
    const LayerRecord& layer = project.LayerTable.Load(k);
    if (index.column() == 1) {
      QImage image(r.size(), QImage::Format_RGB32);
      {
        QPainterCanvas canvas(image);
        DrawLineTypeSample(canvas, lineTypes_, layer.lineType, layer.colour, 0.1,
                           {0, 0, image.width(), image.height()});
      }
      painter->drawImage(r.topLeft(), image);
      return;
    }
    QColor background = Qt::white;
    QColor text = Qt::black;
    if (k == project.ActiveLayer()) {
      text = Qt::red;
    } else if (layer.number < 1) {
      background = Qt::black;
      text = Qt::white;
    }
    painter->fillRect(r, background);
    painter->setPen(text);
    painter->setFont(option.font);
    painter->drawText(
        r, Qt::AlignCenter,
        index.column() == 0 ? QString::number(k) : QString::fromStdString(layer.name));
  }

 private:
  const Session& session_;
  const LineTypeLibrary& lineTypes_;
};

}  // namespace

TDlgAt::TDlgAt(Session& session, const LineTypeLibrary& lineTypes, Services services,
               QWidget* parent)
    : QWidget(parent, kToolWindowFlags),
      session_(session),
      services_(std::move(services)) {
  setObjectName("TDlgAt");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* tools = new QToolBar(this);
  tools->setObjectName("ToolBar1");
  tools->setIconSize(QSize(16, 16));
  // Pictures keep the three buttons within the window's narrow width; the
  // names are their hints.
  QAction* redraw = tools->addAction(style()->standardIcon(QStyle::SP_BrowserReload), "Yeniçiz");
  QAction* layers =
      tools->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), "Tabakalar");
  // The pick-box setting of the main menu is not built yet, so its button
  // stays visible but cannot be pressed.
  QAction* pickBox =
      tools->addAction(style()->standardIcon(QStyle::SP_DialogApplyButton), "Yaklaşım");
  pickBox->setEnabled(false);
  connect(redraw, &QAction::triggered, this, [this] {
    if (services_.redrawActive) services_.redrawActive();
  });
  connect(layers, &QAction::triggered, this, [this] {
    if (services_.layerDialog) services_.layerDialog();
    Refresh();
  });
  layout->addWidget(tools);

  grid_ = new QTableWidget(this);
  grid_->setObjectName("Drawgrid1");
  grid_->setColumnCount(3);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  for (int c = 0; c < 3; ++c) grid_->setColumnWidth(c, kColumnWidth);
  // The names take what the window leaves them, so they can be read at once.
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setToolTip("Aktif için önce sol sonra sağ tıkla");
  QFont font("Times New Roman");
  font.setBold(true);
  font.setPixelSize(12);
  grid_->setFont(font);
  grid_->setItemDelegate(new LayerRowDelegate(session_, lineTypes, grid_));
  grid_->viewport()->installEventFilter(this);
  grid_->setMouseTracking(true);
  layout->addWidget(grid_);

  PlaceFromIni();
  Refresh();
}

void TDlgAt::Refresh() {
  const Project& project = session_.project;
  grid_->setRowCount(project.LayerTable.Count() + 1);
  grid_->setRowHidden(0, true);
  setWindowTitle(NameOf(project, project.ActiveLayer()));
  grid_->viewport()->update();
}

void TDlgAt::Press(int row, bool right) {
  Project& project = session_.project;
  if (row < 1 || row > project.LayerTable.Count()) return;
  LayerRecord& layer = project.LayerTable.Edit(row);
  if (right) {
    project.SetActiveLayer(row);
    layer.SwitchOn();
  } else {
    layer.number = static_cast<std::int16_t>(-layer.number);
  }
  project.ProjectChanged = true;
  Refresh();
  if (services_.layersChanged) services_.layersChanged();
}

void TDlgAt::PlaceFromIni() {
  resize(kDefaultWidth, kDefaultHeight);
  // At first in the upper right corner of the main window, clear of its menus.
  if (const QWidget* frame = parentWidget()) {
    move(frame->mapToGlobal(QPoint(frame->width() - kDefaultWidth - 20, 60)));
  }
  if (services_.iniPath.empty()) return;
  try {
    const IniFile ini = IniFile::Load(services_.iniPath);
    const QRect now = geometry();
    move(ini.ReadInteger(kSection, "ATDWinLeft", now.left()),
         ini.ReadInteger(kSection, "ATDWinTop", now.top()));
    resize(std::max(40, ini.ReadInteger(kSection, "ATDWinWidth", kDefaultWidth)),
           std::max(40, ini.ReadInteger(kSection, "ATDWinHeight", kDefaultHeight)));
  } catch (const std::exception&) {
    // An unreadable settings file leaves the window where it opened.
  }
}

void TDlgAt::SavePlacement() const {
  if (services_.iniPath.empty()) return;
  try {
    IniFile ini = IniFile::Load(services_.iniPath);
    ini.WriteInteger(kSection, "ATDWinLeft", x());
    ini.WriteInteger(kSection, "ATDWinTop", y());
    ini.WriteInteger(kSection, "ATDWinWidth", width());
    ini.WriteInteger(kSection, "ATDWinHeight", height());
    ini.Save(services_.iniPath);
  } catch (const std::exception&) {
    // A settings file that cannot be read is not overwritten.
  }
}

void TDlgAt::closeEvent(QCloseEvent* event) {
  SavePlacement();
  QWidget::closeEvent(event);
}

void TDlgAt::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Refresh();
  QWidget::changeEvent(event);
}

void TDlgAt::enterEvent(QEnterEvent* event) {
  // Ctrl+A in a graphics window changes the active layer without telling
  // anyone; coming back to the list shows it.
  Refresh();
  activateWindow();
  grid_->setFocus();
  QWidget::enterEvent(event);
}

bool TDlgAt::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int row = grid_->rowAt(mouse->position().toPoint().y());
    if (row >= 0) grid_->setCurrentCell(row, 0);
    Press(row, mouse->button() == Qt::RightButton);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace varn
