/*
 * Decodes a version-5 project file into a Project. ReadSections loads the whole file, checks the
 * magic and reads the limits. It then walks kpd5::kSectionIds in file order: each section header
 * must carry the next id, and ReadSection decodes it. ReadSection checks each count and size
 * against the bytes left before allocating, and throws DamagedRecord on any mismatch. A throw ends
 * the walk, and the position reached decides the error report, the lost section names kept on the
 * project, and whether what was read is still usable. ReadProjectFile shows messages through the
 * port and repairs missing images; ReadProjectQuietly only collects messages.
 */
#include "projectfile/ProjectReader.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>

#include "base/AsciiCase.h"
#include "base/Binary.h"
#include "base/Cp1254.h"
#include "base/FileIo.h"
#include "base/RecordArrays.h"
#include "messages/Catalogues.h"
#include "model/DamagedRecord.h"
#include "model/Project.h"
#include "projectfile/ParameterSync.h"
#include "projectfile/ProjectFileFormat.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWrongVersion = "versiyon 5.0 değil !";

constexpr std::string_view kImageFilter =
    "Tüm Resim Formatları|*.BMP;*.CMS;*.GIF;*.JPG;*.PCX;*.PNG;*.SCM;*.TIF;*.PCD;*.EMF;*.WMF;*.TGA|"
    "Windows Bitmap    (BMP) |*.BMP|Compuserve Gif    (GIF) |*.GIF|Jpeg    (JPG) |*.JPG|"
    "PaintShop Pro    (PCX) |*.PCX|Portable Graphics    (PNG) |*.PNG|Tagged Image   |*.TIF|"
    "Kodak Photo CD    (PCD) |*.PCD|Windows Metafile    (WMF) |*.WMF|"
    "Enhanced Metafile    (EMF) |*.EMF|Targe Image    (TGA) |*.TGA|Tüm|*.*";

// Where the reader's messages go: the user, or a report for later.
using Say = std::function<void(std::string_view)>;

// Records of a table whose size the section gives, checked against the file
// before anything is allocated.
template <class R>
void CheckSection(const RecordReader& in, std::int32_t count, std::int64_t bytes) {
  // Rejects a negative count, a byte size other than count times record size, or more bytes than
  // remain. The products are taken in 64 bits so a huge count cannot overflow. For example, 100
  // records of 40 bytes need bytes equal to 4000 and at least 4000 bytes remaining.
  if (count < 0 ||
      bytes != static_cast<std::int64_t>(count) * static_cast<std::int64_t>(R::kSize) ||
      static_cast<std::uint64_t>(bytes) > in.Remaining()) {
    throw DamagedRecord("section size does not match its records");
  }
}

template <class R>
std::vector<R> ReadRecords(RecordReader& in, std::int32_t count, std::int64_t bytes) {
  CheckSection<R>(in, count, bytes);
  std::vector<R> records;
  // The reservation comes after the check, so a damaged count can never reserve more than the file
  // could hold.
  records.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) records.push_back(ReadRecord<R>(in));
  return records;
}

// The point table, by far the largest, is decoded as one array.
std::vector<PointRecord> ReadPoints(RecordReader& in, std::int32_t count, std::int64_t bytes) {
  CheckSection<PointRecord>(in, count, bytes);
  std::vector<PointRecord> points;
  // Exactly `bytes` bytes are taken from the reader and decoded into the vector in one call
  // instead of record by record.
  AppendRecordArray(in.Span(static_cast<std::size_t>(bytes)), points);
  return points;
}

template <class R>
std::vector<R> ReadCounted(RecordReader& in, std::int32_t count) {
  // The header's byte field is not used here. The size is derived from the count, so only the
  // count and the remaining bytes are checked.
  return ReadRecords<R>(in, count, static_cast<std::int64_t>(count) * R::kSize);
}

// Entries of variable size: each takes at least `minimum` bytes, which bounds
// the count before the loop starts.
void CheckEntryCount(const RecordReader& in, std::int32_t count, std::size_t minimum) {
  // Example: with 4-byte minimum entries and 100 bytes left, a count of 26 needs 104 bytes and is
  // refused.
  if (count < 0 || static_cast<std::uint64_t>(count) * minimum > in.Remaining()) {
    throw DamagedRecord("entry count exceeds the file");
  }
}

