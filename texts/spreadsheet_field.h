#pragma once

#include <string>
#include <string_view>

namespace texts {

// A field for a spreadsheet (chokecalc's CSV, the copied results table) that
// it reads as text: one whose first character after white space (no-break and
// typographic spaces included) is =, +, @, or - that does not begin a number of
// digits and commas, in their ASCII or fullwidth forms, would be run as a
// formula and gets a leading ' (numbers like -11,00 stay as they are).
std::string FormulaGuarded(std::string_view field);

}  // namespace texts
