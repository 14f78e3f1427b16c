/*
 * Tests TGCFontMan, which loads font files and finds fonts by number or name, and the listing
 * helpers AddFontFile and FindFontFile that load through it. Each font is written with EncodeFont
 * into a scratch folder, sometimes cut short, and then loaded through the manager. Drawing goes
 * through StrokeString, StringWidth and DrawString, with a recording canvas that captures the
 * calls. A lookup by number answers with the first font loaded, and an unknown number falls back
 * to font 1 once font 1 is loaded.
 */
#include "fonts/FontMan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "fonts/FontFormat.h"
#include "fonts/FontListing.h"
#include "tests/base/ScratchFolder.h"
#include "tests/fonts/TestFonts.h"
#include "tests/support/RecordingCanvas.h"

namespace varn {
namespace {

// Writes the encoded font without its last cut bytes, so a nonzero cut makes a file that fails to
// decode.
std::filesystem::path WriteFont(const ScratchFolder& folder, const std::string& file,
                                const TGCFont& font, std::size_t cut = 0) {
  const auto path = folder / file;
  const Bytes bytes = EncodeFont(font);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size() - cut));
  return path;
}

TEST(TGCFontMan, TwoFontsWithTheSameNumberFindTheFirstLoaded) {
  const ScratchFolder folder;
  TGCFontMan manager;
  const TGCFont* first = manager.LoadFont(WriteFont(folder, "a.fnt", MakeTestFont(5, "first")));
  const TGCFont* second = manager.LoadFont(WriteFont(folder, "b.fnt", MakeTestFont(5, "second")));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // When two fonts share a number, the first one loaded answers; a lookup by name is exact and
  // case-sensitive.
  EXPECT_EQ(manager.FontByNumber(5), first);
  EXPECT_EQ(manager.FontByName("second"), second);
  EXPECT_EQ(manager.FontByName("Second"), nullptr);
  EXPECT_EQ(manager.FontByNumber(6), nullptr);
}

TEST(TGCFontMan, AcceptsALowerCaseSignature) {
  const ScratchFolder folder;
  const auto path = WriteFont(folder, "lower.fnt", MakeTestFont(3));
  {
    // The file is opened for both reading and writing, so the first 7 bytes are overwritten in
    // place and the rest of the file is not truncated.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.write("\6gfnt00", 7);
  }
  TGCFontMan manager;
  EXPECT_NE(manager.LoadFont(path), nullptr);
}

TEST(TGCFontMan, RefusesMissingAndTruncatedFiles) {
  const ScratchFolder folder;
  TGCFontMan manager;
  EXPECT_EQ(manager.LoadFont(folder / "missing.fnt"), nullptr);
  // A file one byte short is refused just like a missing one, and neither leaves a font under its
  // number.
  EXPECT_EQ(manager.LoadFont(WriteFont(folder, "cut.fnt", MakeTestFont(3), 1)), nullptr);
  EXPECT_EQ(manager.FontByNumber(3), nullptr);
}

TEST(TGCFontMan, UnknownFontNumbersDrawInFontOne) {
  const ScratchFolder folder;
  TGCFontMan manager;
  const TextPlacement placement{.x = 1000, .y = 500, .height = 100, .width = 100};
  // Before font 1 is loaded, an unknown number has nothing to fall back on, so it gives no points
  // and zero width.
  EXPECT_TRUE(manager.StrokeString(9, "L", placement).points.empty());
  EXPECT_EQ(manager.StringWidth(9, "L", 100, 100), 0.0);

  manager.LoadFont(WriteFont(folder, "one.fnt", MakeTestFont(1)));
  // Number 9 now draws with font 1: the 'L' stroke gives 3 points, and two advances of 60 units at
  // 100 pixels per 100 units make 120.
  EXPECT_EQ(manager.StrokeString(9, "L", placement).points.size(), 3u);
  EXPECT_EQ(manager.StringWidth(9, "LL", 100, 100), 120.0);
}

