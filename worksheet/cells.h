#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace worksheet {

// Tab index: the Up (boost) worksheet is tab 0, the Down (buck) worksheet tab 1.
enum class Tab : std::size_t { Up = 0, Down = 1 };
inline constexpr std::size_t kTabCount = 2;
inline constexpr std::array<Tab, kTabCount> kTabs{Tab::Up, Tab::Down};

// Every named cell of one tab's worksheet. The thirteen input cells come first,
// then the seventeen computed cells in the order of their rows in the window.
// clang-format off
enum class Cell : std::size_t {
    C3, C4, C5, C6, C7, C8, C9, C10, C11,
    H14, H15, H16, H17,
    C14, C15, C16, C17, C18, C19, C20, C21, C22, C23, C24,
    H22, H23, H24, H25, H26,
    L22,
};
// clang-format on

inline constexpr std::size_t kCellCount = 30;
inline constexpr std::size_t kInputCount = 13;
inline constexpr std::size_t kComputedCount = kCellCount - kInputCount;

constexpr std::size_t Index(Cell cell) { return static_cast<std::size_t>(cell); }
constexpr std::size_t Index(Tab tab) { return static_cast<std::size_t>(tab); }
constexpr bool IsInput(Cell cell) { return Index(cell) < kInputCount; }
// Position of a computed cell among the seventeen computed cells (C14 is 0).
constexpr std::size_t ComputedIndex(Cell cell) { return Index(cell) - kInputCount; }

inline constexpr std::array<Cell, kInputCount> kInputCells{
    Cell::C3,  Cell::C4,  Cell::C5,  Cell::C6,  Cell::C7,  Cell::C8,  Cell::C9,
    Cell::C10, Cell::C11, Cell::H14, Cell::H15, Cell::H16, Cell::H17,
};

inline constexpr std::array<Cell, kComputedCount> kComputedCells{
    Cell::C14, Cell::C15, Cell::C16, Cell::C17, Cell::C18, Cell::C19,
    Cell::C20, Cell::C21, Cell::C22, Cell::C23, Cell::C24, Cell::H22,
    Cell::H23, Cell::H24, Cell::H25, Cell::H26, Cell::L22,
};

// "C3", "H14", "L22", ...
std::string_view CellName(Cell cell);
// Looks a cell up by its name, in any letter case.
std::optional<Cell> CellByName(std::string_view name);

std::string_view TabName(Tab tab);  // "up" or "down"
std::optional<Tab> TabByName(std::string_view name);

// The result label (member of Label3) that shows a computed cell on a tab.
// Tab 0 counts up from 0 with the rows; tab 1 counts down from 33, except that
// its field frame holds 21..17 and its copper-loss frame 22.
int Label3Index(Tab tab, Cell computed);

}  // namespace worksheet
