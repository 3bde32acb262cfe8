#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace texts {

// The languages of the user interface; each is one column of the catalogue
// and one row of kLanguageTable.
enum class Language : std::size_t {
    Czech,
    English,
    Count  // not a language: the number of languages
};
inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(Language::Count);
inline constexpr auto kLanguages = [] {
    std::array<Language, kLanguageCount> all{};
    for (std::size_t i = 0; i < kLanguageCount; ++i) all[i] = static_cast<Language>(i);
    return all;
}();

constexpr std::size_t Index(Language language) { return static_cast<std::size_t>(language); }

// How a language chooses the form of a counted noun: English one/other
// ("1 error", "2 errors"); Czech one/few/many ("1 chyba", "2 chyby", "5 chyb").
enum class PluralRule { OneOther, OneFewMany };

// Everything that differs by language but its texts (those are the catalogue's).
struct LanguageInfo {
    Language language;
    std::string_view code;          // in lang.ini and after chokecalc --lang: "cz"
    std::string_view ownName;       // its menu item and dialog option: "Česky"
    std::string_view menuItemName;  // the menu item's object name: "opt_cesky"
    std::string_view qtCatalogue;   // Qt's translation of its own texts; empty: Qt's English
    std::string_view locale;        // dates in the report: "cs_CZ"
    // Twips from the frame's left edge to the small text after the caption's
    // P: "cu" of the copper-loss frame, "w" of the field frame. They follow
    // the caption's length in the language.
    int copperSubscriptLeft;
    int fieldSubscriptLeft;
    PluralRule plural;
};

// clang-format off
inline constexpr auto kLanguageTable = std::to_array<LanguageInfo>({
    {Language::Czech,   "cz", "Česky",   "opt_cesky",    "qtbase_cs", "cs_CZ", 870,  1800, PluralRule::OneFewMany},
    {Language::English, "en", "English", "opt_anglicky", "",          "en_US", 1013, 1840, PluralRule::OneOther},
});
// clang-format on

static_assert(kLanguageTable.size() == kLanguageCount, "one row per language");
constexpr bool LanguageTableComplete() {
    for (std::size_t i = 0; i < kLanguageTable.size(); ++i) {
        const LanguageInfo& row = kLanguageTable[i];
        if (Index(row.language) != i || row.code.empty() || row.ownName.empty() ||
            row.menuItemName.empty() || row.locale.empty() || row.copperSubscriptLeft <= 0 ||
            row.fieldSubscriptLeft <= 0) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (kLanguageTable[j].code == row.code) return false;
        }
    }
    return true;
}
static_assert(LanguageTableComplete(),
              "row i describes language i, every column filled, codes unique");

constexpr const LanguageInfo& InfoOf(Language language) { return kLanguageTable[Index(language)]; }

// The language a code names exactly ("cz", "en"), or nothing.
constexpr std::optional<Language> LanguageByCode(std::string_view code) {
    for (const LanguageInfo& row : kLanguageTable) {
        if (row.code == code) return row.language;
    }
    return std::nullopt;
}

// The window is created with the Czech texts of its design, and a code that
// names no language shows English.
inline constexpr Language kStartupLanguage = Language::Czech;
inline constexpr Language kFallbackLanguage = Language::English;

}  // namespace texts
