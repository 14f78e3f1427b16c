#pragma once
// The buttons of the list dialogs whose work is done by their command
// ("Referans Projeler", "İsimli Görüntüler"): each closes the dialog with an
// action the command carries out before it shows the dialog again.

#include <QPushButton>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "port/InteractionPort.h"

namespace varn {

struct ActionButton {
  const char* caption;
  const char* name;    // the object name
  const char* action;  // what "Islem" carries; empty for OK
  bool needsRow;       // disabled while the list is empty
};

// One button per entry, in order; a click calls `press` with its action.
std::vector<QPushButton*> MakeActionButtons(QWidget* parent, std::span<const ActionButton> buttons,
                                            bool hasRows,
                                            const std::function<void(const std::string&)>& press);

// A whole number the command handed over ("SatirSayisi", "Satir"); 0 when
// it is missing.
int IntegerValue(const DialogValues& values, std::string_view name);

}  // namespace varn
