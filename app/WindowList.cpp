/*
 * Keeps up to kSlots graphics windows in windows_, packed from slot 0 to count_ - 1, and follows
 * the active slot through the area's activation signal. NewWindow appends a window and places it
 * from the two settings files. Closed removes one, moving the higher ones down a slot and
 * renumbering their captions. CloseAll closes every window while Closed is told to ignore them.
 * Drawing calls go either to every window through ForEachWindow or to the active one only, and do
 * nothing when no window is open.
 */
#include "app/WindowList.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "app/AppIcon.h"
#include "app/ConfigDirectory.h"
#include "app/GraphicsWindow.h"
#include "app/OverviewWindow.h"
#include "app/WindowPlacement.h"
#include "base/IniFile.h"
#include "base/Numbers.h"
#include "commands/Session.h"
#include "commands/ViewCommands.h"
#include "dialogs/Tdlgposinfo.h"

namespace varn {
namespace {

// A settings file that cannot be read places windows by the defaults.
IniFile LoadOrEmpty(const std::filesystem::path& path) {
  try {
    return IniFile::Load(path);
  } catch (const std::exception&) {
    return IniFile::Parse("");
  }
}

std::string LayerName(const Project& project, int layer) {
  // Layer table records are numbered from 1; an unknown layer gives an empty name.
  for (int i = 1; i <= project.LayerTable.Count(); ++i) {
    const LayerRecord& record = project.LayerTable.Load(i);
    if (record.LayerNumber() == layer) return record.name;
  }
  return {};
}

}  // namespace

WindowList::WindowList(Session& session, DrawResources& resources, QMdiArea& area, Hooks hooks)
    : session_(session), resources_(resources), area_(area), hooks_(std::move(hooks)) {
  connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
    // A null frame, when no sub-window is active, leaves active_ at the last active slot.
    if (auto* window = frame ? qobject_cast<TGlgraff*>(frame->widget()) : nullptr) {
      Activated(*window);
    }
  });
}

WindowList::~WindowList() = default;

TGlgraff* WindowList::NewWindow() {
  if (count_ >= kSlots) return nullptr;
  // Windows stay packed, so the next free slot is count_: with three open, the new one is slot 3.
  const int slot = count_;
  auto* window = new TGlgraff(*this, slot);
  windows_[static_cast<std::size_t>(slot)] = window;
  ++count_;
  active_ = slot;
  QMdiSubWindow* frame = area_.addSubWindow(window);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowIcon(AppIcon());
  // The first window closes only with the project.
  if (slot == 0) frame->setWindowFlag(Qt::WindowCloseButtonHint, false);
  window->setWindowTitle(Caption(slot));
  Place(*frame, slot);
  window->setFocus();
  return window;
}

void WindowList::Place(QWidget& frame, int slot) const {
  // Both files are read afresh for every window, so settings written since the last window opened
  // take effect.
  const IniFile program = LoadOrEmpty(VelkaIniPath());
  const IniFile project = LoadOrEmpty(ProjectIniPath(session_.projectPath));
  const WindowPlacement placement = ReadPlacement(program, project, slot);
  switch (placement.state) {
    case WindowPlacement::State::Maximised:
      frame.showMaximized();
      return;
    case WindowPlacement::State::SystemPlace:
      frame.resize(placement.width, placement.height);
      frame.show();
      return;
    case WindowPlacement::State::Normal:
      frame.setGeometry(placement.left, placement.top, placement.width, placement.height);
      frame.show();
      return;
  }
}

void WindowList::CloseAll() {
  // Closed returns at once while this is set, so windows_ isn't shifted under this ascending loop.
  closingAll_ = true;
  for (int slot = 0; slot < count_; ++slot) {
    TGlgraff* window = At(slot);
    if (!window) continue;
    window->AllowClose();
    if (QWidget* frame = window->parentWidget()) frame->close();
  }
  // Slots are emptied and the counters reset here, since Closed left them alone during the loop.
  for (auto& window : windows_) window = nullptr;
  count_ = 0;
  active_ = 0;
  closingAll_ = false;
  session_.viewHistory.Clear();
}

void WindowList::ForEachWindow(const std::function<void(TGlgraff&)>& action) const {
  for (int slot = 0; slot < count_; ++slot) {
    if (TGlgraff* window = At(slot)) action(*window);
  }
}

int WindowList::Count() const {
  return count_;
}

TGlgraff* WindowList::At(int slot) const {
  // Out of range gives null, and so does a slot whose window was deleted, since windows_ holds
  // QPointers.
  if (slot < 0 || slot >= count_) return nullptr;
  return windows_[static_cast<std::size_t>(slot)];
}

TGlgraff* WindowList::Active() const {
  return At(active_);
}

ViewRecord WindowList::ActiveView() const {
  if (const TGlgraff* window = Active()) return window->View();
  ViewRecord view;
  view.Limits() = session_.project.Limits;
  return view;
}

void WindowList::ShowView(const ViewRecord& view) {
  if (TGlgraff* window = Active()) window->ShowView(view);
}

