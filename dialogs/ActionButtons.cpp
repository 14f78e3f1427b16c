/*
 * Makes the list dialogs' action buttons, each passing its action string to the caller's callback
 * on a click, and reads whole numbers from the values a command hands a dialog.
 */
#include "dialogs/ActionButtons.h"

#include "commands/ParametersDialog.h"

namespace varn {

std::vector<QPushButton*> MakeActionButtons(QWidget* parent, std::span<const ActionButton> buttons,
                                            bool hasRows,
                                            const std::function<void(const std::string&)>& press) {
  std::vector<QPushButton*> made;
  for (const ActionButton& b : buttons) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), parent);
    button->setObjectName(b.name);
    // Kept from becoming the default button when focused, so Enter does not set off an action.
    button->setAutoDefault(false);
    button->setEnabled(!b.needsRow || hasRows);
    QObject::connect(button, &QPushButton::clicked, parent,
                     [press, action = std::string(b.action)] { press(action); });
    made.push_back(button);
  }
  return made;
}

int IntegerValue(const DialogValues& values, std::string_view name) {
  const std::string* text = DialogValue(values, name);
  // Text that is not a number also gives 0, since QString::toInt returns 0 when it fails.
  return text ? QString::fromStdString(*text).toInt() : 0;
}

}  // namespace varn
