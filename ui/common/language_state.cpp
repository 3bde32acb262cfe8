#include "ui/common/language_state.h"

#include <array>

namespace ui {
namespace {

// The codes of lang.ini, in the order of the languages.
const std::array<QString, texts::kLanguageCount> kCodes{QStringLiteral("cz"), QStringLiteral("en")};

}  // namespace

std::optional<texts::Language> LanguageOfCode(const QString& code) {
    for (texts::Language language : texts::kLanguages) {
        if (code == kCodes[texts::Index(language)]) return language;
    }
    return std::nullopt;
}

QString CodeOf(texts::Language language) { return kCodes[texts::Index(language)]; }

}  // namespace ui
