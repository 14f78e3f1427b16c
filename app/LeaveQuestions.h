#pragma once
// The questions asked before a changed project is left, for another project
// or because the program closes. Every way out of a changed project either
// saves it or has the user's "Evet" to CAD 841's "Hayır" and to at least one
// more question.

namespace varn {

struct Session;

enum class LeaveReason { Open, Close };

enum class LeaveAnswer {
  Stay,       // a question was answered "Hayır": nothing happens
  Unchanged,  // nothing to ask
  Discarded,  // the changes are given up
  // Closing without saving after TIN commands added points: the program
  // closes at once, without rewriting the coordinate triangle file.
  DiscardedNewPoints,
  Saved,
};

// CAD 841, then terrain 42 (when points were added) and CAD 842 or CAD 843,
// in the order the reason asks for. A save that fails keeps the project
// (Stay), so nothing is lost.
LeaveAnswer AskBeforeLeaving(Session& session, LeaveReason reason);

}  // namespace varn
