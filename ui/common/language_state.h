#pragma once

#include "texts/language.h"

#include <QString>

#include <optional>

namespace ui {

// The language a code of lang.ini names exactly ("cz", "en"), or nothing.
std::optional<texts::Language> LanguageOfCode(const QString& code);
// The code written to lang.ini for a language.
QString CodeOf(texts::Language language);

// The language of the running program, owned by the session for the whole run.
class LanguageState {
  public:
    // The code read from lang.ini or chosen. Not validated: the texts take every
    // value but "cz" as English, while the check marks and the size lines react
    // only to exactly "cz" and "en".
    const QString& langCode() const { return langCode_; }
    void SetLangCode(const QString& code) {
        langCode_ = code;
        language_ = LanguageOfCode(code);
    }
    // The language the code names exactly, read once when the code is set.
    std::optional<texts::Language> NamedLanguage() const { return language_; }
    // The language of the texts: English for every code that names none.
    texts::Language TextLanguage() const { return language_.value_or(texts::kFallbackLanguage); }

    // Set by either language menu item, never reset; lang.ini is saved at
    // closing when set.
    bool langChanged = false;

  private:
    QString langCode_;
    std::optional<texts::Language> language_;
};

}  // namespace ui
