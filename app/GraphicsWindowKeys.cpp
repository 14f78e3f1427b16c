// The graphics window's keyboard table and its popup menu.

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

#include "app/BusyCursor.h"
#include "app/GraphicsWindow.h"
#include "app/VirtualKeys.h"
#include "app/WindowList.h"
#include "base/Numbers.h"
#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/Session.h"
#include "commands/UndoCommands.h"
#include "commands/ViewCommands.h"
#include "model/ViewZoom.h"
#include "port/Keys.h"
#include "commands/ProjectSession.h"

namespace varn {
namespace {

using P = ProjectParameters;

// Command number for pasting; the popup menu enables its item only if the command table handles
// this number.
constexpr int kPaste = 11211;
constexpr char kZoomKeysPrompt[] =
    "Büyütme + , küçültme - , kaydırma * , 1pix:1m için 1 tuşuna basınız..";

// Relies on the letter codes being consecutive from key::LetterA: Letter('C') is LetterA + 2.
int Letter(char c) {
  return key::LetterA + (c - 'A');
}

// The command a letter with modifiers selects, as the command table names its
// key ("Ctrl+Shift+Z").
std::optional<int> CommandForKey(const CommandTable& commands, int key,
                                 Qt::KeyboardModifiers modifiers) {
  // Only letters are looked up. With Control and Shift held on Z, QKeySequence's portable text is
  // "Ctrl+Shift+Z", and the table decides whether any command owns that name.
  if (key < Letter('A') || key > Letter('Z')) return std::nullopt;
  const QKeyCombination combination(modifiers, static_cast<Qt::Key>(Qt::Key_A + key - Letter('A')));
  return commands.NumberOfKey(
      QKeySequence(combination).toString(QKeySequence::PortableText).toStdString());
}

}  // namespace

void TGlgraff::keyPressEvent(QKeyEvent* event) {
  // Only Shift, Control and Alt are kept for the comparisons below, so other modifier bits do not
  // change which branch matches; VirtualKeyFromQt still gets the full set.
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = VirtualKeyFromQt(event->key(), event->modifiers());
  // In zoom-key mode an unrecognised key falls through to normal handling, and the mode stays on.
  if (zoomKeyMode_ && HandleZoomKeys(event->text())) return;
  if (!zoomKeyMode_ && event->text() == "*") {
    session().port.ShowPrompt(kZoomKeysPrompt);
    zoomKeyMode_ = true;
    return;
  }
  if (HandleSelectionKey(key, modifiers)) return;
  if (HandleModifiedKey(key, modifiers)) return;
  // Shift alone, no modifier, and combinations such as Alt+Shift count as plain; only Alt alone,
  // Control alone and Control+Shift do not.
  const bool plain = modifiers != Qt::AltModifier && modifiers != Qt::ControlModifier &&
                     modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
  if (plain && HandlePlainKey(key)) return;
  // Anything no handler consumed reaches a waiting command at the last stored mouse position. A
  // key that maps to 0 is dropped.
  if (key == 0 || !CommandWaiting()) return;
  // A key that starts a typed value opens the value's dialog with it.
  session().command.RememberedKey = key;
  Deliver(InputEvent::Kind::Key, {view_.MouseX, view_.MouseY}, key);
}

bool TGlgraff::HandleZoomKeys(const QString& text) {
  const QPoint mouse{view_.MouseX, view_.MouseY};
  const double factor = TextDisplayFactor();
  // Each accepted key applies exactly one step at the last mouse position and leaves the mode. "*"
  // pressed in the mode recentres rather than entering it again.
  if (text == "+" || text == "-" || text == "*") {
    zoomKeyMode_ = false;
    const ZoomMode mode = text == "+"   ? ZoomMode::In
                          : text == "-" ? ZoomMode::Out
                                        : ZoomMode::Recentre;
    ApplyView(DzoomIn(view_, mode, mouse.x(), mouse.y(), factor), true, true);
    return true;
  }
  // Digits 1 to 9 go to ScaleToDigit; 0 and longer texts are not accepted and leave the mode on.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') {
    zoomKeyMode_ = false;
    ApplyView(ScaleToDigit(view_, text[0].digitValue(), factor), true, true);
    return true;
  }
  return false;
}

