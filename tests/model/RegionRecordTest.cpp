/*
 * Checks RegionRecord's variable-length file form, read through RecordReader and written back
 * through WrittenBytes, and how its three attribute slots are reinterpreted by region kind. A
 * hand-built parcel anchors the layout, and damaged and truncated input must raise different
 * errors.
 */
#include <gtest/gtest.h>

#include "base/Binary.h"
#include "model/DamagedRecord.h"
#include "model/RegionRecord.h"
#include "tests/model/WrittenBytes.h"

namespace varn {
namespace {

// Three four-byte attribute slots, the id, three two-byte fields (vertex count, layer, kind), then
// four bytes per vertex: 34 bytes for three vertices.
const Bytes kParcelBytes = {
    0x0C, 0x00, 0x00, 0x00,  // block number 12
    0x2A, 0x01, 0x00, 0x00,  // parcel number 298
    0x11, 0x22, 0x33, 0x44,  // third attribute, unused by parcels
    0x09, 0x00, 0x00, 0x00,  // id
    0x03, 0x00,              // three vertices
    0x02, 0x00,              // layer
    0x01, 0x00,              // parcel
    0x05, 0x00, 0x00, 0x00,  // vertices
    0x07, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x01, 0x00,  //
};

TEST(RegionRecordFile, ReadsAndWritesTheHandBuiltParcel) {
  RecordReader reader(kParcelBytes);
  const RegionRecord region = RegionRecord::Read(reader);

  EXPECT_EQ(region.id, 9);
  EXPECT_EQ(region.layer, 2);
  EXPECT_EQ(region.kind, RegionRecord::kParcel);
  EXPECT_EQ(region.attributes.Get(RegionRecord::kBlockNumber), 12);
  EXPECT_EQ(region.attributes.Get(RegionRecord::kParcelNumber), 298);
  // The last vertex reads as 65536, so vertices are full 32-bit values.
  EXPECT_EQ(region.vertices, (std::vector<std::int32_t>{5, 7, 65536}));
  EXPECT_EQ(region.Size(), kParcelBytes.size());
  EXPECT_EQ(WrittenBytes(region), kParcelBytes);
}

TEST(RegionRecordFile, NegativeVertexCountIsDamage) {
  Bytes bytes = kParcelBytes;
  // Bytes 16 and 17 are the vertex count; 0xFFFF reads as -1, which is refused as damage, not as a
  // short buffer.
  bytes[16] = 0xFF;
  bytes[17] = 0xFF;
  RecordReader reader(bytes);
  EXPECT_THROW(RegionRecord::Read(reader), DamagedRecord);
}

TEST(RegionRecordFile, MissingVerticesAreTruncation) {
  // Only the final byte is gone, so the count still promises three vertices and the third cannot
  // be read.
  const Bytes bytes(kParcelBytes.begin(), kParcelBytes.end() - 1);
  RecordReader reader(bytes);
  EXPECT_THROW(RegionRecord::Read(reader), TruncatedRecord);
}

TEST(RegionRecordAttributes, BuildingStoreysKeepTheHighBitsOfTheThirdAttribute) {
  RecordReader reader(kParcelBytes);
  RegionRecord region = RegionRecord::Read(reader);
  region.kind = RegionRecord::kBuilding;
  region.attributes.Set(RegionRecord::kBuildingHatchSpacing, 2.5f);
  region.attributes.Set(RegionRecord::kBuildingHatchAngle, 45.0f);
  region.attributes.Set(RegionRecord::kStoreys, 3);

  const Bytes bytes = WrittenBytes(region);
  EXPECT_EQ(LoadLE<float>(&bytes[0]), 2.5f);
  EXPECT_EQ(LoadLE<float>(&bytes[4]), 45.0f);
  // The third slot started as 0x44332211; storeys replace only its low two bytes, so 3 gives
  // 0x44330003 and the high bytes are written back untouched.
  EXPECT_EQ(LoadLE<std::int32_t>(&bytes[8]), 0x44330003);
  EXPECT_EQ(region.attributes.Get(RegionRecord::kThirdAttribute), 0x44330003);
}

TEST(RegionRecordAttributes, SlopeAndHatchedFieldsLieAtTheirOffsets) {
  // Slopes split the first slot into two signed two-byte values, hatched regions keep a whole
  // 32-bit symbol there, and both use the second slot as a float.
  RegionRecord slope{.kind = RegionRecord::kSlope};
  slope.attributes.Set(RegionRecord::kSlopeType, -2);
  slope.attributes.Set(RegionRecord::kSlopeSecond, 7);
  slope.attributes.Set(RegionRecord::kSlopeHatchSpacing, 0.75f);
  const Bytes slopeBytes = WrittenBytes(slope);
  EXPECT_EQ(LoadLE<std::int16_t>(&slopeBytes[0]), -2);
  EXPECT_EQ(LoadLE<std::int16_t>(&slopeBytes[2]), 7);
  EXPECT_EQ(LoadLE<float>(&slopeBytes[4]), 0.75f);

  RegionRecord hatched{.kind = RegionRecord::kHatched};
  hatched.attributes.Set(RegionRecord::kHatchSymbol, 41);
  hatched.attributes.Set(RegionRecord::kSymbolFactor, 1.5f);
  const Bytes hatchedBytes = WrittenBytes(hatched);
  EXPECT_EQ(LoadLE<std::int32_t>(&hatchedBytes[0]), 41);
  EXPECT_EQ(LoadLE<float>(&hatchedBytes[4]), 1.5f);
}

}  // namespace
}  // namespace varn
