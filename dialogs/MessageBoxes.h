#pragma once
// The program's message boxes, with Turkish buttons.

#include <QString>

class QWidget;

namespace varn {

// A question with "Evet" and "Hayır"; true for "Evet". Closing the box counts
// as "Hayır".
bool AskYesNoBox(const QString& text, QWidget* parent = nullptr);
// A message with "Tamam".
void ShowMessageBox(const QString& text, QWidget* parent = nullptr);

}  // namespace varn
