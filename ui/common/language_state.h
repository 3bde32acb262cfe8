#pragma once

#include "texts/language.h"

#include <QString>

#include <optional>

namespace ui {

// The language of the running program, owned by the session for the whole run.
struct LanguageState {
    // The code read from lang.ini or chosen: "cz" is Czech, "en" English. Not
    // validated: the texts take every other value as English, while the check
    // marks and the size lines react only to exactly "cz" and "en".
    QString langCode;
    // Set by either language menu item, never reset; lang.ini is saved at
    // closing when set.
    bool langChanged = false;
};

// The language a code names exactly ("cz", "en"), or nothing.
std::optional<texts::Language> LanguageOfCode(const QString& code);
// The code written to lang.ini for a language.
QString CodeOf(texts::Language language);
// The language of the texts for a code: every code that names none is English.
inline texts::Language TextLanguage(const QString& code) {
    return LanguageOfCode(code).value_or(texts::Language::English);
}

}  // namespace ui
