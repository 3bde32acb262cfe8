#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace texts {

// The languages of the user interface; each is one column of the catalogue.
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

// Whether a per-language table has a value for every language: a table written
// before a language was added has empty texts or zeros in its last entries.
constexpr bool EveryLanguageHasOne(const std::array<std::string_view, kLanguageCount>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].empty()) return false;
    }
    return true;
}
constexpr bool EveryLanguageHasOne(const std::array<int, kLanguageCount>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0) return false;
    }
    return true;
}

}  // namespace texts
