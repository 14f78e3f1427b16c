#pragma once
// A named view: a name and the plan extents a window showed, kept in the
// project file's named-view section as a 107-byte record. The family's files
// give the record no layout of their own; this program lays it out as
//   offset 0   short string, capacity 50: the name (code page 1254)
//   offset 51  double YMin,  59 double XMin,  67 double YMax,  75 double XMax
// and carries bytes 83..106 unchanged.

#include <string>

#include "model/RawRecords.h"

namespace varn {

struct NamedView {
  static constexpr int kNameCapacity = 50;
  std::string name;
  double yMin = 0, xMin = 0, yMax = 0, xMax = 0;
  bool operator==(const NamedView&) const = default;
};

NamedView DecodeNamedView(const NamedViewRecord& record);
// Writes the view's fields into `record`, leaving its other bytes as they are.
void EncodeNamedView(const NamedView& view, NamedViewRecord& record);

}  // namespace varn
