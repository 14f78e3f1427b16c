/*
 * Converts a region record to and from its stored order: attribute bytes, id, int16 vertex count,
 * layer, kind, then the vertices, refusing counts an int16 cannot hold.
 */
#include "model/RegionRecord.h"

#include <limits>
#include <stdexcept>

#include "model/DamagedRecord.h"

namespace varn {

RegionRecord RegionRecord::Read(RecordReader& reader) {
  RegionRecord region;
  std::int16_t count = 0;
  reader(region.attributes.bytes);
  reader(region.id);
  reader(count);
  reader(region.layer);
  reader(region.kind);
  if (count < 0) throw DamagedRecord("negative region vertex count");
  // The count arrives before layer and kind, so the vector is sized only once all three are read;
  // a count of zero gives an empty outline.
  region.vertices.resize(static_cast<std::size_t>(count));
  for (std::int32_t& vertex : region.vertices) reader(vertex);
  return region;
}

void RegionRecord::Write(RecordWriter& writer) const {
  if (vertices.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    throw std::length_error("region has more vertices than its record can count");
  }
  writer(attributes.bytes);
  writer(id);
  writer(static_cast<std::int16_t>(vertices.size()));
  writer(layer);
  writer(kind);
  for (const std::int32_t vertex : vertices) writer(vertex);
}

}  // namespace varn
