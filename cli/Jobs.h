#pragma once
// The jobs of varn-cli. Each returns the exit status: 0 done, 1 the job
// failed (message on stderr), 2 wrong usage.

#include <span>
#include <string_view>

namespace varn {
struct Session;
}

namespace varn::cli {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

using Args = std::span<const std::string_view>;

int ExecJob(Args args);
int CommandsJob(Args args);
int ContoursJob(Args args);
int InfoJob(Args args);
int ExportTinJob(Args args);
int ExportDxfJob(Args args);
int Render3dJob(Args args);
int QueryJob(Args args);
int TriangulateJob(Args args);
int RenderJob(Args args);
int ExportLandXmlJob(Args args);
int ImportLandXmlJob(Args args);
int ExportGisJob(Args args);
int ImportRasterJob(Args args);
int ImportCsvJob(Args args);

// Opens a project for a job that nobody answers: a question it would ask (a
// password, a missing file) is reported on stderr and the project is not
// opened.
bool OpenProjectForJob(Session& session, std::string_view path);

// Unsaved points of TIN edits are taken back by every job: nobody is there to
// answer, and without them the TIN would not load. The question goes to
// stderr as a note.
bool TakeBackWithNote(std::string_view question);

}  // namespace varn::cli