std::vector<std::string> ReadStringEntries(RecordReader& in, std::int32_t count) {
  CheckEntryCount(in, count, 4);
  std::vector<std::string> entries;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t length = 0;
    in(length);
    // Each entry's length must cover at least its count byte and fit in what remains.
    if (length < 1 || static_cast<std::uint64_t>(length) > in.Remaining()) {
      throw DamagedRecord("string entry length");
    }
    const ByteView entry = in.Span(static_cast<std::size_t>(length));
    // The first byte of the entry gives its character count, capped at the bytes after it. For
    // instance, a 256-byte entry starting with 10 yields 10 characters, and the rest of the entry
    // is skipped.
    const std::size_t chars = std::min<std::size_t>(entry[0], entry.size() - 1);
    entries.push_back(
        Cp1254ToUtf8(std::string_view(reinterpret_cast<const char*>(entry.data() + 1), chars)));
  }
  return entries;
}

// A font list entry maps the texts' font id to a font by name. Entries are
// kept even when this machine lacks the font's file: dropping them would
// lose the mapping for the machines that have it.
void MergeFonts(Project& project, const std::vector<FontEntry>& fonts) {
  // Fonts are matched by name, ignoring ASCII case. An unknown name is appended; a known name with
  // the same id takes the file's spelling. A known name with a different id leaves the table's
  // entry untouched.
  for (const FontEntry& font : fonts) {
    const auto known =
        std::find_if(project.FontTable.begin(), project.FontTable.end(),
                     [&](const FontEntry& f) { return EqualIgnoringAsciiCase(f.name, font.name); });
    if (known == project.FontTable.end()) {
      project.FontTable.push_back(font);
    } else if (known->id == font.id) {
      known->name = font.name;  // the file's spelling, so a save writes it back unchanged
    }
  }
}

// Lines, symbols and regions name points by point-table index. One that
// names no point is damage, found here rather than by whichever command
// follows it later. A project without points keeps none of them anyway.
void CheckPointIndex(std::int32_t index, const Project& project) {
  const int count = project.PointTable.Count();
  // Valid indices run from 1 to the point count. With no points any index passes, because the
  // caller empties those tables right after.
  if (count > 0 && (index < 1 || index > count)) throw DamagedRecord("point index out of range");
}

void ReadSheetIndex(RecordReader& in, const SectionHeader& header, Project& project) {
  // An empty section leaves the sheet index as project.Clear left it.
  if (header.bytes <= 0) return;
  SheetIndexTable sheets;
  in(sheets.header);
  // The record count is the first four bytes of the header block, read little-endian.
  const std::int32_t count = LoadLE<std::int32_t>(sheets.header.data());
  sheets.records = ReadCounted<SheetRecord>(in, count);
  project.SheetIndex = std::move(sheets);
  // Runs only after the index is stored on the project, since it works from the project.
  ApplySheetHeader(project);
}

