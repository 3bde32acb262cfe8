#pragma once

#include "search/suggest.h"
#include "texts/catalogue.h"
#include "texts/language.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace texts {

// A suggestion's figures, a column each, for every view (chokecalc's table,
// JSON and CSV; the window's table; the report): the JSON key, the heading
// with its unit, and the value.
using SuggestionValue = std::variant<std::string, double, int, bool>;
struct SuggestionColumn {
    std::string_view key;
    TextId heading;
    bool brief;  // also in the text table and the window's (the rest: JSON, CSV)
    SuggestionValue (*value)(const search::Suggestion&);
};
std::span<const SuggestionColumn> SuggestionColumns();
// The brief ones, in order: the tables' columns.
std::vector<const SuggestionColumn*> BriefSuggestionColumns();

// A value as the tables show it: three significant digits, decimal comma; a
// flag as the heading's mark or nothing.
std::string SuggestionCell(const SuggestionValue& value, Language language);

// The sentence under a search: how many cores were tried and what rejected
// the others; and, with a reduced A_L among the suggestions, why.
std::string SuggestionSummary(const search::Outcome& outcome, Language language);

}  // namespace texts