TEST(TGCFontMan, DrawsEachCharacterWithItsCodePageGlyph) {
  const ScratchFolder folder;
  TGCFont font = MakeTestFont(1);
  // The UTF-8 text is matched to glyphs through code page 1254, so the single character takes
  // glyph 0xFE and measures 60, the width of one 'L'.
  font.glyphs[0xFE] = font.glyphs['L'];  // "ş" in code page 1254
  TGCFontMan manager;
  manager.LoadFont(WriteFont(folder, "one.fnt", font));
  EXPECT_EQ(manager.StringWidth(1, "ş", 100, 100), 60.0);
  EXPECT_EQ(manager.StrokeString(1, "ş", {.height = 100, .width = 100}).points.size(), 3u);
}

TEST(TGCFontMan, HandsAStringToTheCanvasInOneCall) {
  const ScratchFolder folder;
  TGCFontMan manager;
  manager.LoadFont(WriteFont(folder, "one.fnt", MakeTestFont(1)));
  // MakeTestFont(1000) gives a filled font, so its string reaches the canvas as filled polygons.
  manager.LoadFont(WriteFont(folder, "filled.fnt", MakeTestFont(1000)));
  const TextPlacement placement{.x = 10, .y = 50, .height = 100, .width = 100};
  testing::RecordingCanvas canvas;
  manager.DrawString(canvas, 1, "LL", placement);
  manager.DrawString(canvas, 1000, "L", placement);
  manager.DrawString(canvas, 1, "", placement);
  // Each non-empty string makes one canvas call: "LL" gives a single PolyPolyline holding two
  // runs, and the empty string makes no call.
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].what, "PolyPolyline");
  EXPECT_EQ(canvas.calls[0].runs.size(), 2u);
  EXPECT_EQ(canvas.calls[1].what, "FillPolyPolygonWithPen");
}

TEST(FontListing, AddFontFileListsTheFileNameWithTheFontsNumber) {
  const ScratchFolder folder;
  const auto path = WriteFont(folder, "kalin.fnt", MakeTestFont(4, "heavy"));
  TGCFontMan manager;
  const auto nothingListed = [](std::string_view) { return false; };
  // The entry pairs the file name without its extension with the number read from the file, not
  // the font's own name, and the font is loaded as well.
  EXPECT_EQ(AddFontFile(manager, path, nothingListed), (FontListEntry{"kalin", 4}));
  EXPECT_NE(manager.FontByName("heavy"), nullptr);

  TGCFontMan other;
  const auto kalinListed = [](std::string_view name) { return name == "kalin"; };
  // When the predicate reports the file name as already listed, no entry is returned and the font
  // is not loaded.
  EXPECT_FALSE(AddFontFile(other, path, kalinListed));
  EXPECT_EQ(other.FontByNumber(4), nullptr);
  EXPECT_FALSE(AddFontFile(other, folder / "none.fnt", nothingListed));
}

TEST(FontListing, FindFontFileTakesTheFirstFileInNameOrderThatLoads) {
  const ScratchFolder folder;
  WriteFont(folder, "a_cut.fnt", MakeTestFont(7, "cut"), 1);
  WriteFont(folder, "b.FNT", MakeTestFont(7, "b"));
  WriteFont(folder, "c.fnt", MakeTestFont(7, "c"));
  WriteFont(folder, "d.fnt", MakeTestFont(8, "d"));
  TGCFontMan manager;
  // Files are tried in name order. The truncated a_cut.fnt fails to load and is passed over, and
  // b.FNT shows that the extension matches in any case.
  EXPECT_EQ(FindFontFile(manager, folder.Path(), 7), (FontListEntry{"b", 7}));
  EXPECT_EQ(manager.FontByNumber(7)->header.name, "b");
  // A number that no file has, or a folder that does not exist, gives an empty result.
  EXPECT_FALSE(FindFontFile(manager, folder.Path(), 9));
  EXPECT_FALSE(FindFontFile(manager, folder / "no-such-folder", 7));
}

}  // namespace
}  // namespace varn
