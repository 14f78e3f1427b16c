#pragma once

#include "base/Binary.h"

namespace varn {

// The stored form of a record whose length depends on its contents.
template <class R>
Bytes WrittenBytes(const R& record) {
  Bytes out;
  RecordWriter writer(out);
  record.Write(writer);
  return out;
}

}  // namespace varn
