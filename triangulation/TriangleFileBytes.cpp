/*
 * Writes a triangle record little-endian into memory already set aside: Fields hands each scalar
 * in turn to a writer that stores it and steps past it.
 */
#include "triangulation/TriangleFileBytes.h"

#include "base/Binary.h"

namespace varn {
namespace {

class PlacedWriter {
 public:
  explicit PlacedWriter(std::uint8_t* at) : at_(at) {}
  template <Scalar T>
  void operator()(const T& value) {
    StoreLE<T>(at_, value);
    at_ += sizeof(T);
  }

 private:
  std::uint8_t* at_;
};

}  // namespace

void PlaceTriangleRecord(const TriangleRecord& record, std::uint8_t* at) {
  PlacedWriter writer(at);
  TriangleRecord::Fields(record, writer);
}

}  // namespace varn
