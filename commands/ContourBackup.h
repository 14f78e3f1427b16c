#pragma once
// The contour file as it was when the project was opened. The first contour
// run after an open keeps it as ".~UN"; when the user then gives up the
// project's changes, it comes back, so discarding restores the contours too.

namespace varn {

struct Session;

// Before a contour run rewrites the contour file: keeps the file of the
// opening as the backup, once per open project.
void BackUpContoursBeforeRun(Session& session);

// After the user discarded the project's changes: puts the backup back as
// the contour file and forgets it.
void RestoreContoursOfOpening(Session& session);

}  // namespace varn
