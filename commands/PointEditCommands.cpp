#include "commands/PointEditCommands.h"

#include <optional>
#include <string>

#include "base/Numbers.h"
#include "commands/CommandTable.h"
#include "commands/CursorInput.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/Selection.h"
#include "commands/Session.h"
#include "commands/TinJournal.h"
#include "messages/Catalogues.h"
#include "port/Keys.h"
#include "terrain/InsertPoint.h"
#include "terrain/NamedPointSync.h"
#include "terrain/NewTinPoint.h"
#include "terrain/PointFan.h"
#include "terrain/TriangleGeometry.h"

namespace varn {
namespace {

constexpr int kAddPoint = 14310;
constexpr int kMovePoint = 14302;
constexpr int kSetElevation = 14301;
constexpr int kInterpolate = 14304;
constexpr int kInterpolateZeros = 14309;

constexpr int kNewZKey = key::LetterA + ('Z' - 'A');

bool DigitKey(int code) {
  return (code >= key::Digit0 && code <= key::Digit0 + 9) ||
         (code >= key::Numpad0 && code <= key::Numpad0 + 9);
}

std::string Fixed2(double z) {
  return FormatFixed(z, 2);
}

const PointRecord& PointAt(const Session& session, int index) {
  return session.project.PointTable.Slot(index);
}

// A named point is shown by its name, any other by its number.
std::string PointLabel(Session& session, int index) {
  if (const SurveyPointRecord* named = NamedPointRecord(session.tin, session.project, index)) {
    return named->name;
  }
  return std::to_string(PointAt(session, index).number);
}

// The elevation a question shows as the old one: a named point's own record.
double ShownZ(Session& session, int index) {
  if (const SurveyPointRecord* named = NamedPointRecord(session.tin, session.project, index)) {
    return named->z;
  }
  return PointAt(session, index).z;
}

// Gives the point the elevation, keeps a named point's record in step and
// the bounds of the triangles around it right, and shows the change.
void StoreElevation(Session& session, int index, double z) {
  PointRecord point = PointAt(session, index);
  point.z = z;
  session.tin.ChangePoint(index, point);
  SyncNamedPoint(session.tin, session.project, index);
  session.project.ProjectChanged = true;
  ShowTinChanges(session);
}

// The points of the TIN inside the fence, one after another, until Esc or
// the right button.
template <class Apply>
void ForPointsInFence(Session& session, Apply apply) {
  for (int i = 1; i <= session.tin.TinPointCount; ++i) {
    if (CancelRequested(session)) return;
    const PointRecord& p = PointAt(session, i);
    if (FencedOrSelected(session, EntityKind::Point, p.id, p.x, p.y)) apply(i);
  }
}

// The point an input names: the one under the cursor for a click or Enter,
// the one whose number is typed after a digit key.
std::optional<int> PointFromInput(Session& session, const CursorInput& in,
                                  std::string_view numberLabel);

// The point whose number the user types after a digit key, if it exists.
std::optional<int> PointByTypedNumber(Session& session, int code, std::string_view label) {
  session.command.RememberedKey = code;
  const std::optional<std::int32_t> number = PromptInteger(session, label);
  if (!number) return std::nullopt;
  const int index = session.tin.FindPointIndex(*number);
  if (index < 1) return std::nullopt;
  return index;
}

std::optional<int> PointFromInput(Session& session, const CursorInput& in,
                                  std::string_view numberLabel) {
  if (in.kind == CursorInput::Kind::Act) return PickPointAtCursor(session);
  if (in.kind == CursorInput::Kind::Key && DigitKey(in.key)) {
    return PointByTypedNumber(session, in.key, numberLabel);
  }
  return std::nullopt;
}

// --- adding -----------------------------------------------------------------

void InsertAndShow(Session& session, int index) {
  if (InsertPointIntoTin(session.tin, index, session.project) != 0) ShowTinChanges(session);
}

void AddPointAt(Session& session, WorldPoint at) {
  if (const std::optional<int> picked = PickPointAtCursor(session)) {
    if (PointAt(session, *picked).z != kOutsideZ) InsertAndShow(session, *picked);
    return;
  }
  const double z = InterpolateZ(session.tin, session.project, at.x, at.y);
  if (z == kOutsideZ || !InsertionTriangle(session.tin, session.project, at.x, at.y)) {
    session.port.Message(TerrainMessage(Terrain::kNotInsideNormal));
    return;
  }
  InsertAndShow(session, AppendTinPoint(session.tin, session.project, at, z));
}

// --- elevations -------------------------------------------------------------

std::string ChangeQuestion(Session& session, int index, double oldZ, double newZ) {
  return std::string(TerrainMessage(Terrain::kPointToChange)) +
         std::to_string(PointAt(session, index).number) +
         std::string(TerrainMessage(Terrain::kOldZ)) + Fixed2(oldZ) +
         std::string(TerrainMessage(Terrain::kNewZ)) + Fixed2(newZ) +
         std::string(TerrainMessage(Terrain::kYesNoKeys));
}

void SetOneElevation(Session& session, int index, double z) {
  if (!EditablePoint(session.tin, session.project, index)) return;
  const std::string question = ChangeQuestion(session, index, ShownZ(session, index), z);
  if (AskYesNo(session, question) == 'E') StoreElevation(session, index, z);
}

std::string ElevationPrompt(double z) {
  return std::string(CadMessage(Cad::kElevationPrompt)) + Fixed2(z);
}

void SetElevationInteractively(Session& session, double z) {
  const auto prompt = [&] {
    session.command.SavedPrompt =
        ShowPrompt(session, ElevationPrompt(z) + std::string(CadMessage(Cad::kPickToChange)));
  };
  prompt();
  CursorTracker cursor;
  for (CursorInput in = cursor.Next(session); in.kind != CursorInput::Kind::End;
       in = cursor.Next(session)) {
    const std::optional<int> index =
        PointFromInput(session, in, ElevationPrompt(z) + " olacak Noktanın Numarası");
    if (in.kind == CursorInput::Kind::Key && in.key == kNewZKey) {
      z = PromptReal(session, CadMessage(Cad::kNewZShort)).value_or(z);
    }
    if (index) SetOneElevation(session, *index, z);
    if (in.kind != CursorInput::Kind::Move) prompt();
  }
}

// A point shown with an elevation it does not have yet: the old record comes
// back unless the elevation is kept, even when the question is left by a
// menu command, so that no triangle bounds are left behind the point's Z.
class ShownElevation {
 public:
  ShownElevation(Session& session, int index, double z)
      : session_(session), index_(index), old_(PointAt(session, index)) {
    PointRecord shown = old_;
    shown.z = z;
    session_.project.PointTable.Put(index_, shown);
    session_.port.Redraw(RedrawScope::All);
  }
  ~ShownElevation() {
    if (!settled_) session_.project.PointTable.Put(index_, old_);
  }
  ShownElevation(const ShownElevation&) = delete;
  ShownElevation& operator=(const ShownElevation&) = delete;
  // The old record goes back unseen, so that keeping the elevation is a
  // change made through the TIN store like any other.
  void Keep() {
    session_.project.PointTable.Put(index_, old_);
    settled_ = true;
  }
  void Withdraw() {
    session_.project.PointTable.Put(index_, old_);
    settled_ = true;
    session_.port.Redraw(RedrawScope::All);
  }

