/*
 * Converts between lang.ini codes and texts::Language by scanning texts::kLanguageTable, matching
 * codes exactly and case-sensitively.
 */
#include "ui/common/language_state.h"

#include <array>
#include <string_view>

namespace ui {
namespace {

// Uses the view's explicit length, so the code needs no terminating null.
QLatin1String Latin1(std::string_view text) {
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<texts::Language> LanguageOfCode(const QString& code) {
    for (const texts::LanguageInfo& row : texts::kLanguageTable) {
        if (code == Latin1(row.code)) return row.language;
    }
    return std::nullopt;
}

QString CodeOf(texts::Language language) { return Latin1(texts::InfoOf(language).code); }

}  // namespace ui
