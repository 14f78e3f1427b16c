/*
 * Converts between a NamedView and its fixed-size record. The name fills the leading bytes as a
 * short string, and four doubles follow in the order YMin, XMin, YMax, XMax.
 */
#include "model/NamedView.h"

#include <algorithm>

#include "base/Binary.h"

namespace varn {
namespace {

constexpr std::size_t kNameBytes = NamedView::kNameCapacity + 1;
// The extents start straight after the name's bytes: capacity 50 plus one gives offset 51.
constexpr std::size_t kExtents = kNameBytes;

}  // namespace

NamedView DecodeNamedView(const NamedViewRecord& record) {
  NamedView view;
  RecordReader name(ByteView(record.bytes).first(kNameBytes));
  name.ShortString(view.name, NamedView::kNameCapacity);
  RecordReader extents(ByteView(record.bytes).subspan(kExtents, 4 * sizeof(double)));
  extents(view.yMin);
  extents(view.xMin);
  extents(view.yMax);
  extents(view.xMax);
  return view;
}

void EncodeNamedView(const NamedView& view, NamedViewRecord& record) {
  Bytes fields;
  RecordWriter out(fields);
  out.ShortString(view.name, NamedView::kNameCapacity);
  out(view.yMin);
  out(view.xMin);
  out(view.yMax);
  out(view.xMax);
  // Only as many bytes as were written are copied onto the record's start, so the bytes after XMax
  // keep their values.
  std::ranges::copy(fields, record.bytes.begin());
}

}  // namespace varn
