#pragma once
// The view operations of the graphics windows as commands over the port, so
// they run the same in the editor and in scripts: zoom window (10201), pan
// by two points (10202), dynamic zoom in, out and pan (10120..10122) and
// continuous zoom and pan (10124, 10125). Selected while another command
// waits, they run transparently: the waiting command keeps its state, and
// gets its pick cursor and prompt back when the view operation ends.
//
// They change only the active window's view, never the project; each view
// they show is first fitted, and the zooms and pans that the history keeps
// save the view they replace.

namespace varn {

struct Session;
class CommandTable;
struct ViewRecord;

inline constexpr int kDynamicZoomIn = 10120;
inline constexpr int kDynamicZoomOut = 10121;
inline constexpr int kDynamicPan = 10122;
inline constexpr int kContinuousZoom = 10124;
inline constexpr int kContinuousPan = 10125;
inline constexpr int kZoomWindow = 10201;
inline constexpr int kPanTwoPoints = 10202;

bool IsViewOperation(int number);

// Runs the view operation until Esc or the right button ends it. Another view
// operation selected meanwhile takes its place; any other command ends it and
// is selected (CommandSuperseded when that replaces the running command).
void RunViewOperation(Session& session, int number);
// For a command that waits: the operation, then the command's pick cursor
// and its SavedPrompt again.
void RunTransparentViewOperation(Session& session, int number);

// "&Tüm Görüntü": the project limits, fitted; not kept in the history.
void FullView(Session& session);
// "Önceki Görüntü": one step back through the history; nothing when empty.
void PreviousView(Session& session);

// The project's text display factor and zoom factor ("Zoom Çarpanı").
double TextDisplayFactor(const Session& session);
double ZoomFactor(const Session& session);

void RegisterViewCommands(CommandTable& table);

}  // namespace varn
