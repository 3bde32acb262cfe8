#pragma once

#include <array>
#include <cstddef>

namespace texts {

// The languages of the user interface; each is one column of the catalogue.
enum class Language : std::size_t { Czech, English };
inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(Language::English) + 1;
inline constexpr std::array<Language, kLanguageCount> kLanguages{Language::Czech,
                                                                 Language::English};

constexpr std::size_t Index(Language language) { return static_cast<std::size_t>(language); }

// Whether a per-language table has a value for every language: a table written
// before a language was added has default values in its last entries.
template <typename T>
constexpr bool EveryLanguageHasOne(const std::array<T, kLanguageCount>& values) {
    for (const T& value : values) {
        if (value == T{}) return false;
    }
    return true;
}

}  // namespace texts
