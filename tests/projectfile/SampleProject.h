#pragma once
// The sample survey project under tests/data/sample. Its files were written by
// tests/tools/make_sample_project.py, a writer that shares no code with ours,
// so reading them and writing them back checks our reader and writer against
// a second reading of the format.
//
// Tests copy the files into a scratch folder first: opening a project creates
// its undo and redo journals beside it, and saving rewrites it.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

#include "model/FontEntry.h"
#include "tests/base/ScratchFolder.h"

namespace varn {

inline void PrintTo(const FontEntry& font, std::ostream* os) {
  *os << "(" << font.id << ", \"" << font.name << "\")";
}

}  // namespace varn

namespace varn::testing {

inline const std::filesystem::path kSampleFolder = std::filesystem::path(VARN_TEST_DATA) / "sample";

// A whole file, byte for byte.
using FileBytes = std::string;

inline FileBytes ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return FileBytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::filesystem::path& path, const FileBytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::int32_t Int32At(const FileBytes& file, std::size_t offset) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint8_t>(file.at(offset + k));
  return static_cast<std::int32_t>(v);
}

inline void PatchInt32(FileBytes& file, std::size_t offset, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k, v >>= 8) file.at(offset + k) = static_cast<char>(v & 0xFF);
}

inline std::int16_t Int16At(const FileBytes& file, std::size_t offset) {
  const auto lo = static_cast<std::uint8_t>(file.at(offset));
  const auto hi = static_cast<std::uint8_t>(file.at(offset + 1));
  return static_cast<std::int16_t>(lo | (hi << 8));
}

// File offset of a section's header, from the offset table of the file
// header (section 0 always follows the header directly).
inline std::size_t SectionOffset(const FileBytes& file, int id) {
  if (id == 0) return 127;
  int slot = 0;
  for (const int listed :
       {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
    if (listed == id) return static_cast<std::size_t>(Int32At(file, 11 + 4 * slot));
    ++slot;
  }
  throw std::invalid_argument("no section " + std::to_string(id));
}

// The first bytes of the parameter block hold the project's directory, which
// the reader replaces by the folder the file was opened from.
inline constexpr std::size_t kProjectDirectorySize = 101;
inline std::size_t ProjectDirectoryOffset(const FileBytes& file) {
  return SectionOffset(file, 1) + 12;
}

// A message as the transcript shows it: carriage returns written as "\r".
inline std::string TranscriptForm(const std::string& text) {
  std::string shown;
  for (const char c : text) shown += c == '\r' ? std::string("\\r") : std::string(1, c);
  return shown;
}

// Equal byte for byte apart from the project directory.
inline ::testing::AssertionResult SameExceptProjectDirectory(const FileBytes& actual,
                                                             const FileBytes& expected) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << "size " << actual.size() << ", expected " << expected.size();
  }
  const std::size_t skipFrom = ProjectDirectoryOffset(expected);
  const std::size_t skipTo = skipFrom + kProjectDirectorySize;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (i >= skipFrom && i < skipTo) continue;
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure()
             << "first difference at byte " << i << ": "
             << int(static_cast<std::uint8_t>(actual[i])) << ", expected "
             << int(static_cast<std::uint8_t>(expected[i]));
    }
  }
  return ::testing::AssertionSuccess();
}

// Points the program's data and settings folders at scratch folders, so that
// no installed file takes part, and gives each test a folder to copy the
// sample into. The data folder holds a file for the sample's second font: the
// reader keeps a font of the project only when its file is there.
class SampleProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VARN_DATA_DIR", dataFolder_.Path().c_str(), 1);
    setenv("VARN_CONFIG_DIR", configFolder_.Path().c_str(), 1);
    std::ofstream(dataFolder_ / "roman.fnt");
  }

  // Copies sample files into the project folder; returns the first one's path.
  std::filesystem::path CopySample(std::initializer_list<std::string> names) {
    for (const auto& name : names) {
      std::filesystem::copy_file(kSampleFolder / name, folder_ / name);
    }
    return folder_ / *names.begin();
  }

  // Copies one sample file under another name into the project folder.
  std::filesystem::path CopySampleAs(const std::string& name, const std::string& as) {
    std::filesystem::copy_file(kSampleFolder / name, folder_ / as);
    return folder_ / as;
  }

  // The sample project with its triangles, named points and contours.
  std::filesystem::path CopyWholeSample() {
    return CopySample({"ornek.kpd5", "ornek.ucg", "ornek.upn", "ornek.MUN5"});
  }

  // Writes `bytes` as a project file of the project folder.
  std::filesystem::path PutProject(const std::string& name, const FileBytes& bytes) {
    WriteFileBytes(folder_ / name, bytes);
    return folder_ / name;
  }

  ScratchFolder folder_;
  ScratchFolder dataFolder_;
  ScratchFolder configFolder_;
};

}  // namespace varn::testing
