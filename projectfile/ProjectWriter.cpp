/*
 * Encodes a Project as version-5 bytes and saves them. EncodeProjectFile writes a placeholder
 * header with zero offsets and appends each section of kpd5::kSectionIds in order through
 * PutSection, noting where each begins. It then overwrites the header with the real offsets.
 * WriteProjectFile and SaveProject fail as a whole on any error. SaveProjectWithBackup replaces a
 * failing section with an empty one, keeps the old file as ".~kpd5", moves the ".ini" aside and
 * writes image copies. A project read from a damaged file keeps its original through
 * KeepDamagedOriginal first, and a successful save clears its list of lost sections.
 */
#include "projectfile/ProjectWriter.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Cp1254.h"
#include "base/FileIo.h"
#include "base/Paths.h"
#include "messages/Catalogues.h"
#include "model/Project.h"
#include "projectfile/ParameterSync.h"
#include "projectfile/ProjectFileFormat.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

std::string SaveFailureText(std::string_view before) {
  return std::string(before) + std::string(CadMessage(Cad::kWriteError)) + '\r' +
         std::string(CadMessage(Cad::kCheckDisk));
}

// Progress captions of the large sections, shown by the backup-keeping save.
std::optional<Cad> ProgressMessageOf(std::int32_t id) {
  switch (id) {
    case 3:
      return Cad::kSavingPoints;
    case 6:
      return Cad::kSavingLines;
    case 7:
      return Cad::kSavingTexts;
    case 13:
      return Cad::kSavingElements;
    default:
      return std::nullopt;
  }
}

void PutHeader(Bytes& out, std::int32_t id, std::size_t count, std::size_t bytes) {
  // Count and size are narrowed to int32, the width the reader expects in a section header.
  AppendRecord(
      SectionHeader{id, static_cast<std::int32_t>(count), static_cast<std::int32_t>(bytes)}, out);
}

