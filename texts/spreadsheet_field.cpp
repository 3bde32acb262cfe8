#include "texts/spreadsheet_field.h"

#include <algorithm>
#include <array>

namespace texts {
namespace {

// The code point at the start of a UTF-8 text and its length in bytes; an
// invalid byte reads as itself, one byte long.
std::pair<char32_t, std::size_t> FirstCodePoint(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1 || length > text.size()) return {lead, 1};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {lead, 1};
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return {c, length};
}

// White space a spreadsheet passes over before it looks for a formula: the
// ASCII kinds, the no-break and typographic spaces, the byte order mark.
constexpr auto kSpaces = std::to_array<char32_t>({
    U' ',   U'\t',  U'\n',  U'\v',  U'\f',  U'\r',  0x85,   0xA0,   0x1680,
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
    0x2009, 0x200A, 0x200B, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF,
});

// What starts a formula, with the fullwidth, small and typographic forms that
// some spreadsheets take for the same sign.
constexpr auto kFormulaStarts = std::to_array<char32_t>({
    U'=',
    U'+',
    U'-',
    U'@',
    0xFF1D,
    0xFF0B,
    0xFF0D,
    0xFF20,
    0xFE66,
    0xFE62,
    0xFE63,
    0xFE6B,
    0x2212,
});

bool OneOf(const auto& table, char32_t c) {
    return std::find(table.begin(), table.end(), c) != table.end();
}

}  // namespace

std::string FormulaGuarded(std::string_view field) {
    // A minus before nothing but digits and commas is a number, as the cells
    // spell them.
    const bool number = field.size() > 1 && field[0] == '-' &&
                        field.find_first_not_of("0123456789,", 1) == std::string_view::npos;
    // Any other text whose first character after white space starts a
    // formula is guarded.
    bool formula = false;
    for (std::string_view rest = field; !rest.empty() && !number;) {
        const auto [c, length] = FirstCodePoint(rest);
        if (OneOf(kSpaces, c)) {
            rest.remove_prefix(length);
            continue;
        }
        formula = OneOf(kFormulaStarts, c);
        break;
    }
    std::string guarded;
    guarded.reserve(field.size() + 1);
    if (formula) guarded += '\'';
    guarded.append(field);
    return guarded;
}

}  // namespace texts
