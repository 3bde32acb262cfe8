#pragma once

#include <cstddef>
#include <iterator>

namespace worksheet {

// Whether row i of a table indexed by an enumeration describes enumerator i:
// key(row) gives the row's enumerator (by default the first of a pair). Meant
// for static_assert beside each such table, so that a row out of place or a
// new enumerator without its row fails to compile.
template <typename Table, typename Key>
constexpr bool InEnumOrder(const Table& table, Key key) {
    for (std::size_t i = 0; i < std::size(table); ++i) {
        if (static_cast<std::size_t>(key(table[i])) != i) return false;
    }
    return true;
}

template <typename Table>
constexpr bool InEnumOrder(const Table& table) {
    return InEnumOrder(table, [](const auto& row) { return row.first; });
}

}  // namespace worksheet