template <std::size_t N>
void PutBytes(Bytes& out, const std::array<std::uint8_t, N>& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

template <class R>
void PutTable(Bytes& out, std::int32_t id, std::span<const R> records) {
  // The byte size is the count times the fixed record size, the same relation CheckSection demands
  // on reading.
  PutHeader(out, id, records.size(), records.size() * R::kSize);
  for (const R& r : records) AppendRecord(r, out);
}

// A name with its blanks trimmed, never to nothing.
std::string TrimmedFontName(const std::string& name) {
  const std::size_t first = name.find_first_not_of(' ');
  // A name made only of blanks keeps its first blank, so it never becomes empty: "   " gives " ",
  // and "  Arial " gives "Arial".
  if (first == std::string::npos) return name.substr(0, 1);
  const std::size_t last = name.find_last_not_of(' ');
  return name.substr(first, last - first + 1);
}

void PutStringEntries(Bytes& out, std::int32_t id, const std::vector<std::string>& entries,
                      bool bytesAreTextLengths) {
  // The header's byte field is 4 per entry. For the colour list it is the sum of each entry's code
  // page 1254 length, capped at 255, so "ab" and "cd" give 4. The entries themselves are always
  // written at the fixed entry size.
  std::size_t bytes = 4 * entries.size();
  if (bytesAreTextLengths) {
    bytes = 0;
    for (const std::string& e : entries)
      bytes += std::min<std::size_t>(Utf8ToCp1254(e).size(), 255);
  }
  PutHeader(out, id, entries.size(), bytes);
  RecordWriter writer(out);
  for (const std::string& entry : entries) {
    // Each entry is its length, then a short string of at most kStringEntrySize - 1 characters,
    // matching the length-then-count-byte layout the reader expects.
    writer(kpd5::kStringEntrySize);
    writer.ShortString(entry, kpd5::kStringEntrySize - 1);
  }
}

void PutSection(Bytes& out, std::int32_t id, Project& project, const ProjectWriteOptions& options) {
  switch (id) {
    case 0:
      PutHeader(out, 0, 14, ProjectLimits::kSize);
      AppendRecord(project.Limits, out);
      break;
    case 1:
      PutHeader(out, 1, 1, ProjectParameters::kSize);
      AppendRecord(project.Parameters, out);
      break;
    case 2:
      PutTable(out, id, project.LayerTable.Records());
      break;
    case 3: {
      const auto own = project.PointTable.Records();
      // The project's own points are written first and then the added ones, and the header counts
      // both together.
      const std::size_t count = own.size() + options.addedPoints.size();
      PutHeader(out, id, count, count * PointRecord::kSize);
      out.reserve(out.size() + count * PointRecord::kSize);
      for (const PointRecord& p : own) AppendRecord(p, out);
      for (const PointRecord& p : options.addedPoints) AppendRecord(p, out);
      break;
    }
    case 4:
      PutTable(out, id, project.TraverseTable.Records());
      break;
    case 5:
      PutTable(out, id, project.TriangulationTable.Records());
      break;
    case 6:
      PutTable(out, id, project.LineTable.Records());
      break;
    case 7: {
      // Empty slots are skipped, so the header count matches the texts written.
      std::vector<const TextRecord*> texts;
      for (const auto& slot : project.TextTable.Records()) {
        if (slot) texts.push_back(&*slot);
      }
      PutHeader(out, id, texts.size(), texts.size() * TextRecord::kFixedSize);
      RecordWriter writer(out);
      for (const TextRecord* text : texts) text->Write(writer);
      break;
    }
    case 8: {
      std::vector<const RegionRecord*> regions;
      for (const auto& slot : project.RegionTable.Records()) {
        if (slot) regions.push_back(&*slot);
      }
      PutHeader(out, id, regions.size(), regions.size() * RegionRecord::kFixedSize);
      RecordWriter writer(out);
      for (const RegionRecord* region : regions) {
        // Each region is preceded by its own sub-header with vertex count and encoded size, which
        // the reader compares with the decoded region.
        PutHeader(out, kpd5::kRegionSubHeaderId, region->vertices.size(), region->Size());
        region->Write(writer);
      }
      break;
    }
    case 10:
      PutTable(out, id, project.SymbolTable.Records());
      break;
    case 11:
      PutTable(out, id, project.RsTable.Records());
      break;
    case 12:
      PutTable(out, id, project.BuildingRsTable.Records());
      break;
    case 13:
      PutTable(out, id, project.ElementTable.Records());
      break;
    case 14:
      PutTable(out, id, std::span<const PdtBlock>(project.PdtList));
      break;
    case 15: {
      const auto& sheets = project.SheetIndex.records;
      const std::size_t count = sheets.size();
      // Only a non-empty index writes the sheet header block, and its bytes are counted; an empty
      // index writes a bare header that the reader skips.
      PutHeader(out, id, count, count * SheetRecord::kSize + (count >= 1 ? 22 : 0));
      if (count >= 1) {
        PutBytes(out, SheetHeaderForWriting(project, options.keepBackup));
        for (const SheetRecord& sheet : sheets) AppendRecord(sheet, out);
      }
      break;
    }
    case 16: {
      std::vector<FontEntry> fonts = project.FontTable;
      // Trimming is done on a copy, leaving the project's font table unchanged.
      for (FontEntry& font : fonts) font.name = TrimmedFontName(font.name);
      PutTable(out, id, std::span<const FontEntry>(fonts));
      break;
    }
    case 17:
      PutStringEntries(out, id, project.ReferenceProjects, false);
      break;
    case 18:
      PutStringEntries(out, id, project.CustomColours, true);
      break;
    case 19:
      PutHeader(out, id, 1, kpd5::kPasswordBlockSize);
      PutBytes(out, project.PasswordBlock);
      break;
    case 20:
      PutTable(out, id, project.ImageTable.Records());
      break;
    case 21:
      PutTable(out, id, project.NamedViewTable.Records());
      break;
    default:
      throw std::logic_error("no such section");
  }
}

void PutFileHeader(Bytes& out, const std::vector<std::int32_t>& offsets) {
  RecordWriter writer(out);
  writer.ShortString(std::string(kpd5::kMagic), static_cast<int>(kpd5::kMagic.size()));
  writer(kpd5::kVersion);
  for (std::int32_t offset : offsets) writer(offset);
  writer(std::array<std::uint8_t, 36>{});
}

void WriteImageCopies(const Project& project) {
  for (const ImageRecord& image : project.ImageTable.Records()) {
    const fs::path beside = WithExtension(fs::path(image.Path()), ".eim");
    std::error_code ec;
    // A copy with the ".eim" extension goes beside each image whose directory exists; whether the
    // write succeeds is not checked.
    if (!fs::is_directory(beside.parent_path(), ec)) continue;
    WriteFileAtomically(beside, image.raw.bytes);
  }
}

// The file as it is on the disk becomes `backup`, a copy written whole, so
// that the project keeps its own name whatever fails afterwards. False when
// the copy cannot be made; no file at `path` leaves no backup.
bool CopyAsBackup(const fs::path& path, const fs::path& backup) {
  std::error_code ec;
  // With no file at `path`, any stale backup is removed and the call succeeds.
  if (!fs::exists(path, ec)) {
    fs::remove(backup, ec);
    return true;
  }
  try {
    // The whole file is read into memory and written atomically under the backup name; a
    // runtime_error while reading gives false.
    return WriteFileAtomically(backup, ReadWholeFile(path));
  } catch (const std::runtime_error&) {
    return false;
  }
}

// A project read from a damaged file lacks the sections after the damage. Its
// first save keeps the file it overwrites as ".~kpd5" and says what the new
// file lacks. False (and the save must not go on) when the backup cannot be
// made.
bool KeepDamagedOriginal(const fs::path& path, const Project& project, InteractionPort& port) {
  if (project.SectionsLostOnReading.empty()) return true;
  const fs::path backup = WithExtension(path, ".~kpd5");
  std::error_code ec;
  // Checked before copying; it decides whether the message mentions the kept file.
  const bool onDisk = fs::exists(path, ec);
  if (!CopyAsBackup(path, backup)) {
    port.Message(SaveFailureText(backup.string()));
    return false;
  }
  std::string text = "Proje dosyası bozuk okunmuştu; okunamayan bölümler (" +
                     project.SectionsLostOnReading + ") bu kayıtta yer almıyor.";
  if (onDisk) text += "\rDiskteki eski dosya " + backup.string() + " olarak saklandı.";
  port.Message(text);
  return true;
}

}  // namespace

