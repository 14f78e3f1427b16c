#pragma once
// The open and save dialogs. Filters come as the program writes them,
// "description|pattern|description|pattern"; project files travel from
// Windows, so each pattern also matches its extension in the other case.

#include <QString>
#include <optional>

namespace varn {

// "Proje 5.0|*.KPD5" -> "Proje 5.0 (*.KPD5 *.kpd5)"; entries joined by ";;".
QString QtFileFilter(const QString& filter);

// nullopt when cancelled.
std::optional<QString> ChooseFileToOpen(const QString& title, const QString& qtFilter,
                                        const QString& directory);
std::optional<QString> ChooseFileToSave(const QString& title, const QString& qtFilter,
                                        const QString& directory);

}  // namespace varn
