/*
 * Lists the line types 0 to kMaxLineType, one row each, which SampleDelegate paints as the type's
 * number followed by its sample drawn into an offscreen image. The constructor builds the layer
 * label, the type field, the list and the close button, and selects the row of the given type,
 * clamped into range. A click on a row goes to PickRow, which records that row and accepts. The
 * close button goes to Close, which takes the typed number instead; either way the caller reads
 * the result from chosen_ through Chosen().
 */
#include "dialogs/LineTypePanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "base/Numbers.h"
#include "graphics/LineTypeSample.h"
#include "graphics/QPainterCanvas.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

// The number column's width in pixels; the sample image starts after it and is that much narrower
// than the row.
constexpr int kNumberWidth = 28;

// Each row: the type number, then its sample on black in the layer's colour.
class SampleDelegate : public QStyledItemDelegate {
 public:
  SampleDelegate(const LineTypeLibrary& lineTypes, int colour, QObject* parent)
      : QStyledItemDelegate(parent), lineTypes_(lineTypes), colour_(colour) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect r = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(selected ? option.palette.highlightedText().color() : Qt::black);
    painter->drawText(QRect(r.left(), r.top(), kNumberWidth, r.height()), Qt::AlignCenter,
                      QString::number(index.row()));
    // Two pixels shorter than the row and drawn one pixel down, leaving a pixel above and below: a
    // row 240 by 24 gives a 212 by 22 image.
    QImage image(r.width() - kNumberWidth, r.height() - 2, QImage::Format_RGB32);
    {
      // The canvas lives only inside this block, so it has ended before the image is drawn onto
      // the row.
      QPainterCanvas canvas(image);
      // The row index is the type number, because the constructor adds the rows 0 to kMaxLineType
      // in order.
      DrawLineTypeSample(canvas, lineTypes_, index.row(), colour_, 0.1,
                         {0, 0, image.width(), image.height()});
    }
    painter->drawImage(r.left() + kNumberWidth, r.top() + 1, image);
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {200, LineTypePanel::kRowHeight};
  }

 private:
  // Held by reference, so the library must outlive the list that owns this delegate.
  const LineTypeLibrary& lineTypes_;
  int colour_;
};

}  // namespace

LineTypePanel::LineTypePanel(const LineTypeLibrary& lineTypes, int layer, int lineType, int colour,
                             std::function<void(const QString&)> message, QWidget* parent)
    : QDialog(parent), message_(std::move(message)) {
  setObjectName("LineTypePanel");
  setWindowTitle(QString::fromUtf8(CadMessage(Cad::kLineTypeHeading)));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Tabaka No: " + QString::number(layer), this), 0, 0, 1, 2);
  grid->addWidget(new QLabel("Çizgi tip No:", this), 1, 0);
  typeField_ = new QLineEdit(QString::number(lineType), this);
  typeField_->setObjectName("edCizgiTipi");
  grid->addWidget(typeField_, 1, 1);
  list_ = new QListWidget(this);
  list_->setObjectName("lbCizgiTipleri");
  list_->setItemDelegate(new SampleDelegate(lineTypes, colour, list_));
  // 91 rows whose index equals the type, which the delegate and PickRow both rely on.
  for (int type = 0; type <= kMaxLineType; ++type) list_->addItem(QString::number(type));
  // A type out of range, say 120, selects row 90 while the field still shows 120.
  list_->setCurrentRow(std::clamp(lineType, 0, kMaxLineType));
  // Room for ten rows at their fixed height.
  list_->setMinimumSize(240, 10 * kRowHeight);
  grid->addWidget(list_, 2, 0, 1, 2);
  auto* close = new QPushButton("Kapa", this);
  close->setObjectName("btKapa");
  grid->addWidget(close, 3, 1);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { PickRow(list_->row(item)); });
  connect(close, &QPushButton::clicked, this, &LineTypePanel::Close);
}

void LineTypePanel::PickRow(int row) {
  // Rejects -1, which row() gives for an item not in the list.
  if (row < 0 || row > kMaxLineType) return;
  chosen_ = row;
  accept();
}

void LineTypePanel::Close() {
  // Empty or non-integer text gives no value.
  const std::optional<std::int32_t> typed = ParseInteger(typeField_->text().toStdString());
  // 91 or more is refused with a message, and the panel stays open.
  if (typed && *typed > kMaxLineType) {
    message_(QString::fromUtf8(CadMessage(Cad::kLineTypeTooLarge)));
    return;
  }
  // Unparsable or negative text leaves chosen_ as it was, yet the panel still closes.
  if (typed && *typed >= 0) chosen_ = *typed;
  accept();
}

}  // namespace varn
