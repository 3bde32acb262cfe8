#include "worksheet/cells.h"

#include <algorithm>
#include <cctype>

namespace worksheet {
namespace {

constexpr std::array<std::string_view, kCellCount> kNames{
    "C3",  "C4",  "C5",  "C6",  "C7",  "C8",  "C9",  "C10", "C11", "H14",
    "H15", "H16", "H17", "C14", "C15", "C16", "C17", "C18", "C19", "C20",
    "C21", "C22", "C23", "C24", "H22", "H23", "H24", "H25", "H26", "L22",
};

// Label3 index per computed cell, in the order of kComputedCells.
constexpr std::array<int, kComputedCount> kLabel3Up{0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                    9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::array<int, kComputedCount> kLabel3Down{33, 32, 31, 30, 29, 28, 27, 26, 25,
                                                      24, 23, 21, 20, 19, 18, 17, 22};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view CellName(Cell cell) { return kNames[Index(cell)]; }

std::optional<Cell> CellByName(std::string_view name) {
    for (std::size_t i = 0; i < kCellCount; ++i) {
        if (EqualsIgnoringCase(kNames[i], name)) return static_cast<Cell>(i);
    }
    return std::nullopt;
}

std::string_view TabName(Tab tab) { return tab == Tab::Up ? "up" : "down"; }

std::optional<Tab> TabByName(std::string_view name) {
    if (EqualsIgnoringCase(name, "up")) return Tab::Up;
    if (EqualsIgnoringCase(name, "down")) return Tab::Down;
    return std::nullopt;
}

int Label3Index(Tab tab, Cell computed) {
    const auto& table = tab == Tab::Up ? kLabel3Up : kLabel3Down;
    return table[ComputedIndex(computed)];
}

}  // namespace worksheet
