/*
 * Tests the text format of the layer table. LayerFileBytes turns records into fixed-width lines
 * ending in CRLF, and WriteLayerFile saves them. ReadLayerFile parses bytes back into records,
 * plus an optional error that carries its line, and LayerFileErrorMessage words that error. The
 * cases cover the exact layout, a full save and load, where reading stops on a bad line, how names
 * are trimmed, and the message text.
 */
#include "projectfile/LayerFile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/FileIo.h"
#include "model/DefaultLayers.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

Bytes AsBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Starts from the default table and puts edge values into single fields: a negative number, a
// non-zero line type, an empty name and colour 16777215. A round trip must carry each of them.
// DefaultLayers must give at least eight records.
std::vector<LayerRecord> Sample() {
  std::vector<LayerRecord> layers = DefaultLayers();
  layers[1].number = -2;
  layers[2].lineType = 90;
  layers[2].thickness = 0.35f;
  layers[3].plotFlag = 1;
  layers[4].extra = -7;
  layers[5].name = "ŞEV ÇİZGİSİ DIŞ";
  layers[6].name = "";
  layers[7].colour = 16777215;
  return layers;
}

TEST(LayerFile, LinesHaveTheirFieldWidths) {
  std::vector<LayerRecord> layers(2);
  layers[0] = {-12, "YOL", 255, 3, 0.5f, 1, 0};
  layers[1] = {2, "ÇİT", 16777215, 0, 12.345f, 0, -4};
  const Bytes bytes = LayerFileBytes(layers);
  // Fields are right-aligned in widths 6, 11, 4, 7, 2 and 4, then a blank and the name. 12.345f
  // prints as 12.35 with two decimals, and the name comes out as one byte per letter, not as
  // UTF-8.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "   -12        255   3   0.50 1   0 YOL\r\n"
            "     2   16777215   0  12.35 0  -4 \xC7\xDD"
            "T\r\n");
}

TEST(LayerFile, SavingAndLoadingGivesTheSameTable) {
  ScratchFolder folder;
  const std::vector<LayerRecord> layers = Sample();
  ASSERT_TRUE(WriteLayerFile(folder / "a.tbk", layers));
  const LayerFileContents read = ReadLayerFile(ReadWholeFile(folder / "a.tbk"));
  EXPECT_FALSE(read.error);
  ASSERT_EQ(read.layers.size(), layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    LayerRecord expected = layers[i];
    // The file keeps two decimals of the thickness.
    expected.thickness = std::round(expected.thickness * 100) / 100;
    EXPECT_EQ(read.layers[i].number, expected.number) << i;
    EXPECT_EQ(read.layers[i].name, expected.name) << i;
    EXPECT_EQ(read.layers[i].colour, expected.colour) << i;
    EXPECT_EQ(read.layers[i].lineType, expected.lineType) << i;
    EXPECT_FLOAT_EQ(read.layers[i].thickness, expected.thickness) << i;
    EXPECT_EQ(read.layers[i].plotFlag, expected.plotFlag) << i;
    EXPECT_EQ(read.layers[i].extra, expected.extra) << i;
  }
  // Writing the table that was just read must give the bytes the original table gives, so rounding
  // the thickness is the only loss.
  EXPECT_EQ(LayerFileBytes(read.layers), LayerFileBytes(layers));
}

TEST(LayerFile, ABadLineStopsTheReadingAndKeepsWhatCameBefore) {
  const struct {
    const char* text;
    std::size_t kept;
    int line;
  } cases[] = {
      {"1 255 0 0.10 0 0 A\r\n2 x 0 0.10 0 0 B\r\n3 1 0 0.1 0 0 C\r\n", 1, 2},
      {"1 255 0 0.10 0 0 A\n2 255 0\n", 1, 2},
      {"1 255 91 0.10 0 0 A\n", 0, 1},
      {"1 255 0 abc 0 0 A\n", 0, 1},
      {"1 255 0 0.1 2 0 A\n", 0, 1},
      {"40000 255 0 0.1 0 0 A\n", 0, 1},
      {"1 255 0 0.10 0 0 A\n\n\n", 1, 0},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    const LayerFileContents read = ReadLayerFile(AsBytes(c.text));
    EXPECT_EQ(read.layers.size(), c.kept) << c.text;
    EXPECT_EQ(read.error ? read.error->line : 0, c.line) << c.text;
  }
}

TEST(LayerFile, NamesLoseLeadingBlanksAndKeepSixteenCharacters) {
  // The first name has four leading blanks and nineteen letters; the second line has no name at
  // all.
  const LayerFileContents read =
      ReadLayerFile(AsBytes("1 0 0 0.1 0 0    ABCDEFGHIJKLMNOPQRS\n2 0 0 0.1 0 0\n"));
  ASSERT_EQ(read.layers.size(), 2u);
  EXPECT_EQ(read.layers[0].name, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(read.layers[1].name, "");
}

TEST(LayerFile, TheMessageNamesFileAndLine) {
  const LayerFileError error{3, " Renk tamsayı değil: x"};
  EXPECT_EQ(LayerFileErrorMessage("/tmp/a.tbk", error),
            "/tmp/a.tbk Dosyasının 3.satırında hata var ! Renk tamsayı değil: x");
}

}  // namespace
}  // namespace varn