 private:
  Session& session_;
  int index_;
  PointRecord old_;
  bool settled_ = false;
};

// Interpolates one point from the triangles around it. `ask` puts the two
// questions, the second with the new elevation already drawn in place;
// without it the new elevation is taken at once.
void InterpolateOne(Session& session, int index, bool ask) {
  if (!EditablePoint(session.tin, session.project, index)) return;
  const std::string label = PointLabel(session, index);
  if (ask && AskYesNo(session, std::string(TerrainMessage(Terrain::kPointToChange)) + label +
                                   std::string(TerrainMessage(Terrain::kYesNoKeys))) != 'E') {
    return;
  }
  const std::vector<int> around = TrianglesUsingPoint(session.tin, index);
  const std::optional<double> z =
      ElevationFromNeighbours(session.tin, session.project, index, around, NeighbourZ::All).Value();
  if (!z) return;
  if (!ask) {
    StoreElevation(session, index, *z);
    return;
  }
  const double oldZ = ShownZ(session, index);
  ShownElevation shown(session, index, *z);
  const std::string question = std::string(TerrainMessage(Terrain::kPointToChange)) + label +
                               std::string(TerrainMessage(Terrain::kOldZ)) + Fixed2(oldZ) +
                               std::string(TerrainMessage(Terrain::kNewZ)) + Fixed2(*z) +
                               std::string(TerrainMessage(Terrain::kYesNoKeys));
  if (AskYesNo(session, question) == 'E') {
    shown.Keep();
    StoreElevation(session, index, *z);
  } else {
    shown.Withdraw();
  }
}

void InterpolateInteractively(Session& session) {
  const auto prompt = [&] {
    session.command.SavedPrompt = ShowPrompt(session, TerrainMessage(Terrain::kInterpolatePrompt));
  };
  prompt();
  CursorTracker cursor;
  for (CursorInput in = cursor.Next(session); in.kind != CursorInput::Kind::End;
       in = cursor.Next(session)) {
    // No elevation belongs in the typed-number prompt; its field shows 0.
    const std::optional<int> index = PointFromInput(
        session, in, ElevationPrompt(0) + std::string(CadMessage(Cad::kNumberSuffix)));
    if (!index) continue;
    InterpolateOne(session, *index, true);
    prompt();
  }
}

// Asks once whether the points inside the fence are meant; true when the
// fence run took place.
template <class Apply>
bool RanOverFence(Session& session, Apply apply) {
  if (!session.fence.Defined() || !ConfirmDialog(session, CadMessage(Cad::kFenceElevations))) {
    return false;
  }
  ForPointsInFence(session, apply);
  return true;
}

}  // namespace

void AddPointCommand(Session& session) {
  ShowPrompt(session, TerrainMessage(Terrain::kAddPrompt));
  CursorTracker cursor;
  for (CursorInput in = cursor.Next(session); in.kind != CursorInput::Kind::End;
       in = cursor.Next(session)) {
    if (in.kind == CursorInput::Kind::Act) AddPointAt(session, in.at);
  }
  EndCommand(session);
}

void MovePointCommand(Session& session) {
  ShowPrompt(session, TerrainMessage(Terrain::kMovePrompt));
  CursorTracker cursor;
  int moving = 0;  // the point being placed; 0 while waiting for one
  for (CursorInput in = cursor.Next(session); in.kind != CursorInput::Kind::End;
       in = cursor.Next(session)) {
    if (moving == 0) {
      if (in.kind != CursorInput::Kind::Act) continue;
      const int picked = PickPointAtCursor(session).value_or(0);
      if (picked != 0 && EditablePoint(session.tin, session.project, picked)) moving = picked;
      continue;
    }
    if (in.kind == CursorInput::Kind::Move) {
      ShowPrompt(session, std::string(TerrainMessage(Terrain::kPlacePrompt)) +
                              PointLabel(session, moving) + " Y = " + FormatFixed(in.at.y, 3) +
                              "   X = " + FormatFixed(in.at.x, 3));
    } else if (in.kind == CursorInput::Kind::Act) {
      PointRecord point = PointAt(session, moving);
      point.x = in.at.x;
      point.y = in.at.y;
      session.tin.ChangePoint(moving, point);
      SyncNamedPoint(session.tin, session.project, moving);
      session.project.ProjectChanged = true;
      ShowTinChanges(session);
      ShowPrompt(session, TerrainMessage(Terrain::kMovePrompt));
      moving = 0;
    }
  }
  EndCommand(session);
}

void SetElevationCommand(Session& session) {
  // Elevations change: the next contour run takes the range of the TIN again.
  session.contours.RangeStale = true;
  const std::optional<double> z = PromptReal(session, CadMessage(Cad::kAskNewZ));
  if (z && !RanOverFence(session, [&](int i) { SetOneElevation(session, i, *z); })) {
    SetElevationInteractively(session, *z);
  }
  EndCommand(session);
}

void InterpolateElevationCommand(Session& session) {
  if (!RanOverFence(session, [&](int i) { InterpolateOne(session, i, false); })) {
    InterpolateInteractively(session);
  }
  EndCommand(session);
}

void InterpolateZeroElevationsCommand(Session& session) {
  session.contours.RangeStale = true;
  if (ConfirmDialog(session, TerrainMessage(Terrain::kZeroQuestion))) {
    ShowPrompt(session, TerrainMessage(Terrain::kWorking));
    ShowProgressText(session, "%0");
    const CancelRun run = InterpolateZeroElevations(session.tin, session.project, session.port);
    session.port.HideProgress();
    if (run.changed > 0) ShowTinChanges(session);
  }
  EndCommand(session);
}

void RegisterPointEditCommands(CommandTable& table) {
  table.Register(kAddPoint, "Nokta &Ekle", 27, AsTinEditStep(AddPointCommand));
  table.Register(kMovePoint, "Nokta &Kaydır", 28, AsTinEditStep(MovePointCommand));
  table.Register(kSetElevation, "Nokta Kot &Değiştir", 29, AsTinEditStep(SetElevationCommand));
  table.Register(kInterpolate, "K&ot İnterpolasyonu", 30, AsTinEditStep(InterpolateElevationCommand));
  table.Register(kInterpolateZeros, "Ko&t İnterpolasyonu( tüm 0 kotlar  için)", 31,
                 AsTinEditStep(InterpolateZeroElevationsCommand));
}

}  // namespace varn
