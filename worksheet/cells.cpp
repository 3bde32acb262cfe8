/*
 * Finds cells and tabs by name in any letter case, scanning the cell table in enumeration order
 * and comparing byte by byte after tolower.
 */
#include "worksheet/cells.h"

#include <algorithm>
#include <cctype>

namespace worksheet {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size check comes first so std::equal never reads past b; "c3" and "C3" match.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<Cell> CellByName(std::string_view name) {
    for (const CellRow& row : kCellTable) {
        if (EqualsIgnoringCase(row.name, name)) return row.cell;
    }
    return std::nullopt;
}

// Any value other than Up is named "down".
std::string_view TabName(Tab tab) { return tab == Tab::Up ? "up" : "down"; }

std::optional<Tab> TabByName(std::string_view name) {
    if (EqualsIgnoringCase(name, "up")) return Tab::Up;
    if (EqualsIgnoringCase(name, "down")) return Tab::Down;
    return std::nullopt;
}

}  // namespace worksheet