bool TGlgraff::HandleModifiedKey(int key, Qt::KeyboardModifiers modifiers) {
  // Checked before the command table, so a table entry named Alt+Z is never reached from this
  // window.
  if (modifiers == Qt::AltModifier && key == Letter('Z')) {
    AskGlobalZ();
    return true;
  }
  // Undo, redo, the inquiries and the rest of the command keys run through
  // the dispatcher like any command chosen from a menu.
  if (const std::optional<int> command = CommandForKey(session().commands, key, modifiers)) {
    // The key is consumed even when no selectCommand hook is set. Because the table is asked
    // first, a table entry for Ctrl+A, Ctrl+K or Ctrl+O wins over the built-in actions below.
    if (list_.hooks().selectCommand) list_.hooks().selectCommand(*command);
    return true;
  }
  if (modifiers != Qt::ControlModifier) return false;
  if (key == Letter('A')) {
    AskActiveLayer();
  } else if (key == Letter('K')) {
    SaveWithBackup();
  } else if (key == Letter('O')) {
    ToggleOpenGlMode();
  } else {
    return false;
  }
  return true;
}

bool TGlgraff::HandlePlainKey(int key) {
  // While zoom-key mode is on, the arrow and step keys are skipped here.
  if (!zoomKeyMode_) {
    switch (key) {
      case key::Left:
        MoveCursorBy(-keyStep_, 0);
        return true;
      case key::Right:
        MoveCursorBy(keyStep_, 0);
        return true;
      case key::Up:
        MoveCursorBy(0, -keyStep_);
        return true;
      case key::Down:
        MoveCursorBy(0, keyStep_);
        return true;
      case key::Add:
        keyStep_ *= 2;
        // The step doubles but never past half the smaller window side. In a 300×200 window, 32
        // doubles to 64, and 128 exceeds 100 so it falls back to 64.
        if (keyStep_ > std::min(width(), height()) / 2) keyStep_ /= 2;
        return true;
      case key::Subtract:
        // Halving stops at 1, since 1/2 would give 0.
        keyStep_ = std::max(1, keyStep_ / 2);
        return true;
      default:
        break;
    }
  }
  if (key == key::F1 + 2 || key == key::F1 + 3) {
    list_.StartViewOperation(key == key::F1 + 2 ? kZoomWindow : kPanTwoPoints);
    return true;
  }
  if (key == key::F1 + 4) {
    FullRedraw();
    return true;
  }
  if (key == key::Delete) {
    const Session& s = session();
    // Delete starts the delete command only when a fence is defined or the selection is not empty,
    // and it is consumed in every case.
    if ((s.fence.Defined() || !s.selection.Empty()) && list_.hooks().selectCommand) {
      list_.hooks().selectCommand(kDeleteCommand);
    }
    return true;
  }
  for (const char letter : {'B', 'G', 'H', 'M', 'N', 'P', 'S', 'U', 'Y', 'Z'}) {
    if (key != Letter(letter)) continue;
    ToggleDisplayFlag(letter);
    // A waiting command may read the letter as well.
    return !CommandWaiting();
  }
  return false;
}

void TGlgraff::MoveCursorBy(int dx, int dy) {
  // Clamping to at least 0 keeps the bounds ordered even for a zero-size window. MouseMovedTo is
  // called directly, so the coordinates, cross-hair and waiting command see the move even if no
  // move event follows setPos.
  const QPoint moved(std::clamp(view_.MouseX + dx, 0, std::max(0, width() - 1)),
                     std::clamp(view_.MouseY + dy, 0, std::max(0, height() - 1)));
  QCursor::setPos(mapToGlobal(moved));
  MouseMovedTo(moved);
}

// Each letter flips one parameter flag, then every flag change ends in a full redraw and the
// flagsChanged hook.
void TGlgraff::ToggleDisplayFlag(int letter) {
  ProjectParameters& p = session().project.Parameters;
  const auto toggle = [&p](auto field) { p.SetFlag(field, !p.Flag(field)); };
  switch (letter) {
    case 'B':
      toggle(P::kDrawParcels);
      break;
    case 'G':
      toggle(P::kDrawTriangulationPoints);
      break;
    case 'H':
      toggle(P::kDrawLines);
      break;
    case 'M':
      toggle(P::kDrawContours);
      break;
    case 'N':
      toggle(P::kDrawPointNumbers);
      break;
    case 'P':
      toggle(P::kDrawTraversePoints);
      break;
    case 'S':
      toggle(P::kDrawSymbols);
      break;
    case 'Y':
      toggle(P::kDrawTexts);
      break;
    case 'Z':
      toggle(P::kDrawElevations);
      break;
    default:
      // U: the triangles, as the status bar's "U" switch.
      session().tinDisplay.UcgenAcKapa = !session().tinDisplay.UcgenAcKapa;
      break;
  }
  FullRedraw();
  if (list_.hooks().flagsChanged) list_.hooks().flagsChanged();
}

