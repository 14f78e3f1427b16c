/*
 * Carries out the symbol dialog's steps on a library and project that the caller owns. Each step
 * asks the port for a file name or text, then reads, decodes, encodes or writes through the format
 * and upkeep functions. It then updates the library, the project's library-name parameter and
 * ProjectChanged, together with this editor's changed_ and selected_. Read and decode failures end
 * in the damaged-library message, and write failures end in WriteFailed's message. Adopt is the
 * one place where a loaded or imported library replaces the current one and the selection is
 * reset.
 */
#include "symbols/SymbolLibraryEditor.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include "base/FileIo.h"
#include "base/FindFile.h"
#include "base/Paths.h"
#include "messages/Catalogues.h"
#include "symbols/CellLibrary.h"
#include "symbols/LibraryFiles.h"
#include "symbols/OlderSymbolTable.h"
#include "symbols/SymbolLibraryFormat.h"
#include "symbols/SymbolLibraryUpkeep.h"

namespace varn {
namespace {

// Used by StemName, which cuts the stem by bytes.
constexpr std::size_t kLibraryNameCapacity = 8;

std::string WriteFailed(const std::filesystem::path& file) {
  return file.string() + " dosyası yazılamadı ! Eski dosya olduğu gibi duruyor.";
}

// Any runtime_error from reading becomes an empty result, so callers report a damaged file instead
// of propagating the exception.
std::optional<Bytes> ReadBytes(const std::filesystem::path& file) {
  try {
    return ReadWholeFile(file);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// Any error from the comparison counts as a different directory, so the load is refused.
bool SameDirectory(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  const bool same = std::filesystem::equivalent(a, b, ec);
  return !ec && same;
}

// The chosen name without directory and extension, cut to 8 characters.
std::string StemName(const std::filesystem::path& file) {
  std::string name = file.stem().string();
  if (name.size() > kLibraryNameCapacity) name.resize(kLibraryNameCapacity);
  return name;
}

}  // namespace

SymbolLibraryEditor::SymbolLibraryEditor(SymbolLibrary& library, Project& project,
                                         std::filesystem::path dataDirectory, InteractionPort& port)
    : library_(library), project_(project), dataDirectory_(std::move(dataDirectory)), port_(port) {}

std::string SymbolLibraryEditor::LibraryName() const {
  return LibraryNameOrDefault(project_.Parameters.Text(ProjectParameters::kSymbolLibraryName));
}

// An out-of-range position clears the selection rather than keeping a stale one; e.g. 7 in a
// 5-symbol library gives 0.
void SymbolLibraryEditor::SelectSymbol(int position) {
  selected_ = position >= 1 && position <= library_.SymbolCount() ? position : 0;
}

bool SymbolLibraryEditor::AddSymbolSlot() {
  // The varn:: qualification calls the upkeep function of the same name, not this member.
  if (!varn::AddSymbolSlot(library_)) return false;
  changed_ = true;
  return true;
}

bool SymbolLibraryEditor::RenameSymbol() {
  // SelectSymbol, SaveLibrary and Adopt keep any nonzero selection inside the library, so the
  // index below is valid.
  if (selected_ == 0) {
    port_.Message(CadMessage(Cad::kChooseSymbol));
    return false;
  }
  const SymbolItem& item = library_.symbols[static_cast<std::size_t>(selected_ - 1)];
  // The symbol's number, then the title text, then the prompt on a second line.
  const std::string label = std::to_string(item.number) +
                            std::string(CadMessage(Cad::kSymbolNumberTitle)) + "\n" +
                            std::string(CadMessage(Cad::kSymbolNamePrompt));
  const auto answer = port_.InputText(label, item.description);
  // An empty answer leaves both the description and the changed flag as they were.
  if (!answer) return false;
  varn::RenameSymbol(library_, selected_, *answer);
  changed_ = true;
  return true;
}

bool SymbolLibraryEditor::NewLibrary() {
  const auto chosen = port_.SaveFile("Yeni Tablo Yap", kSymbolSaveFilter, dataDirectory_.string());
  if (!chosen) return false;
  project_.Parameters.SetText(ProjectParameters::kSymbolLibraryName, LibraryNameFromFile(*chosen));
  project_.ProjectChanged = true;
  library_ = SymbolLibrary{};
  selected_ = 0;
  // On the emptied library this always adds slot 1 and sets changed_.
  AddSymbolSlot();
  return true;
}

std::filesystem::path SymbolLibraryEditor::FileOf(const std::string& name) const {
  return LibraryFile(dataDirectory_, name, kSymbolLibraryExtension);
}

bool SymbolLibraryEditor::Write(const std::filesystem::path& file) {
  // A failed write is reported with the file name; the caller decides what to restore.
  if (WriteFileAtomically(file, EncodeSymbolLibrary(library_))) return true;
  port_.Message(WriteFailed(file));
  return false;
}

bool SymbolLibraryEditor::SaveLibrary() {
  const auto chosen = port_.SaveFile("TabloKayit", kSymbolSaveFilter, dataDirectory_.string());
  if (!chosen) return false;
  const std::string name = LibraryNameFromFile(*chosen);
  // DropEmptyTail edits in place, so this copy lets a failed write put the dropped slots back.
  const SymbolLibrary before = library_;
  DropEmptyTail(library_);
  if (!Write(FileOf(name))) {
    library_ = before;
    return false;
  }
  // Dropping the empty tail can remove the selected slot; e.g. if slot 6 of 6 is selected and
  // empty, 5 symbols remain and the selection is cleared.
  if (selected_ > library_.SymbolCount()) selected_ = 0;
  project_.Parameters.SetText(ProjectParameters::kSymbolLibraryName, name);
  project_.ProjectChanged = true;
  changed_ = false;
  return true;
}

bool SymbolLibraryEditor::AppendLibrary() {
  const auto chosen =
      port_.OpenFile("Sembol Tablosu Ekle", kSymbolSaveFilter, dataDirectory_.string());
  if (!chosen) return false;
  // The chosen name goes through WithExtension with the library extension, and an empty path from
  // a failed lookup ends the step without a message.
  const std::filesystem::path file =
      FindExistingFile(WithExtension(*chosen, std::string(kSymbolLibraryExtension)))
          .value_or(std::filesystem::path());
  if (file.empty()) return false;
  const auto bytes = ReadBytes(file);
  // An unreadable file and bytes that do not decode both lead to the same damaged-library message.
  const auto other = bytes ? DecodeSymbolLibrary(*bytes) : std::nullopt;
  if (!other) {
    port_.Message(DamagedLibraryMessage(file));
    return false;
  }
  // The library name stays; only the appended symbols mark the library and project as changed.
  varn::AppendLibrary(library_, *other);
  changed_ = true;
  project_.ProjectChanged = true;
  return true;
}

// Shared by loading and importing; each caller sets changed_ itself afterwards, because the two
// differ.
void SymbolLibraryEditor::Adopt(SymbolLibrary library, const std::string& name) {
  library_ = std::move(library);
  selected_ = 0;
  project_.Parameters.SetText(ProjectParameters::kSymbolLibraryName, name);
  project_.ProjectChanged = true;
}

bool SymbolLibraryEditor::LoadLibrary() {
  const auto chosen =
      port_.OpenFile("Yeni Sembol Tablosu Yükleme", kSymbolOpenFilter, dataDirectory_.string());
  if (!chosen) return false;
  const std::filesystem::path file(*chosen);
  const std::string extension = UpperExtension(file);
  // Cell libraries skip the data-directory check below, because the import writes its result into
  // that directory.
  if (extension == ".CEL") return ImportCellLibrary(file);
  // A bare file name has an empty parent, so the current directory is compared instead.
  if (!SameDirectory(file.parent_path().empty() ? "." : file.parent_path(), dataDirectory_)) {
    port_.Message(std::string(CadMessage(Cad::kLibrariesBelong)) + dataDirectory_.string() +
                  std::string(CadMessage(Cad::kInDataDirectory)));
    return false;
  }
  const auto bytes = ReadBytes(file);
  std::optional<SymbolLibrary> loaded;
  if (bytes) {
    // The upper-cased extension picks the decoder: only .SBI uses the older table, and every other
    // extension is decoded as the current format.
    loaded = extension == ".SBI" ? DecodeOlderSymbolTable(*bytes) : DecodeSymbolLibrary(*bytes);
  }
  if (!loaded) {
    port_.Message(DamagedLibraryMessage(file));
    return false;
  }
  Adopt(std::move(*loaded), StemName(file));
  // An older table lives on only in memory until it is saved in today's form.
  changed_ = extension == ".SBI";
  return true;
}

bool SymbolLibraryEditor::ImportCellLibrary(const std::filesystem::path& file) {
  const auto bytes = ReadBytes(file);
  if (!bytes) {
    port_.Message(DamagedLibraryMessage(file));
    return false;
  }
  CellLibraryImport converted = DecodeCellLibrary(*bytes);
  if (!converted.library) {
    port_.Message(DamagedLibraryMessage(file) + "\n" + converted.problem);
    return false;
  }
  const std::string name = StemName(file);
  const std::filesystem::path target = FileOf(name);
  std::error_code ec;
  // An error while checking for the file counts as no file, so the write goes ahead without
  // asking.
  if (std::filesystem::exists(target, ec) &&
      !port_.ConfirmDialog(target.string() + " dosyası var. Üzerine yazılsın mı ?")) {
    return false;
  }
  // The file is written before adopting, so a failed write leaves the library and the project
  // untouched.
  if (!WriteFileAtomically(target, EncodeSymbolLibrary(*converted.library))) {
    port_.Message(WriteFailed(target));
    return false;
  }
  Adopt(std::move(*converted.library), name);
  // The file on disk already matches memory, so nothing is left to save.
  changed_ = false;
  // Skipped elements are only reported; the import still counts as a success.
  if (converted.skippedElements > 0) {
    port_.ShowPrompt(std::to_string(converted.skippedElements) +
                     " öğe sembole çevrilemedi (yazı, iç içe hücre ...)");
  }
  return true;
}

}  // namespace varn
