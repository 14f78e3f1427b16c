/*
 * Runs the symbol palette dialog over a palette editor that holds the library operations. The
 * palette is drawn once into an image, cell by cell. SymbolPaletteView paints that image and
 * passes mouse moves and left clicks back to HoverAt and ClickAt. Hovering shows a label with the
 * symbol's number and description and, when the dialog is widened, a tiled hatch preview of it.
 * Clicking selects the symbol and accepts. Every button action goes through Changed, which counts
 * changes, redraws the palette when asked and refreshes the buttons.
 */
#include "dialogs/TfrmSembol.h"

#include <qdrawutil.h>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "base/TrimBlanks.h"
#include "graphics/QPainterCanvas.h"
#include "symbols/SymbolPalette.h"
#include "symbols/SymbolPicture.h"

namespace varn {
namespace {

constexpr int kMargin = 4;
constexpr int kScrollWidth = 215;
constexpr int kScrollHeight = 230;
constexpr int kButtonHeight = 25;
constexpr int kRowStep = 28;
constexpr int kHalfButton = 105;
constexpr int kHoverOffset = 20;
constexpr int kScrollStep = 10;
constexpr int kScrollNearTop = 8;
constexpr int kScrollNearBottom = 180;

// kButtonFace holds red in its lowest byte, then green, then blue.
QColor ButtonFace() {
  return QColor(kButtonFace & 0xFF, (kButtonFace >> 8) & 0xFF, (kButtonFace >> 16) & 0xFF);
}

// The empty button every cell starts from.
QImage ButtonFrame() {
  // Every cell gets a copy of this raised button before its symbol is drawn on it.
  QImage frame(kPaletteCellWidth, kPaletteCellHeight, QImage::Format_RGB32);
  frame.fill(ButtonFace());
  QPainter painter(&frame);
  QPalette palette;
  palette.setColor(QPalette::Button, ButtonFace());
  qDrawWinButton(&painter, 0, 0, kPaletteCellWidth, kPaletteCellHeight, palette, false, nullptr);
  return frame;
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// Shows the palette image and hands the mouse to the dialog.
class SymbolPaletteView : public QWidget {
 public:
  // No parent here; the scroll area takes the view over in setWidget.
  explicit SymbolPaletteView(TfrmSembol& dialog) : QWidget(nullptr), dialog_(dialog) {
    setObjectName("SymbolPalette");
    // Tracking makes move events arrive without a button held, which the hover label and the edge
    // scrolling need.
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Fills the whole widget first, so any area outside the palette image shows the button face.
    painter.fillRect(rect(), ButtonFace());
    painter.drawImage(0, 0, dialog_.PaletteImage());
  }
  void mouseMoveEvent(QMouseEvent* event) override { dialog_.HoverAt(event->position().toPoint()); }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) dialog_.ClickAt(event->position().toPoint());
  }