void WindowList::Redraw(RedrawScope scope) {
  if (scope == RedrawScope::All) {
    RedrawAll();
  } else {
    RedrawActive();
  }
}

void WindowList::RedrawActive() {
  if (TGlgraff* window = Active()) window->FullRedraw();
}

void WindowList::RedrawAll() {
  ForEachWindow([](TGlgraff& window) { window.FullRedraw(); });
}

void WindowList::RedrawArea(const ChangedArea& changed) {
  ForEachWindow([&changed](TGlgraff& window) { window.AreaRedraw(changed); });
}

void WindowList::DrawTerrainOverlay() {
  if (TGlgraff* window = Active()) window->DrawTerrainOverlay();
}

QString WindowList::Caption(int slot) const {
  const Project& project = session_.project;
  std::filesystem::path stem = session_.projectPath;
  stem.replace_extension();
  const int layer = project.ActiveLayer();
  const double z = project.Parameters.raw.Get(ProjectParameters::kGlobalZ);
  // For slot 0 of "work/site.prj" with active layer 3, the caption begins "1 work/site A.T :3 "
  // followed by the layer name, two spaces and "Z=" with GlobalZ. The leading number is why
  // captions are rebuilt when slots move.
  const std::string text = std::to_string(slot + 1) + " " + stem.string() +
                           " A.T :" + std::to_string(layer) + " " + LayerName(project, layer) +
                           "  Z=" + FormatFixed(z, 3, 7);
  return QString::fromStdString(text);
}

void WindowList::RebuildCaptions() {
  ForEachWindow([this](TGlgraff& window) { window.setWindowTitle(Caption(window.Slot())); });
}

void WindowList::SetWindowsCursor(int cursor) {
  ForEachWindow([cursor](TGlgraff& window) { window.SetCursorNumber(cursor); });
}

void WindowList::SetActiveWindowCursor(int cursor) {
  if (TGlgraff* window = Active()) window->SetCursorNumber(cursor);
}

void WindowList::DrawXorPolyline(std::span<const WorldPoint> points, const XorPen& pen) {
  ForEachWindow([&](TGlgraff& window) { window.DrawXorPolyline(points, pen); });
}

void WindowList::ShowRubberBand(std::span<const WorldPoint> points, BandPen pen) {
  // Clearing an already empty band skips the repaint; otherwise the points are copied and each
  // window repaints, reading them through CommandBand.
  if (points.empty() && band_.points.empty()) return;
  band_.points.assign(points.begin(), points.end());
  band_.pen = pen;
  ForEachWindow([](TGlgraff& window) { window.update(); });
}

void WindowList::ClearPendingPoint() {
  ForEachWindow([](TGlgraff& window) { window.ClearPendingPoint(); });
}

void WindowList::FullView() {
  varn::FullView(session_);
}

void WindowList::PreviousView() {
  varn::PreviousView(session_);
}

void WindowList::StartViewOperation(int number) {
  if (!Active()) return;
  // While a command runs, the operation reaches it only if it is waiting for input, and is dropped
  // otherwise.
  if (session_.command.RunningCommand != 0) {
    // Handed to the waiting command, which runs it and carries on.
    if (hooks_.waiting && hooks_.waiting() && hooks_.deliver) {
      hooks_.deliver(InputEvent{.kind = InputEvent::Kind::Command, .command = number});
    }
    return;
  }
  if (hooks_.selectCommand) hooks_.selectCommand(number);
}

void WindowList::ShowCoordinateWindow() {
  // coordinates_ turns null once the window is destroyed, so the next call makes a fresh one.
  if (!coordinates_) coordinates_ = new Tdlgposinfo(area_.window());
  coordinates_->show();
  coordinates_->raise();
}

Tdlgposinfo* WindowList::CoordinateWindow() const {
  return coordinates_;
}

void WindowList::SetOverview(TGlTumForm* overview) {
  overview_ = overview;
}

TGlTumForm* WindowList::Overview() const {
  return overview_;
}

void WindowList::Activated(TGlgraff& window) {
  active_ = window.Slot();
}

void WindowList::Closed(TGlgraff& window) {
  if (closingAll_) return;
  const int slot = window.Slot();
  // A window that isn't at its recorded slot, such as one already removed, is ignored.
  if (At(slot) != &window) return;
  // Closing slot 1 of four moves slots 2 and 3 down to 1 and 2, each told its new slot, and
  // empties slot 3.
  for (int i = slot; i + 1 < count_; ++i) {
    windows_[static_cast<std::size_t>(i)] = windows_[static_cast<std::size_t>(i + 1)];
    windows_[static_cast<std::size_t>(i)]->SetSlot(i);
  }
  --count_;
  windows_[static_cast<std::size_t>(count_)] = nullptr;
  // The active slot is pulled back into range: 3 in that example becomes 2, and with no window
  // left it becomes 0.
  if (active_ >= count_) active_ = count_ - 1;
  if (active_ < 0) active_ = 0;
  RebuildCaptions();
}

}  // namespace varn
