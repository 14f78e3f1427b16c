#pragma once
// The password question of a protected project: caption "Proje Password ",
// an edit that shows "*" for each character, "OK" and "İptal". The caller
// compares the text and asks again after a wrong one.

#include <QString>
#include <optional>

namespace varn {

// The typed text; nullopt for "İptal".
std::optional<QString> AskProjectPassword();

}  // namespace varn
