#pragma once
// "Eleman Arama": the search dialog. "Diğer Parametreler" switches between
// the top row alone and every control.

#include <memory>

#include "dialogs/ModelessForm.h"

namespace varn {

// The rows the short form shows: the kind and the text.
inline constexpr int kSearchShortRows = 2;

std::unique_ptr<ModelessForm> MakeTDlgArama(ModelessForm::Hooks hooks, QWidget* parent);

}  // namespace varn
