#pragma once
// The terrain parameters dialog's own switches and colours as commands and
// scripts reach them, by the names the dialog gives its controls:
//   chkucgen, chkiptucgen  ordinary and cancelled triangles shown (1/0)
//   chksinir               the boundary shown (1/0)
//   EdNorUcg, EdSilUcg, edSinirRnk  their colours, Windows RGB numbers

#include <optional>
#include <string>

#include "port/InteractionPort.h"

namespace varn {

struct Session;

void AddTinDisplayValues(const Session& session, DialogValues& values);

// Stores every control or, when one does not convert, none and returns its
// message.
std::optional<std::string> StoreTinDisplayValues(const DialogValues& values, Session& session);

}  // namespace varn
