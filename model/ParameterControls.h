#pragma once
// The controls of the parameters dialog, one per field of the project's
// parameter block they edit, in the order the dialog stores them. Each control
// shows its field as a text and stores a text back; the dialog's widgets and
// the script lines that fill them both go through these texts, so the editor
// and headless runs share one conversion.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProjectParameters.h"

namespace varn {

enum class ParameterPage { Switches, Fonts, Settings, Settings2, Colours, InfoAndLabels, Logo };

// The captions of the pages, in the order of ParameterPage.
inline constexpr const char* kParameterPageCaptions[] = {
    "Aç/Kapa", "Fontlar", "Ayarlar", "Ayarlar 2", "Renkler", "Bilgi Ve Polyaz", "Logo"};

enum class ControlKind {
  Switch,  // "1" ticked, "0" not
  Number,  // a whole or a decimal number, by the field's type
  Text,    // a short string
  Colour,  // a Windows RGB value as a whole number
  Choice,  // the index of the chosen entry of `choices`
};

enum class FieldType { U8, I16, I32, F32, F64, String };

struct ParameterControl {
  const char* name;  // the control's own name, which scripts use
  ParameterPage page;
  const char* caption;
  ControlKind kind;
  FieldType type;
  std::size_t offset;
  int capacity = 0;  // of a string
  // Disabled while the block of a reference project is edited: settings that
  // only the open project's own drawing uses.
  bool ownProjectOnly = false;
  // Ticked and cleared by "Hepsini Aç" and "Hepsini Kapa".
  bool drawingSwitch = false;
  // Limits of a number beyond those of its type.
  std::optional<double> lowest{};
  std::optional<double> highest{};
  std::span<const char* const> choices{};
};

// Every control that edits a field of the block, in storing order.
std::span<const ParameterControl> ParameterControls();
const ParameterControl* FindParameterControl(std::string_view name);

// The field as the control shows it, after the repairs the dialog makes on
// showing (a selection width above 10 shows as 1, a central meridian below 1
// as 27).
std::string ShowParameterControl(const ProjectParameters& parameters,
                                 const ParameterControl& control);

// Stores the text into the field. A text that is the field's own text leaves
// the bytes untouched, so confirming the dialog unchanged keeps the block as
// it was, bytes no control understands included. Returns the message of a
// text that does not convert; the field is then left as it was.
std::optional<std::string> StoreParameterControl(ProjectParameters& parameters,
                                                 const ParameterControl& control,
                                                 std::string_view text);

// The message of a text that does not convert into a control's number.
std::string NotANumber(std::string_view text);

// The choices of the projection settings on "Ayarlar 2".
inline constexpr const char* kZoneChoices[] = {"3 Derece", "6 Derece (UTM)"};
inline constexpr const char* kEllipsoidChoices[] = {"Hayford (1924)", "GRS80"};
inline constexpr const char* kCentralMeridianChoices[] = {"27", "30", "33", "36",
                                                          "39", "42", "45"};

}  // namespace varn
