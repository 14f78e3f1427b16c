#include "dialogs/ColourDialog.h"

#include <QColorDialog>

#include "model/CustomColours.h"

namespace varn {
namespace {

QColor FromWindows(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int ToWindows(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

}  // namespace

std::optional<int> ChooseColour(QWidget* parent, int colour, std::vector<std::string>& customColours) {
  // The dialog's custom row is Qt's, shared by every colour dialog of the
  // program: it is set from the project each time, places the project leaves
  // empty as white, the dialog's own empty colour.
  const CustomColourSlots offered = ReadCustomColours(customColours);
  for (int place = 0; place < kCustomColourCount; ++place) {
    QColorDialog::setCustomColor(place, offered[place] ? FromWindows(*offered[place]) : Qt::white);
  }
  const QColor chosen = QColorDialog::getColor(FromWindows(colour), parent);
  CustomColourSlots kept = offered;
  for (int place = 0; place < kCustomColourCount; ++place) {
    const int now = ToWindows(QColorDialog::customColor(place));
    if (offered[place] || now != ToWindows(Qt::white)) kept[place] = now;
  }
  StoreCustomColours(customColours, kept);
  if (!chosen.isValid()) return std::nullopt;
  return ToWindows(chosen);
}

}  // namespace varn