void ReadSection(std::int32_t id, const SectionHeader& header, RecordReader& in, Project& project,
                 const fs::path& path) {
  const std::int32_t count = header.count;
  // Uses the point table as read so far: if it is empty, the table that references points is
  // cleared.
  const auto dropWithoutPoints = [&](auto& table) {
    if (project.PointTable.Count() == 0) table.Clear();
  };
  switch (id) {
    case 1:
      // The parameter block must be exactly one record; the count field is not used.
      if (header.bytes != static_cast<std::int32_t>(ProjectParameters::kSize)) {
        throw DamagedRecord("parameter block size");
      }
      project.Parameters = ReadRecord<ProjectParameters>(in);
      break;
    case 2:
      project.LayerTable.Assign(ReadCounted<LayerRecord>(in, count));
      AfterLayers(project, path);
      break;
    case 3:
      project.PointTable.Assign(ReadPoints(in, count, header.bytes));
      break;
    case 4:
      project.TraverseTable.Assign(ReadRecords<SurveyPointRecord>(in, count, header.bytes));
      break;
    case 5:
      project.TriangulationTable.Assign(ReadRecords<SurveyPointRecord>(in, count, header.bytes));
      break;
    case 6: {
      std::vector<LineRecord> lines = ReadRecords<LineRecord>(in, count, header.bytes);
      for (const LineRecord& line : lines) {
        // Every index is checked before the table is assigned, so a bad line throws before any
        // line of this section is stored.
        CheckPointIndex(line.start, project);
        CheckPointIndex(line.end, project);
      }
      project.LineTable.Assign(std::move(lines));
      dropWithoutPoints(project.LineTable);
      break;
    }
    case 7:
      if (header.bytes <= 0) break;
      // Texts vary in size; each takes at least TextRecord::kFixedSize bytes, which bounds the
      // count. Each text passes through CurrentText and AppendText one at a time.
      CheckEntryCount(in, count, TextRecord::kFixedSize);
      for (std::int32_t i = 0; i < count; ++i) {
        project.CurrentText = TextRecord::Read(in);
        project.AppendText();
      }
      break;
    case 8:
      if (header.bytes > 0) {
        // Each region needs at least its own sub-header plus the fixed part of a region.
        CheckEntryCount(in, count, kpd5::kSectionHeaderSize + RegionRecord::kFixedSize);
        for (std::int32_t i = 0; i < count; ++i) {
          const auto sub = ReadRecord<SectionHeader>(in);
          const RegionRecord region = RegionRecord::Read(in);
          // The sub-header must agree with the decoded region's vertex count and encoded size;
          // otherwise the section counts as damaged.
          if (sub.count != static_cast<std::int32_t>(region.vertices.size()) ||
              sub.bytes != static_cast<std::int32_t>(region.Size())) {
            throw DamagedRecord("region sub-header");
          }
          for (const std::int32_t vertex : region.vertices) CheckPointIndex(vertex, project);
          // Regions are appended one by one, so a throw part way through keeps the regions already
          // read.
          project.RegionTable.Append(region);
        }
      }
      // This sits outside the size test, so it also runs for an empty section.
      dropWithoutPoints(project.RegionTable);
      break;
    case 10: {
      std::vector<SymbolRecord> symbols = ReadRecords<SymbolRecord>(in, count, header.bytes);
      for (const SymbolRecord& symbol : symbols) CheckPointIndex(symbol.point, project);
      project.SymbolTable.Assign(std::move(symbols));
      dropWithoutPoints(project.SymbolTable);
      break;
    }
    case 11:
      project.RsTable.Assign(ReadCounted<RsRecord>(in, count));
      break;
    case 12:
      project.BuildingRsTable.Assign(ReadCounted<BuildingRsRecord>(in, count));
      dropWithoutPoints(project.BuildingRsTable);
      break;
    case 13:
      project.ElementTable.Assign(ReadRecords<ElementRecord>(in, count, header.bytes));
      break;
    case 14:
      project.PdtList = ReadCounted<PdtBlock>(in, count);
      break;
    case 15:
      ReadSheetIndex(in, header, project);
      break;
    case 16:
      MergeFonts(project, ReadCounted<FontEntry>(in, count));
      break;
    case 17:
      if (header.bytes > 0) project.ReferenceProjects = ReadStringEntries(in, count);
      break;
    case 18:
      if (header.bytes > 0) project.CustomColours = ReadStringEntries(in, count);
      break;
    case 19:
      if (header.bytes <= 0) break;
      // A non-empty password section must be exactly the block size.
      if (header.bytes != static_cast<std::int32_t>(kpd5::kPasswordBlockSize)) {
        throw DamagedRecord("password block size");
      }
      in(project.PasswordBlock);
      break;
    case 20:
      project.ImageTable.Assign(ReadCounted<ImageRecord>(in, count));
      break;
    case 21:
      project.NamedViewTable.Assign(ReadCounted<NamedViewRecord>(in, count));
      break;
    default:
      // Any id without a case, 9 among them, is treated as damage.
      throw DamagedRecord("unknown section");
  }
}

// The last path element of a path written on either system.
std::string FileNameOf(const std::string& path) {
  // Cuts after the last slash or backslash, so paths written on either system yield the file name.
  // A path with no separator is returned whole.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void RepairImages(Project& project, const fs::path& directory, InteractionPort& port) {
  std::vector<ImageRecord> kept;
  bool removed = false;
  // The image table is indexed from 1.
  for (int i = 1; i <= project.ImageTable.Count(); ++i) {
    ImageRecord image = project.ImageTable.Load(i);
    const float scale = image.raw.Get(ImageRecord::kScale);
    // A scale whose absolute value is outside (0.01, 10] is reset to 1. NaN is reset too, because
    // the negated comparison is true for it.
    if (!(std::abs(scale) > 0.01f && std::abs(scale) <= 10.0f)) {
      image.raw.Set(ImageRecord::kScale, 1.0f);
    }
    const std::string path = image.Path();
    // A missing image marks the project as changed. It is then looked for by name in the project's
    // directory, but only accepted if that path fits the record. Otherwise the user is asked, and
    // a cancelled choice sets its id to 0.
    if (!FileExists(path)) {
      project.ProjectChanged = true;
      const fs::path beside = directory / FileNameOf(path);
      if (FileExists(beside) && beside.string().size() <= ImageRecord::kPathCapacity) {
        image.SetPath(beside.string());
      } else {
        port.Message(path + std::string(CadMessage(Cad::kNotFound)));
        if (const auto chosen = port.OpenFile(path, kImageFilter, directory.string())) {
          image.SetPath(*chosen);
        } else {
          image.raw.Set(ImageRecord::kId, 0);
        }
      }
    }
    // Images with id 0 are dropped, whether cancelled here or already 0 in the file, and the
    // project becomes changed.
    if (image.raw.Get(ImageRecord::kId) == 0) {
      removed = true;
    } else {
      kept.push_back(image);
    }
  }
  project.ImageTable.Assign(std::move(kept));
  if (removed) project.ProjectChanged = true;
}

