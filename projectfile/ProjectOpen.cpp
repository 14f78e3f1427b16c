/*
 * Opens a project in two steps, and the caller runs them in order. First, CheckProjectPassword
 * asks for the password of a ".KPD5" file, reading only its header and password section, before
 * anything is loaded. Then OpenProjectData resets the project's flags and tables and reads either
 * a version-5 file through ReadProjectFile or an older project through ImportLegacyProject. After
 * a successful read it takes the contour parameters and creates empty ".~und" and ".~red"
 * journals. Both functions report problems through the InteractionPort and return false when the
 * project must not be used.
 */
#include "projectfile/ProjectOpen.h"

#include <fstream>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "base/Cp1254.h"
#include "base/Paths.h"
#include "contours/ContourFile.h"
#include "contours/ContourSettings.h"
#include "messages/FileProblem.h"
#include "model/Project.h"
#include "projectfile/LegacyImport.h"
#include "projectfile/ProjectFileFormat.h"
#include "projectfile/ProjectReader.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWrongVersion = "versiyon 5.0 değil !";
constexpr std::string_view kWrongPassword = "Yanlış password ! Yeniden giriniz..";
constexpr std::string_view kPasswordDialog = "TDlgPassGir";
constexpr std::string_view kPasswordControl = "Password";
// The header's offset slot of the password section.
constexpr std::size_t kPasswordOffsetAt = 79;

// The saved file and its ".~KPD5" backup both count as version 5. The extension is compared
// upper-cased, so the name's case does not matter.
bool IsVersion5(const fs::path& path) {
  const std::string ext = UpperExtension(path);
  return ext == ".KPD5" || ext == ".~KPD5";
}

// The stored block, or nullopt when the header does not lead to one.
std::optional<PasswordBlockBytes> ReadPasswordBlock(std::ifstream& in, std::int32_t offset,
                                                    std::uintmax_t size) {
  // The end is summed in 64 bits, so an offset near the int32 maximum cannot wrap around before it
  // is compared with the file size.
  const std::uint64_t end =
      static_cast<std::uint64_t>(offset) + SectionHeader::kSize + kpd5::kPasswordBlockSize;
  // There is no block when the offset points inside the file header or the section would run past
  // the end of the file. A size of 0, passed when the size query failed, always takes this path.
  if (offset < static_cast<std::int32_t>(kpd5::kHeaderSize) || end > size) return std::nullopt;
  // Skips the section's own header to land on the block bytes.
  in.seekg(offset + static_cast<std::streamoff>(SectionHeader::kSize));
  PasswordBlockBytes block{};
  in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
  if (!in) return std::nullopt;
  return block;
}

// Both journals are truncated to zero length, so undo and redo start empty for this project.
// Failures to create them go unnoticed.
void CreateEmptyJournals(const fs::path& path) {
  for (const char* ext : {".~und", ".~red"}) {
    std::ofstream(WithExtension(path, ext), std::ios::binary | std::ios::trunc);
  }
}

}  // namespace

bool CheckProjectPassword(const fs::path& path, InteractionPort& port,
                          const std::string& scrambleKey) {
  // The error-code overload keeps the check from throwing, so an inaccessible path counts as
  // missing.
  std::error_code missing;
  if (!fs::is_regular_file(path, missing)) {
    port.Message(FileProblemText(path));
    return false;
  }
  // Only ".KPD5" is gated: a ".~KPD5" backup or an older project passes without a password.
  if (UpperExtension(path) != ".KPD5") return true;
  std::ifstream in(path, std::ios::binary);
  Bytes header(kpd5::kHeaderSize);
  in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
  // A file shorter than the header, or one without the magic, is refused with the version message.
  if (!in || !kpd5::HasMagic(header)) {
    port.Message(kWrongVersion);
    return false;
  }
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  const auto block =
      ReadPasswordBlock(in, LoadLE<std::int32_t>(header.data() + kPasswordOffsetAt), ec ? 0 : size);
  // A header without a readable password section leaves the decision to the
  // reader, which reports the damage.
  if (!block || !IsPasswordProtected(*block)) return true;
  const std::string password = UnscramblePassword(*block, scrambleKey);
  // Loops until the typed text matches or the dialog is cancelled. Each wrong entry shows the
  // message and reopens the dialog with an empty field.
  for (;;) {
    DialogValues values = {{std::string(kPasswordControl), ""}};
    if (port.RunDialog(kPasswordDialog, values) == DialogButton::Cancel) return false;
    // The dialog gives UTF-8, so the typed text is converted to code page 1254 before it is
    // compared with the unscrambled password.
    if (Utf8ToCp1254(values[0].second) == password) return true;
    port.Message(kWrongPassword);
  }
}

bool OpenProjectData(const fs::path& path, Project& project, ContourSettings& contours,
                     InteractionPort& port) {
  const bool version5 = IsVersion5(path);
  // Cleared so that a password from a previous project cannot carry over, including into an
  // imported older project.
  project.PasswordBlock = {};
  project.Parameters.SetFlag(ProjectParameters::kPointsFollowLayers, false);
  project.Parameters.SetFlag(ProjectParameters::kClipHatching, false);
  if (!version5) project.SetEntityCounter(0);
  project.TextTable.Clear();
  // An imported older project starts out marked as changed; a version-5 file starts unchanged.
  project.ProjectChanged = !version5;
  project.SectionsLostOnReading.clear();

  // A file without the version mark is no project: it stops at its message
  // instead of being read as one and sent looking for a triangle file.
  if (version5 && !kpd5::HasMagic(ReadFilePrefix(path, kpd5::kHeaderSize))) {
    port.Message(kWrongVersion);
    // A refused file is not left marked as a changed project.
    project.ProjectChanged = false;
    return false;
  }
  if (version5) {
    if (!ReadProjectFile(path, project, port)) {
      port.ShowPrompt("");
      project.ProjectChanged = false;
      return false;
    }
  } else if (!ImportLegacyProject(path, project, port)) {
    port.ShowPrompt("");
    return false;
  }
  project.ProjectOpen = true;

  // When the contour file yields no parameters, contours are marked unavailable and the stored
  // values are left as they were.
  if (const auto stored = ReadContourParameters(path)) {
    contours.StoredInterval = stored->interval;
    contours.LabelEvery = stored->labelEvery;
    contours.StoredMethod = stored->method;
    contours.LabelTextSize = stored->labelTextSize;
    contours.ContoursAvailable = true;
  } else {
    contours.ContoursAvailable = false;
  }
  port.ShowPrompt("");

  // The limits are rounded only for imported projects; the parameter repair that follows runs for
  // both kinds.
  if (!version5) RoundLegacyLimits(project);
  project.Parameters.RepairOnOpening();
  CreateEmptyJournals(path);
  return true;
}

}  // namespace varn
