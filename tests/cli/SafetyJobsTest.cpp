// What varn-cli jobs do with damaged, missing and unbounded input: a clear
// message and an exit status, the project's files left as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/cli/SampleCopy.h"

namespace varn {
namespace {

using testing::RunCliWithErrors;
using testing::SampleCopy;

// Reads the whole file as bytes; a missing file gives an empty string.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Finds `text` anywhere in the combined stdout and stderr the job printed.
bool Says(const testing::CliResult& r, const std::string& text) {
  return r.out.find(text) != std::string::npos;
}

TEST(ContoursJob, MoreThanAHundredThousandLevelsNeedForce) {
  SampleCopy sample;
  const std::string old = FileText(sample.Beside(".MUN5"));
  // Levels 0 to 200000 at interval 1 make (200000 - 0) / 1 + 1 = 200001 levels, over the limit, so
  // without --force the job must refuse.
  const std::string run = "contours " + sample.Project().string() +
                          " --method control --start 0 --end 200000 --interval 1";
  const auto refused = RunCliWithErrors(run);
  EXPECT_EQ(refused.status, 1) << refused.out;
  EXPECT_TRUE(Says(refused, "200001 eğri seviyesi çizilecek")) << refused.out;
  EXPECT_TRUE(Says(refused, "--force")) << refused.out;
  // The refusal comes before anything is written, so the contour file keeps its old bytes.
  EXPECT_EQ(FileText(sample.Beside(".MUN5")), old);

  const auto forced = RunCliWithErrors(run + " --force");
  EXPECT_EQ(forced.status, 0) << forced.out;
  // With --force the same run goes ahead, and its JSON summary reports the full level count.
  EXPECT_TRUE(Says(forced, "\"levels\":200001")) << forced.out;
}

// Redirected, the progress of a run of many levels is a line at each
// quarter, not one per level, and no prompt of the contour command.
TEST(ContoursJob, RedirectedProgressIsAFewPlainLines) {
  SampleCopy sample;
  // The order of the redirections matters: stderr first goes where stdout points, the pipe, and
  // then stdout alone goes to /dev/null, so r.out holds only what the job writes on stderr.
  const auto r = testing::RunCommandLine(std::string(VARN_CLI) + " contours " + sample.Project().string() +
                          " --method control --interval 0.25 2>&1 >/dev/null");
  ASSERT_EQ(r.status, 0) << r.out;
  // An interval of 0.25 gives many levels, yet between one and five lines may be printed; no
  // carriage return means no progress line rewritten in place.
  const auto lines = std::count(r.out.begin(), r.out.end(), '\n');
  EXPECT_GE(lines, 1) << r.out;
  EXPECT_LE(lines, 5) << r.out;
  EXPECT_TRUE(Says(r, "Z --> ")) << r.out;
  EXPECT_FALSE(Says(r, "prompt")) << r.out;
  EXPECT_EQ(r.out.find('\r'), std::string::npos) << r.out;
}

// A triangle file whose first triangle names a neighbour far past its end.
TEST(ContoursJob, ADamagedTriangleFileEndsWithAMessageAndKeepsTheContourFile) {
  SampleCopy sample;
  const std::string old = FileText(sample.Beside(".MUN5"));
  std::string ucg = FileText(sample.Beside(".ucg"));
  // By the record layout, bytes 16, 20 and 24 are the first triangle's three neighbour fields,
  // each four bytes; all three get the same bytes.
  for (const std::size_t at : {16, 20, 24}) ucg.replace(at, 4, std::string("\x7f\x96\x98\x00", 4));
  std::ofstream(sample.Beside(".ucg"), std::ios::binary | std::ios::trunc) << ucg;

  // Reading the damaged file must end the job with status 1 and some message, before the contour
  // file is touched.
  const auto r = RunCliWithErrors("contours " + sample.Project().string() + " --method control");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_FALSE(r.out.empty());
  EXPECT_EQ(FileText(sample.Beside(".MUN5")), old);
}

TEST(InfoJob, AMissingProjectIsReportedMissingAndANonProjectGoesNoFurther) {
  ScratchFolder folder;
  // A project that does not exist must be reported as missing, with nothing printed about its
  // version.
  const auto missing = RunCliWithErrors("info " + (folder / "yok.kpd5").string());
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(Says(missing, "yok.kpd5 isimli Dosya Bulunamadı !")) << missing.out;
  EXPECT_FALSE(Says(missing, "versiyon 5.0")) << missing.out;

  // A text file, and a backup whose version mark is damaged.
  std::ofstream(folder / "metin.kpd5") << "bu bir proje değil\n";
  std::string marked = FileText(std::filesystem::path(VARN_SAMPLE_DIR) / "ornek_arazi.kpd5");
  // Overwriting the second byte of a copy of the sample project damages its version mark; the rest
  // stays a real project.
  marked[1] = 'X';
  std::ofstream(folder / "ornek_arazi.~kpd5", std::ios::binary) << marked;
  for (const char* name : {"metin.kpd5", "ornek_arazi.~kpd5"}) {
    SCOPED_TRACE(name);
    const auto notAProject = RunCliWithErrors("info " + (folder / name).string());
    EXPECT_EQ(notAProject.status, 1);
    // Both files must stop at the version check, before the triangle file is mentioned.
    EXPECT_TRUE(Says(notAProject, "versiyon 5.0 değil !")) << notAProject.out;
    EXPECT_FALSE(Says(notAProject, ".ucg")) << notAProject.out;
    EXPECT_FALSE(Says(notAProject, "Üçgen")) << notAProject.out;
  }
}

TEST(RenderJob, ADamagedDefaultFontIsReportedDamagedAndQtStaysQuiet) {
  SampleCopy sample;
  ScratchFolder data;
  // The data folder given to the job holds only a default font file of text, so the font is found
  // but cannot be read.
  std::ofstream(data / "velka.fnt") << "bozuk";
  const std::string out = (sample.folder / "plan.png").string();
  // Unsetting XDG_RUNTIME_DIR makes sure its absence is not reported in the output.
  const auto r = testing::RunShell("env -u XDG_RUNTIME_DIR VARN_DATA_DIR=" + data.Path().string() +
                                  " " + VARN_CLI + " render " + sample.Project().string() + " " +
                                  out);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_TRUE(Says(r, "velka.fnt Okunamadı.")) << r.out;
  EXPECT_FALSE(Says(r, "Bulunamadı")) << r.out;
  EXPECT_FALSE(Says(r, "XDG_RUNTIME_DIR")) << r.out;
}

TEST(RenderJob, PrintsNothingFromTheToolkitWithoutARuntimeFolder) {
  SampleCopy sample;
  const std::string out = (sample.folder / "plan.png").string();
  const auto r = testing::RunShell("env -u XDG_RUNTIME_DIR " + std::string(VARN_CLI) + " render " +
                                  sample.Project().string() + " " + out + " --size 200x150");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_FALSE(Says(r, "XDG_RUNTIME_DIR")) << r.out;
  EXPECT_TRUE(std::filesystem::exists(out));
  // The image is in place, and no side file with the ".yaziliyor" suffix is left beside it.
  EXPECT_FALSE(std::filesystem::exists(out + ".yaziliyor"));
}

}  // namespace
}  // namespace varn
