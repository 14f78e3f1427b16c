/*
 * Commands that read a boundary from a file and write the TIN out as text. Both open their file
 * dialog in the project folder kept in the project parameters, and remember the folder of the
 * chosen file for next time. Loading redraws every window afterwards; exporting asks first whether
 * cancelled triangles are included. Both end the command through EndCommand, and
 * RegisterTinFileCommands binds them to their command numbers.
 */
#include "commands/TinFileCommands.h"

#include <filesystem>
#include <optional>
#include <string>

#include "base/Paths.h"
#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"
#include "terrain/BoundaryFile.h"
#include "terrain/TinExport.h"

namespace varn {
namespace {

constexpr int kLoadBoundary = 14314;
constexpr int kExportTin = 14412;
// The title the main window's save dialog keeps from its design.
constexpr std::string_view kSaveTitle = "YENİ";

std::string ProjectFolder(const Session& session) {
  return session.project.Parameters.Text(ProjectParameters::kProjectDirectory);
}

// File dialogs open where the user last chose a file.
void RememberFolder(Session& session, const std::filesystem::path& chosen) {
  session.project.Parameters.SetProjectFolder(chosen.parent_path());
}

}  // namespace

void LoadBoundaryCommand(Session& session) {
  BoundaryPolygon& boundary = session.tin.Boundary;
  boundary.Clear();
  EndCommand(session);
  const std::optional<std::string> chosen =
      session.port.OpenFile("", TerrainMessage(Terrain::kBoundaryFilter), ProjectFolder(session));
  if (chosen) {
    RememberFolder(session, *chosen);
    BoundaryFileContents contents = ReadBoundaryFile(*chosen);
    // A read error is shown, but whatever vertices were read are still kept and the boundary is
    // still switched on.
    if (!contents.error.empty()) session.port.Message(contents.error);
    SeparateNeighbours(contents.vertices);
    boundary.Vertices = std::move(contents.vertices);
    boundary.Sinir = true;
  }
  // The redraw runs even when the dialog was cancelled, since the old boundary was cleared above.
  WriteEdCommand(session, "ALLREDRAW");
}

void ExportTinCommand(Session& session) {
  // The question comes before the file dialog, so its answer is fixed even if no file is chosen.
  const bool withCancelled = ConfirmDialog(session, TerrainMessage(Terrain::kExportQuestion));
  const std::optional<std::string> chosen = session.port.SaveFile(
      kSaveTitle, TerrainMessage(Terrain::kTinFilter), ProjectFolder(session));
  if (chosen) {
    RememberFolder(session, *chosen);
    // The file is written under this name, not the one typed; the header gives the extension as
    // .tin.
    const std::filesystem::path path = WithExtension(*chosen, ".tin");
    const std::string error = WriteTinText(path, session.tin, session.project, withCancelled);
    if (!error.empty()) session.port.Message(error);
  }
  EndCommand(session);
}

void RegisterTinFileCommands(CommandTable& table) {
  table.Register(kLoadBoundary, "&Sınır", LoadBoundaryCommand);
  table.Register(kExportTin, "Uluslararası TIN formatı", 37, ExportTinCommand);
}

}  // namespace varn