Bytes EncodeProjectFile(Project& project, const ProjectWriteOptions& options,
                        InteractionPort& port) {
  // With backup saving and no points, the tables that reference points are emptied, as the reader
  // would drop them anyway.
  if (options.keepBackup && project.PointTable.Count() == 0) {
    project.LineTable.Clear();
    project.RegionTable.Clear();
    project.SymbolTable.Clear();
    project.BuildingRsTable.Clear();
  }
  Bytes out;
  // Reserves the header's space at the start; the real offsets are filled in once every section
  // has been written.
  PutFileHeader(out, std::vector<std::int32_t>(kpd5::kOffsetCount, 0));
  std::vector<std::int32_t> offsets;
  for (std::size_t position = 0; position < kpd5::kSectionIds.size(); ++position) {
    const std::int32_t id = kpd5::kSectionIds[position];
    // Every section after the first records the buffer offset where its header begins.
    if (position > 0) offsets.push_back(static_cast<std::int32_t>(out.size()));
    if (options.keepBackup) {
      if (const std::optional<Cad> message = ProgressMessageOf(id))
        port.ShowPrompt(CadMessage(*message));
    }
    const std::size_t start = out.size();
    try {
      PutSection(out, id, project, options);
    } catch (const std::exception&) {
      // Without backup saving, the failure propagates and nothing is written. With it, the partial
      // section is cut back and replaced by an empty header, and the message names that section.
      if (!options.keepBackup) throw;
      port.Message(SaveFailureText(kpd5::kWriterNames[position]));
      out.resize(start);
      PutHeader(out, id, 0, 0);
    }
  }
  Bytes header;
  PutFileHeader(header, offsets);
  // The rebuilt header is copied over the placeholder at the start of the buffer.
  std::copy(header.begin(), header.end(), out.begin());
  if (options.keepBackup) port.ShowPrompt("");
  return out;
}

void WriteProjectFile(const fs::path& path, Project& project,
                      std::span<const PointRecord> addedPoints, InteractionPort& port) {
  // Encodes without backup behaviour, so a failing section throws before any file is touched.
  const Bytes bytes = EncodeProjectFile(project, {addedPoints, false}, port);
  // The damaged original is kept before the write. Either failure throws to SaveProject, which
  // shows the save failure.
  if (!KeepDamagedOriginal(path, project, port)) throw std::runtime_error(path.string());
  if (!WriteFileAtomically(path, bytes)) throw std::runtime_error(path.string());
  // Cleared only after a successful write, so after a failed save the next save keeps the damaged
  // original again.
  project.SectionsLostOnReading.clear();
}

bool SaveProject(const fs::path& path, Project& project, std::span<const PointRecord> addedPoints,
                 InteractionPort& port) {
  port.ShowPrompt(CadMessage(Cad::kSaving));
  try {
    WriteProjectFile(path, project, addedPoints, port);
  } catch (const std::exception&) {
    port.ShowPrompt("");
    port.Message(SaveFailureText(path.string()));
    return false;
  }
  port.ShowPrompt("");
  project.ProjectChanged = false;
  return true;
}

bool SaveProjectWithBackup(const fs::path& path, Project& project,
                           std::span<const PointRecord> addedPoints, InteractionPort& port) {
  // Everything is encoded before any file on disk changes.
  const Bytes bytes = EncodeProjectFile(project, {addedPoints, true}, port);
  // Backups are copies and the new file replaces the old one in a single
  // rename: a failure at any step leaves the project under its own name.
  const bool damaged = !project.SectionsLostOnReading.empty();
  if (damaged) {
    if (!KeepDamagedOriginal(path, project, port)) return false;
  } else if (!CopyAsBackup(path, WithExtension(path, ".~kpd5"))) {
    port.Message(SaveFailureText(""));
    return false;
  }
  if (!WriteFileAtomically(path, bytes)) {
    port.Message(SaveFailureText(""));
    return false;
  }
  project.SectionsLostOnReading.clear();
  const fs::path ini = WithExtension(path, ".ini");
  const fs::path iniBackup = WithExtension(path, ".~ini");
  std::error_code ec;
  // Any old ".~ini" is removed, then the current ".ini" becomes it. Errors go to the error code
  // and do not fail the save.
  fs::remove(iniBackup, ec);
  if (fs::exists(ini, ec)) fs::rename(ini, iniBackup, ec);
  WriteImageCopies(project);
  project.ProjectChanged = false;
  return true;
}

}  // namespace varn
