/*
 * Asks the leave questions through the session's port and acts on the answers: AskBeforeLeaving
 * asks whether to save, then Save confirms and writes, or Discard asks its one or two questions
 * and restores the contours. Every answer except Stay and DiscardedNewPoints clears
 * ProjectChanged.
 */
#include "app/LeaveQuestions.h"

#include "app/BusyCursor.h"
#include "commands/ContourBackup.h"
#include "commands/ProjectSession.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

bool Ask(Session& session, std::string_view text) {
  return session.port.ConfirmDialog(text);
}

LeaveAnswer Discard(Session& session, LeaveReason reason) {
  // Added points get their own question first; when closing, a yes to it ends here without the
  // discard question and without restoring the contours.
  if (session.tin.NewPointsAdded) {
    if (!Ask(session, TerrainMessage(Terrain::kNewPointsQuestion))) return LeaveAnswer::Stay;
    if (reason == LeaveReason::Close) return LeaveAnswer::DiscardedNewPoints;
  }
  if (!Ask(session, CadMessage(Cad::kDiscardQuestion))) return LeaveAnswer::Stay;
  // The contours go back to their state at opening, and clearing the flag makes a second call
  // report Unchanged.
  RestoreContoursOfOpening(session);
  session.project.ProjectChanged = false;
  return LeaveAnswer::Discarded;
}

LeaveAnswer Save(Session& session) {
  if (!Ask(session, CadMessage(Cad::kSaveConfirm))) return LeaveAnswer::Stay;
  // The busy cursor lasts until Save returns, which covers the whole write.
  const BusyCursor busy;
  // A failed save leaves ProjectChanged set, so a later attempt to leave asks again.
  if (!SaveSessionProject(session)) return LeaveAnswer::Stay;
  session.project.ProjectChanged = false;
  return LeaveAnswer::Saved;
}

}  // namespace

LeaveAnswer AskBeforeLeaving(Session& session, LeaveReason reason) {
  // A closed project, or an open one with no changes, is left without any question.
  if (!session.project.ProjectOpen || !session.project.ProjectChanged) {
    return LeaveAnswer::Unchanged;
  }
  if (Ask(session, CadMessage(Cad::kSaveQuestion))) return Save(session);
  return Discard(session, reason);
}

}  // namespace varn
