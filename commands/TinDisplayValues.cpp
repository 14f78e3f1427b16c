/*
 * Copies the TIN display switches and colours between the session and a dialog's named values.
 * Both directions walk the two name arrays alongside the pointer pairs from TargetsOf, so index i
 * of a name and of a target name the same setting. Storing parses every value present before it
 * writes any.
 */
#include "commands/TinDisplayValues.h"

#include <array>

#include "base/Numbers.h"
#include "commands/ParametersDialog.h"
#include "commands/Session.h"
#include "model/ParameterControls.h"

namespace varn {
namespace {

// Index i here must match index i of the arrays TargetsOf returns; reordering one list without the
// other would swap settings.
constexpr std::array<const char*, 3> kSwitches = {"chkucgen", "chkiptucgen", "chksinir"};
constexpr std::array<const char*, 3> kColours = {"EdNorUcg", "EdSilUcg", "edSinirRnk"};

// The settings the controls edit, in the controls' order; const or not with
// the session.
template <class S>
auto TargetsOf(S& session) {
  auto& display = session.tinDisplay;
  return std::pair{
      std::array{&display.UcgenAcKapa, &display.IptalUcgenAcKapa, &session.tin.Boundary.Sinir},
      std::array{&display.NormalUcgenRenk, &display.IptalUcgenRenk, &display.SinirRenk}};
}

}  // namespace

void AddTinDisplayValues(const Session& session, DialogValues& values) {
  const auto [switches, colours] = TargetsOf(session);
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    SetDialogValue(values, kSwitches[i], *switches[i] ? "1" : "0");
  }
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    SetDialogValue(values, kColours[i], std::to_string(*colours[i]));
  }
}

std::optional<std::string> StoreTinDisplayValues(const DialogValues& values, Session& session) {
  // Parsed values wait here. A control absent from values stays empty, and its setting is left as
  // it was.
  std::array<std::optional<bool>, 3> on{};
  std::array<std::optional<std::int32_t>, 3> rgb{};
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    const std::string* text = DialogValue(values, kSwitches[i]);
    if (!text) continue;
    if (*text != "0" && *text != "1") return NotANumber(*text);
    on[i] = *text == "1";
  }
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    const std::string* text = DialogValue(values, kColours[i]);
    if (!text) continue;
    rgb[i] = ParseInteger(*text);
    // Colours must fit in 24 bits: 16777215 passes, while 16777216 or -1 returns the not-a-number
    // message.
    if (!rgb[i] || *rgb[i] < 0 || *rgb[i] > 0xFFFFFF) return NotANumber(*text);
  }
  const auto [switches, colours] = TargetsOf(session);
  for (std::size_t i = 0; i < on.size(); ++i) {
    if (on[i]) *switches[i] = *on[i];
    if (rgb[i]) *colours[i] = *rgb[i];
  }
  return std::nullopt;
}

}  // namespace varn
