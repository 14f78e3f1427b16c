#pragma once
// The open and save dialogs. Filters come as the program writes them,
// "description|pattern|description|pattern"; project files travel from
// Windows, so each pattern also matches its extension in the other case.

#include <QString>
#include <optional>

namespace varn {

// "Proje 5.0|*.KPD5" -> "Proje 5.0 (*.KPD5 *.kpd5)"; entries joined by ";;".
QString QtFileFilter(const QString& filter);

// Where a dialog starts: `directory` when it is one on this disk (or a
// proposed file in one), else the user's home. The settings' first value, "C:\\", names none here and would
// otherwise stand in the dialog's name field.
QString DialogDirectory(const QString& directory);

// nullopt when cancelled.
std::optional<QString> ChooseFileToOpen(const QString& title, const QString& qtFilter,
                                        const QString& directory);
std::optional<QString> ChooseFileToSave(const QString& title, const QString& qtFilter,
                                        const QString& directory);

}  // namespace varn
