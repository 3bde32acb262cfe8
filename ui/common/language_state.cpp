#include "ui/common/language_state.h"

#include <array>
#include <string_view>

namespace ui {
namespace {

// The codes of lang.ini, in the order of the languages.
constexpr std::array<std::string_view, texts::kLanguageCount> kCodes{"cz", "en"};
static_assert(texts::EveryLanguageHasOne(kCodes));

}  // namespace

std::optional<texts::Language> LanguageOfCode(const QString& code) {
    for (texts::Language language : texts::kLanguages) {
        if (code == QLatin1String(kCodes[texts::Index(language)])) return language;
    }
    return std::nullopt;
}

QString CodeOf(texts::Language language) { return QLatin1String(kCodes[texts::Index(language)]); }

}  // namespace ui
