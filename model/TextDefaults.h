#pragma once
// The style new texts get ("Italik", "Merkezi" of the parameters dialog, or a
// text's own through "&Aktif Yap" of the information dialog), which labels
// drawn by the program (contour elevations) follow as well. Not part of the
// project's parameter block: it lasts while the program runs.

namespace varn {

struct TextDefaults {
  bool italic = false;
  bool centred = false;
};

}  // namespace varn
