#pragma once

namespace varn {

// What a long cancel or restore loop did.
struct CancelRun {
  int changed = 0;           // triangles whose state was changed
  bool interrupted = false;  // Esc or the right button stopped the run
};

}  // namespace varn
