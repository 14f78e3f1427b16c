#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Binary.h"
#include "model/RawBlock.h"

namespace varn {

// A closed region bounded by points of the point table. Its first twelve
// bytes are three 4-byte attributes whose meaning depends on the kind; they
// are kept raw in `attributes`, so values this program does not know about
// survive a save, and read through the fields below (offsets in the record).
struct RegionRecord {
  static constexpr std::int16_t kParcel = 1;
  static constexpr std::int16_t kBuilding = 2;
  static constexpr std::int16_t kSlope = 3;
  static constexpr std::int16_t kHatched = 4;

  static constexpr RawField<std::int32_t, 0> kBlockNumber{};
  static constexpr RawField<std::int32_t, 4> kParcelNumber{};
  static constexpr RawField<float, 0> kBuildingHatchSpacing{};
  static constexpr RawField<float, 4> kBuildingHatchAngle{};
  // The low 16 bits of the third attribute; the high bits are left alone.
  static constexpr RawField<std::int16_t, 8> kStoreys{};
  static constexpr RawField<std::int16_t, 0> kSlopeType{};
  static constexpr RawField<std::int16_t, 2> kSlopeSecond{};
  static constexpr RawField<float, 4> kSlopeHatchSpacing{};
  static constexpr RawField<std::int32_t, 0> kHatchSymbol{};
  static constexpr RawField<float, 4> kSymbolFactor{};
  static constexpr RawField<std::int32_t, 8> kThirdAttribute{};

  RawBlock<12> attributes{};
  std::int32_t id = 0;
  std::int16_t layer = 0;
  std::int16_t kind = 0;
  std::vector<std::int32_t> vertices{};  // point-table indices in boundary order

  // Stored form: the attributes, id, vertex count n (int16), layer, kind, then
  // n int32 vertices.
  static constexpr std::size_t kFixedSize = 22;
  std::size_t Size() const { return kFixedSize + 4 * vertices.size(); }
  // A negative vertex count is DamagedRecord; missing bytes TruncatedRecord.
  static RegionRecord Read(RecordReader& reader);
  // More vertices than the count field holds is a std::length_error.
  void Write(RecordWriter& writer) const;

  bool operator==(const RegionRecord&) const = default;
};

}  // namespace varn
