/*
 * Reads or rewrites one section of a project file in place. Locate follows the section's entry in
 * the header's offset table and checks the header it finds there, and the Read functions decode
 * only that span. The Write functions build a new section and hand it to ReplaceSection, which
 * splices it into the bytes and corrects the later offsets before the whole file is written. Each
 * public function reads the file again, so no state is kept between calls.
 */
#include "projectfile/ReferenceSections.h"

#include <algorithm>
#include <stdexcept>

#include "base/FileIo.h"
#include "base/SectionHeader.h"
#include "projectfile/ProjectFileFormat.h"

namespace varn {
namespace {

constexpr std::int32_t kParameters = 1;
constexpr std::int32_t kLayers = 2;

// The header's offset table slot of a section: sections 1..21 in file order.
std::size_t SlotOf(std::int32_t id) {
  // The slot is the id's index in kpd5::kSectionIds less one, so the id at index 1 takes slot 0.
  const auto it = std::ranges::find(kpd5::kSectionIds, id);
  return static_cast<std::size_t>(it - kpd5::kSectionIds.begin()) - 1;
}

// Each offset-table entry is a 4-byte little-endian offset from the start of the file.
std::size_t SlotPosition(std::size_t slot) {
  return kpd5::kOffsetTable + 4 * slot;
}

// Where section `id` starts, with its header; nullopt when the offset table
// does not lead to a header of that id inside the file.
struct Located {
  std::size_t offset = 0;
  SectionHeader header;
};

std::optional<Located> Locate(const Bytes& file, std::int32_t id) {
  // A file too short for the header, or one without the magic, has no usable sections.
  if (file.size() < kpd5::kHeaderSize || !kpd5::HasMagic(file)) return std::nullopt;
  const std::int32_t offset = LoadLE<std::int32_t>(file.data() + SlotPosition(SlotOf(id)));
  // An offset that points inside the file header, or leaves no room for a section header, is
  // rejected.
  if (offset < static_cast<std::int32_t>(kpd5::kHeaderSize) ||
      static_cast<std::size_t>(offset) + SectionHeader::kSize > file.size()) {
    return std::nullopt;
  }
  const auto header =
      DecodeRecord<SectionHeader>(ByteView(file).subspan(offset, SectionHeader::kSize));
  // The end is checked in 64 bits so that a large byte count cannot wrap past the file size; a
  // header with another id means the table points elsewhere.
  if (header.id != id || header.count < 0 || header.bytes < 0 ||
      static_cast<std::uint64_t>(offset) + SectionHeader::kSize + header.bytes > file.size()) {
    return std::nullopt;
  }
  return Located{static_cast<std::size_t>(offset), header};
}

// Any exception from reading counts as an unreadable file, so callers see only nullopt or false.
std::optional<Bytes> ReadFile(const std::filesystem::path& file) {
  try {
    return ReadWholeFile(file);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Replaces the section at `at` by `section` (header and data) and moves the
// offsets of the sections behind it by the change of length.
bool ReplaceSection(const std::filesystem::path& path, Bytes file, const Located& at,
                    const Bytes& section) {
  // The old section spans its header plus its declared byte count, and the new one begins at the
  // same at.offset.
  const std::size_t oldLength = SectionHeader::kSize + static_cast<std::size_t>(at.header.bytes);
  const auto begin = file.begin() + static_cast<std::ptrdiff_t>(at.offset);
  file.erase(begin, begin + static_cast<std::ptrdiff_t>(oldLength));
  file.insert(file.begin() + static_cast<std::ptrdiff_t>(at.offset), section.begin(),
              section.end());
  const std::int64_t shift =
      static_cast<std::int64_t>(section.size()) - static_cast<std::int64_t>(oldLength);
  // Example: a section that grows by 40 bytes moves each offset beyond at.offset up by 40. The
  // section's own offset and earlier ones are left alone, and when the length is unchanged the
  // loop does not run.
  for (std::size_t slot = 0; slot < kpd5::kOffsetCount && shift != 0; ++slot) {
    std::uint8_t* place = file.data() + SlotPosition(slot);
    const std::int32_t offset = LoadLE<std::int32_t>(place);
    if (offset > static_cast<std::int32_t>(at.offset)) {
      StoreLE<std::int32_t>(place, static_cast<std::int32_t>(offset + shift));
    }
  }
  return WriteFileAtomically(path, file);
}

// Throws when the section cannot be located, so ReadReferenceParameters fails as a whole.
std::int32_t CountOf(const Bytes& file, std::int32_t id) {
  const std::optional<Located> at = Locate(file, id);
  if (!at) throw std::runtime_error("section not found");
  return at->header.count;
}

}  // namespace

std::optional<std::vector<LayerRecord>> ReadReferenceLayers(const std::filesystem::path& file) {
  const std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  const std::optional<Located> at = Locate(*bytes, kLayers);
  // The declared length must be exactly count records; the product is taken in 64 bits so a large
  // count cannot overflow.
  if (!at || static_cast<std::uint64_t>(at->header.bytes) !=
                 static_cast<std::uint64_t>(at->header.count) * LayerRecord::kSize) {
    return std::nullopt;
  }
  RecordReader in(ByteView(*bytes).subspan(at->offset + SectionHeader::kSize, at->header.bytes));
  std::vector<LayerRecord> layers;
  for (std::int32_t i = 0; i < at->header.count; ++i) layers.push_back(ReadRecord<LayerRecord>(in));
  return layers;
}

// Needs an existing layer section that can be located. The new header's byte count is count times
// the record size, so a different count changes the section's length.
bool WriteReferenceLayers(const std::filesystem::path& file, const std::vector<LayerRecord>& layers) {
  std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) return false;
  const std::optional<Located> at = Locate(*bytes, kLayers);
  if (!at) return false;
  const auto count = static_cast<std::int32_t>(layers.size());
  Bytes section;
  AppendRecord(SectionHeader{kLayers, count, count * static_cast<std::int32_t>(LayerRecord::kSize)},
               section);
  for (const LayerRecord& layer : layers) AppendRecord(layer, section);
  return ReplaceSection(file, std::move(*bytes), *at, section);
}

// Besides the parameter block, every count section must be locatable, or the whole read gives
// nullopt.
std::optional<ReferenceParameters> ReadReferenceParameters(const std::filesystem::path& file) {
  const std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  const std::optional<Located> at = Locate(*bytes, kParameters);
  if (!at || at->header.bytes != static_cast<std::int32_t>(ProjectParameters::kSize)) {
    return std::nullopt;
  }
  try {
    ReferenceParameters read;
    read.parameters = DecodeRecord<ProjectParameters>(
        ByteView(*bytes).subspan(at->offset + SectionHeader::kSize, ProjectParameters::kSize));
    read.counts = {.points = CountOf(*bytes, 3),
                   .traversePoints = CountOf(*bytes, 4),
                   .triangulationPoints = CountOf(*bytes, 5),
                   .lines = CountOf(*bytes, 6),
                   .texts = CountOf(*bytes, 7),
                   .elements = CountOf(*bytes, 13),
                   .regions = CountOf(*bytes, 8),
                   .symbols = CountOf(*bytes, 10)};
    return read;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool WriteReferenceParameters(const std::filesystem::path& file,
                              const ProjectParameters& parameters) {
  std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) return false;
  const std::optional<Located> at = Locate(*bytes, kParameters);
  if (!at || at->header.bytes != static_cast<std::int32_t>(ProjectParameters::kSize)) return false;
  Bytes section;
  // The old header is kept, and its byte count already equals the block size, so the section
  // length does not change and no offset moves.
  AppendRecord(at->header, section);
  AppendRecord(parameters, section);
  return ReplaceSection(file, std::move(*bytes), *at, section);
}

}  // namespace varn