 private:
  TfrmSembol& dialog_;
};

TfrmSembol::TfrmSembol(SymbolLibrary& library, Project& project,
                       std::filesystem::path dataDirectory, InteractionPort& port, QWidget* parent)
    : QDialog(parent), editor_(library, project, std::move(dataDirectory), port) {
  setObjectName("TfrmSembol");
  setWindowTitle("Sembol");
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("ScrollBox");
  scroll_->setGeometry(kMargin, kMargin, kScrollWidth, kScrollHeight);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view_ = new SymbolPaletteView(*this);
  scroll_->setWidget(view_);

  // Buttons sit under the scroll box: row 0 at y = 4 + 230 + 6 = 240, each further row 28 lower.
  // Auto-default is off, so none of them becomes the dialog's default button.
  const auto button = [this](const char* name, const QString& caption, int x, int row, int width,
                             void (TfrmSembol::*step)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setGeometry(x, kMargin + kScrollHeight + 6 + row * kRowStep, width, kButtonHeight);
    // A null step leaves the button for the caller to connect, as with OK and Cancel.
    if (step) connect(b, &QPushButton::clicked, this, step);
    return b;
  };
  // Right-hand half buttons start at 4 + 105 + 5 = 114.
  const int right = kMargin + kHalfButton + 5;
  const int full = kScrollWidth;
  butSemTabYuk_ = button("ButSemTabYuk", "", kMargin, 0, kHalfButton, &TfrmSembol::LoadLibrary);
  butSemTabYuk_->setToolTip("Yeni Sembol Tablosu Yükleme");
  butTabKay_ = button("ButTabKay", "TabloKayit", right, 0, kHalfButton, &TfrmSembol::SaveLibrary);
  button("ButYTabYap", "Yeni Tablo Yap", kMargin, 1, kHalfButton, &TfrmSembol::NewLibrary);
  button("ButSemEkl", "Sembol Ekle", right, 1, kHalfButton, &TfrmSembol::AddSymbolSlot);
  button("ButSemAc", "Sembol Açıklama", kMargin, 2, full, &TfrmSembol::RenameSymbol);
  button("Button1", "Sembol Tablosu Ekle", kMargin, 3, full, &TfrmSembol::AppendLibrary);
  button3_ = button("Button3", "->", kMargin, 4, 40, &TfrmSembol::ToggleWidth);
  auto* ok = button("OKBtn", "OK", kMargin + 44, 4, 83, nullptr);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = button("CancelBtn", "İptal", kMargin + 131, 4, 84, nullptr);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Five button rows below the scroll box give 240 + 5 * 28 + 4 = 384 pixels.
  const int height = kMargin + kScrollHeight + 6 + 5 * kRowStep + kMargin;

  pnlTarama_ = new QLabel(this);
  pnlTarama_->setObjectName("pnlTarama");
  pnlTarama_->setFrameShape(QFrame::Panel);
  pnlTarama_->setFrameShadow(QFrame::Sunken);
  // The hatch panel fills the strip to the right of the starting width and only shows once the
  // dialog is widened.
  pnlTarama_->setGeometry(kStartWidth, kMargin, kWideWidth - kStartWidth - kMargin,
                          height - 2 * kMargin);
  pnlTarama_->hide();
  // The hatch image matches the panel's size, so the tiles cover it from its top left corner.
  hatch_ = QImage(pnlTarama_->size(), QImage::Format_RGB32);
  hatch_.fill(Qt::white);

  hoverLabel_ = new QLabel(this);
  hoverLabel_->setObjectName("HoverLabel");
  hoverLabel_->setStyleSheet("background: #ffffe1; border: 1px solid black; padding: 1px;");
  hoverLabel_->hide();

  setFixedSize(kStartWidth, height);
  DrawPalette(true);
  Refresh();
}

TfrmSembol::~TfrmSembol() = default;

std::optional<int> TfrmSembol::PickSymbol(QWidget* parent, int current) {
  editor_.SelectSymbol(current);
  // Centres the dialog on the parent's geometry.
  if (parent) move(parent->geometry().center() - rect().center());
  const int result = exec();
  // Cancel, and an accept with no symbol selected (0), both give nullopt.
  if (result != QDialog::Accepted || editor_.SelectedSymbol() == 0) return std::nullopt;
  return editor_.SelectedSymbol();
}

void TfrmSembol::showEvent(QShowEvent* event) {
  // Another project may have brought another library, even one of the same
  // name, since the palette was drawn: it is drawn afresh for every showing.
  DrawPalette(true);
  Refresh();
  QDialog::showEvent(event);
}

void TfrmSembol::Refresh() {
  butTabKay_->setEnabled(editor_.LibraryChanged());
  butSemTabYuk_->setText(Q(std::string(TrimBlanks(editor_.LibraryName()))));
  // The arrow shows which way ToggleWidth will go next.
  button3_->setText(width() == kWideWidth ? "<-" : "->");
}

void TfrmSembol::Changed(bool changed, bool redrawPalette) {
  // Nothing is counted or redrawn when the editor reports no change.
  if (!changed) return;
  ++changes_;
  if (redrawPalette) DrawPalette(true);
  Refresh();
}

void TfrmSembol::DrawPalette(bool force) {
  const std::string name = editor_.LibraryName();
  // Unforced, a library of the same name is not redrawn; every caller here forces the redraw.
  if (!force && name == shownLibrary_) return;
  shownLibrary_ = name;
  const SymbolLibrary& library = editor_.Library();
  palette_ = QImage(PaletteWidth(), PaletteHeight(library.SymbolCount()), QImage::Format_RGB32);
  palette_.fill(ButtonFace());
  const QImage frame = ButtonFrame();
  {
    QPainter painter(&palette_);
    for (int i = 1; i <= library.SymbolCount(); ++i) {
      const PixelPoint cell = PaletteCell(i);
      painter.drawImage(cell.x, cell.y, frame);
    }
  }
  {
    QPainterCanvas canvas(palette_);
    for (int i = 1; i <= library.SymbolCount(); ++i) {
      const PixelPoint cell = PaletteCell(i);
      DrawPaletteSymbol(canvas, library, i,
                        {cell.x + kPalettePictureAt, cell.y + kPalettePictureAt});
    }
  }
  // The view takes the palette's size, which sets the scroll range.
  view_->setFixedSize(palette_.size());
  view_->update();
  // What the label named may be gone or renumbered.
  hover_ = 0;
  hoverLabel_->clear();
  hoverLabel_->hide();
}

void TfrmSembol::HoverAt(QPoint palettePixel) {
  const SymbolLibrary& library = editor_.Library();
  // hover_ is a 1-based position in library.symbols, and 0 when the cursor is over no symbol.
  hover_ = PaletteSymbolAt(palettePixel.x(), palettePixel.y(), library.SymbolCount());
  if (hover_ == 0) {
    hoverLabel_->clear();
    hoverLabel_->hide();
  } else {
    const SymbolItem& item = library.symbols[static_cast<std::size_t>(hover_ - 1)];
    hoverLabel_->setText(QString::number(item.number) + ";" + Q(item.description));
    hoverLabel_->adjustSize();
    const QPoint at = view_->mapTo(this, palettePixel);
    // Kept inside the dialog, which has no room to its right when narrow.
    const int x = std::max(0, std::min(at.x() - kHoverOffset, width() - hoverLabel_->width()));
    hoverLabel_->move(x, at.y() + kHoverOffset);
    hoverLabel_->show();
    hoverLabel_->raise();
    if (!pnlTarama_->isHidden()) DrawHatch(hover_);
  }
  // Near the scroll box's edges the palette scrolls on by itself.
  QScrollBar* bar = scroll_->verticalScrollBar();
  // inBox is the cursor's height within the visible part of the box. Within 8 pixels of the top
  // the palette scrolls 10 up, and below 180 it scrolls 10 down, each only while the bar can still
  // move.
  const int inBox = palettePixel.y() - bar->value();
  if (inBox < kScrollNearTop && bar->value() > 0) bar->setValue(bar->value() - kScrollStep);
  if (inBox > kScrollNearBottom && bar->value() < bar->maximum()) {
    bar->setValue(bar->value() + kScrollStep);
  }
}

void TfrmSembol::ClickAt(QPoint palettePixel) {
  // The hover is recomputed for the click point, so a click without an earlier move still finds
  // its symbol.
  HoverAt(palettePixel);
  if (hover_ <= 0) return;
  editor_.SelectSymbol(hover_);
  const SymbolItem& item = editor_.Library().symbols[static_cast<std::size_t>(hover_ - 1)];
  // The title names the picked symbol as number;description.
  setWindowTitle(QString::number(item.number) + ";" + Q(item.description));
  accept();
}

void TfrmSembol::DrawHatch(int position) {
  // The piece is the part of the symbol's picture used as the hatch tile; an empty piece leaves
  // the panel white.
  const PixelBox piece = PaletteHatchPiece(editor_.Library(), position);
  hatch_.fill(Qt::white);
  if (piece.right > piece.left && piece.bottom > piece.top) {
    QImage picture(kPalettePictureSize, kPalettePictureSize, QImage::Format_RGB32);
    {
      QPainterCanvas canvas(picture);
      DrawPaletteSymbol(canvas, editor_.Library(), position, {0, 0});
    }
    const QImage tile =
        picture.copy(piece.left, piece.top, piece.right - piece.left, piece.bottom - piece.top);
    QPainter painter(&hatch_);
    // Tiles run from the top left across the whole image, and the last row and column are clipped
    // at its edges.
    for (int y = 0; y < hatch_.height(); y += tile.height()) {
      for (int x = 0; x < hatch_.width(); x += tile.width()) painter.drawImage(x, y, tile);
    }
  }
  pnlTarama_->setPixmap(QPixmap::fromImage(hatch_));
}

void TfrmSembol::LoadLibrary() {
  Changed(editor_.LoadLibrary(), true);
}

void TfrmSembol::SaveLibrary() {
  Changed(editor_.SaveLibrary(), true);
}

void TfrmSembol::NewLibrary() {
  Changed(editor_.NewLibrary(), true);
}

void TfrmSembol::AddSymbolSlot() {
  Changed(editor_.AddSymbolSlot(), true);
  // The scroll range follows the palette's new size once the layout ran.
  QTimer::singleShot(0, this, [this] {
    scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->maximum());
  });
}

void TfrmSembol::RenameSymbol() {
  // A new description moves no cell, so the palette is not redrawn; the hover label reads the
  // description each time it is shown.
  Changed(editor_.RenameSymbol(), false);
}

void TfrmSembol::AppendLibrary() {
  Changed(editor_.AppendLibrary(), true);
}

void TfrmSembol::ToggleWidth() {
  // Any width other than the wide one widens the dialog, and narrowing sets kNarrowWidth rather
  // than kStartWidth.
  const bool widen = width() != kWideWidth;
  setFixedWidth(widen ? kWideWidth : kNarrowWidth);
  pnlTarama_->setVisible(widen);
  // The hatch shows the selected symbol until hovering over another symbol replaces it.
  if (widen && editor_.SelectedSymbol() > 0) DrawHatch(editor_.SelectedSymbol());
  Refresh();
}

}  // namespace varn