void TGlgraff::AskGlobalZ() {
  ProjectParameters& p = session().project.Parameters;
  // The prompt shows the current value with three decimals; a cancelled prompt leaves it
  // unchanged.
  const std::optional<double> z =
      PromptReal(session(), "Global Z=" + FormatFixed(p.raw.Get(P::kGlobalZ), 3));
  if (!z) return;
  p.raw.Set(P::kGlobalZ, *z);
  list_.RebuildCaptions();
}

void TGlgraff::AskActiveLayer() {
  Project& project = session().project;
  const std::optional<std::int32_t> layer = PromptInteger(session(), "Aktif tabaka no:");
  // Numbers from 1 to the layer count are accepted; anything else, including a cancel, is ignored
  // without a message.
  if (!layer || *layer < 1 || *layer > project.LayerTable.Count()) return;
  project.SetActiveLayer(*layer);
  list_.RebuildCaptions();
}

void TGlgraff::SaveWithBackup() {
  Session& s = session();
  // Nothing happens without an open project with a path, or if the user declines the confirmation.
  // BusyCursor stays in place for the whole save.
  if (!s.project.ProjectOpen || s.projectPath.empty()) return;
  if (!s.port.ConfirmDialog(" Bilgiler Kaydedilecek mi ?")) return;
  const BusyCursor busy;
  SaveSessionProjectWithBackup(s);
}

void TGlgraff::OpenPopupMenu(QPoint at) {
  QMenu menu(this);
  // item adds a captioned action wired to a callable and returns it, so a caller can disable it.
  const auto item = [&menu](const char* caption, auto action) {
    QAction* added = menu.addAction(QString::fromUtf8(caption));
    QObject::connect(added, &QAction::triggered, action);
    return added;
  };
  // view builds the action that starts the given view operation on the window list.
  const auto view = [this](int number) {
    return [this, number] { list_.StartViewOperation(number); };
  };
  item("&YeniÇiz", [this] { FullRedraw(); });
  item("&Tüm Görüntü", [this] { list_.FullView(); });
  item("&Dinamik Büyüt", view(kDynamicZoomIn));
  item("D&inamik Küçült", view(kDynamicZoomOut));
  item("Di&namik Kaydır", view(kDynamicPan));
  item("&Pencere Büyüt", view(kZoomWindow));
  item("Pencere &Kaydır", view(kPanTwoPoints));
  item("Sürekli Büyüt/Küçült", view(kContinuousZoom));
  item("Sürekli Kaydır", view(kContinuousPan));
  menu.addSeparator();
  item("Kopyala", [this] { CopySelection(); });
  // Pasting has no command yet; its item stays visible but cannot be chosen.
  item("Yapıştır", [this] {
    if (list_.hooks().selectCommand) list_.hooks().selectCommand(kPaste);
  })->setEnabled(session().commands.Handles(kPaste));
  menu.addSeparator();
  item("Son Komut", [this] {
    const int last = session().command.LastCommand;
    // Nothing happens while no command has run yet, that is, while LastCommand is 0.
    if (last != 0 && list_.hooks().selectCommand) list_.hooks().selectCommand(last);
  });
  menu.addSeparator();
  // Has no connected action: choosing it only closes the menu.
  menu.addAction("&İptal");
  item("Seçim İptal", [this] { ClearSelectionWhenIdle(); });
  // exec blocks until an item is chosen or the menu closes; the menu is destroyed on return.
  menu.exec(mapToGlobal(at));
}

// The OpenGL picture covers the whole window, raster images included, and
// needs true colour; switching off is always allowed.
void TGlgraff::ToggleOpenGlMode() {
  const Project& project = session().project;
  // Images count as shown only when their flag is on and the image table holds at least one image.
  const bool imagesShown =
      project.Parameters.Flag(P::kDrawImages) && project.ImageTable.Count() > 0;
  const bool trueColour = screen() != nullptr && screen()->depth() > 8;
  if (openGl_) {
    openGl_.reset();
  } else if (trueColour && !imagesShown) {
    openGl_ = std::make_unique<OpenGlTarget>();
  }
  // Every window is redrawn even when the switch was refused.
  list_.RedrawAll();
}

}  // namespace varn