// Texts name fonts from the font section; when it was never reached, every
// text falls back to the program's own font.
void ResetTextFonts(Project& project, const Say& say) {
  bool changed = false;
  for (int i = 1; i <= project.TextTable.Count(); ++i) {
    auto& slot = project.TextTable.Edit(i);
    // Only occupied slots with a font id above the built-in one are reset, and the message is
    // given once for all of them.
    if (slot && slot->font > Project::kBuiltInFontId) {
      slot->font = Project::kBuiltInFontId;
      changed = true;
    }
  }
  if (changed) say(CadMessage(Cad::kFontsReset));
}

std::string LostSectionNames(std::size_t position) {
  std::string names;
  // Lists the names from `position` to the end, joined by commas; for example, position 5 lists
  // reader names 5 onward.
  for (std::size_t k = position; k < kpd5::kReaderNames.size(); ++k) {
    if (!names.empty()) names += ", ";
    names += kpd5::kReaderNames[k];
  }
  return names;
}

enum class Outcome { Complete, Partial, Unusable };

Outcome ReadSections(const fs::path& path, Project& project, const Say& say) {
  project.Clear();
  project.PasswordBlock = {};
  project.SectionsLostOnReading.clear();
  std::size_t position = 0;
  try {
    const Bytes file = ReadWholeFile(path);
    RecordReader in(file);
    // A missing magic is reported but reading goes on; the header bytes are consumed either way.
    if (!kpd5::HasMagic(in.Span(kpd5::kHeaderSize))) say(kWrongVersion);
    ReadRecord<SectionHeader>(in);  // its id is not checked: some writers left it 0
    project.Limits = ReadRecord<ProjectLimits>(in);
    // Position 0 covers the file header and limits read above, so the loop starts at 1.
    for (position = 1; position < kpd5::kSectionIds.size(); ++position) {
      const std::int32_t id = kpd5::kSectionIds[position];
      // Optional sections at the end may be absent: once the file is exhausted, each remaining one
      // is skipped instead of failing.
      if (position >= kpd5::kFirstOptionalSection && in.Remaining() == 0) continue;
      const auto header = ReadRecord<SectionHeader>(in);
      // Sections must appear in exactly the order of kSectionIds.
      if (header.id != id) throw DamagedRecord("unexpected section");
      ReadSection(id, header, in, project, path);
    }
  } catch (const std::exception&) {
    say(ReadErrorReport(position));
    project.SectionsLostOnReading = LostSectionNames(position);
    // Failing at positions 8 to 14 may leave texts naming fonts from a list that was never read,
    // so those texts fall back to the built-in font.
    if (position >= 8 && position <= 14) ResetTextFonts(project, say);
    // For example, a failure at position 3 makes the file unusable, while one at position 4 keeps
    // what was read as a partial project.
    return position > 3 ? Outcome::Partial : Outcome::Unusable;
  }
  return Outcome::Complete;
}

}  // namespace

std::string ReadErrorReport(std::size_t position) {
  const auto& names = kpd5::kReaderNames;
  // The position is clamped to the name count. Position 2 names reader names 1 and 2; a position
  // at or past the end names the last reader and writer names.
  const std::size_t s = std::min(position, names.size());
  std::string text;
  if (s == 0) {
    text = names[0];
  } else if (s < names.size()) {
    text = std::string(names[s - 1]) + " veya " + std::string(names[s]);
  } else {
    text = std::string(names.back()) + " veya " + std::string(kpd5::kWriterNames.back());
  }
  text += CadMessage(Cad::kReadError);
  text += '\r';
  // Lists the unread sections with a comma after each and a line break after every fourth one (k %
  // 4 == 3).
  for (std::size_t k = s; k < names.size(); ++k) {
    text += names[k];
    text += ',';
    if (k % 4 == 3) text += '\r';
  }
  text += '\r';
  text += CadMessage(Cad::kNotRead);
  text += CadMessage(Cad::kDamagedProject);
  return text;
}

bool ReadProjectFile(const fs::path& path, Project& project, InteractionPort& port) {
  const Outcome outcome =
      ReadSections(path, project, [&](std::string_view text) { port.Message(text); });
  // Images are checked only after a complete read; a partial project keeps its image table
  // untouched.
  if (outcome == Outcome::Complete) RepairImages(project, path.parent_path(), port);
  return outcome != Outcome::Unusable;
}

bool ReadProjectQuietly(const fs::path& path, Project& project, std::vector<std::string>& report) {
  return ReadSections(path, project, [&](std::string_view text) { report.emplace_back(text); }) !=
         Outcome::Unusable;
}

}  // namespace varn
