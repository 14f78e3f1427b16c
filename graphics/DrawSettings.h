#pragma once
// The display settings a redraw follows are the open project's, also while
// a reference project is drawn.

#include "graphics/DrawRequest.h"
#include "model/ProjectParameters.h"

namespace varn {

inline const ProjectParameters& Settings(const DrawRequest& request) {
  return request.model.project.Parameters;
}

template <std::size_t Offset>
bool Shown(const DrawRequest& request, RawField<std::uint8_t, Offset> flag) {
  return Settings(request).Flag(flag);
}

}  // namespace varn
