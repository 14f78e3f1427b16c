#pragma once
// "Bilgi": the entity information dialog, one panel at a time, with
// "&Değiştir"; it stays above the graphics windows while "Bilgi" runs.

#include <memory>

#include "dialogs/ModelessForm.h"

namespace varn {

// The panel width of the form the family's users know.
inline constexpr int kInfoPanelWidth = 317;

std::unique_ptr<ModelessForm> MakeTDlgInfo(ModelessForm::Hooks hooks, QWidget* parent);

}  // namespace varn
