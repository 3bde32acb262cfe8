#pragma once

#include "worksheet/display.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace worksheet {

// Tab index: the Up (boost) worksheet is tab 0, the Down (buck) worksheet tab 1.
enum class Tab : std::size_t { Up = 0, Down = 1 };
inline constexpr std::size_t kTabCount = 2;
inline constexpr std::array<Tab, kTabCount> kTabs{Tab::Up, Tab::Down};

// Every named cell of one tab's worksheet. The input cells come first, then
// the computed cells in the order of their rows in the window.
// clang-format off
enum class Cell : std::size_t {
    C3, C4, C5, C6, C7, C8, C9, C10, C11,
    H14, H15, H16, H17,
    C14, C15, C16, C17, C18, C19, C20, C21, C22, C23, C24,
    H22, H23, H24, H25, H26,
    L22,
    Count  // not a cell: the number of cells
};
// clang-format on
inline constexpr std::size_t kCellCount = static_cast<std::size_t>(Cell::Count);

constexpr std::size_t Index(Cell cell) { return static_cast<std::size_t>(cell); }
constexpr std::size_t Index(Tab tab) { return static_cast<std::size_t>(tab); }

// How a computed cell's step stores its result: reduced to single precision
// with at most 7 digits, or in double precision with at most 15.
enum class Write { Single, Double };

// One cell of a tab: everything the worksheet knows of it. An input cell has a
// default text on each tab; a computed cell a write and a display pattern.
struct CellRow {
    Cell cell;
    std::string_view name;
    bool input;
    std::array<std::string_view, kTabCount> defaults;  // input: Up, Down
    Write write;                                       // computed
    Pattern pattern;                                   // computed
};

inline constexpr Write kNoWrite = Write::Single;       // for input rows, never used
inline constexpr Pattern kNoPattern = Pattern::Whole;  // for input rows, never used

// The cells in the order of the Cell enumeration.
// clang-format off
inline constexpr auto kCellTable = std::to_array<CellRow>({
    // The starting texts are the window's start-up texts, as typed there ("0,600").
    {Cell::C3,  "C3",  true,  {"12", "24"},       kNoWrite, kNoPattern},
    {Cell::C4,  "C4",  true,  {"12", "24"},       kNoWrite, kNoPattern},
    {Cell::C5,  "C5",  true,  {"12", "24"},       kNoWrite, kNoPattern},
    {Cell::C6,  "C6",  true,  {"30", "5"},        kNoWrite, kNoPattern},
    {Cell::C7,  "C7",  true,  {"0,600", "6,000"}, kNoWrite, kNoPattern},
    {Cell::C8,  "C8",  true,  {"0,300", "0,600"}, kNoWrite, kNoPattern},
    {Cell::C9,  "C9",  true,  {"1", "1"},         kNoWrite, kNoPattern},
    {Cell::C10, "C10", true,  {"0,5", "0,5"},     kNoWrite, kNoPattern},
    {Cell::C11, "C11", true,  {"70", "100"},      kNoWrite, kNoPattern},
    {Cell::H14, "H14", true,  {"75", "75"},       kNoWrite, kNoPattern},
    {Cell::H15, "H15", true,  {"88", "88"},       kNoWrite, kNoPattern},
    {Cell::H16, "H16", true,  {"51,4", "51,4"},   kNoWrite, kNoPattern},
    {Cell::H17, "H17", true,  {"0,29", "0,29"},   kNoWrite, kNoPattern},
    {Cell::C14, "C14", false, {}, Write::Single, Pattern::TwoDecimals},
    {Cell::C15, "C15", false, {}, Write::Single, Pattern::TwoDecimals},
    {Cell::C16, "C16", false, {}, Write::Double, Pattern::TwoDecimals},
    {Cell::C17, "C17", false, {}, Write::Double, Pattern::TwoDecimals},
    {Cell::C18, "C18", false, {}, Write::Double, Pattern::ThreeDecimals},
    {Cell::C19, "C19", false, {}, Write::Single, Pattern::ThreeDecimals},
    {Cell::C20, "C20", false, {}, Write::Single, Pattern::ThreeDecimals},
    {Cell::C21, "C21", false, {}, Write::Single, Pattern::ThreeDecimals},
    {Cell::C22, "C22", false, {}, Write::Single, Pattern::ThreeDecimals},
    {Cell::C23, "C23", false, {}, Write::Double, Pattern::WholeOrEmpty},
    {Cell::C24, "C24", false, {}, Write::Double, Pattern::ThreeDecimals},
    {Cell::H22, "H22", false, {}, Write::Single, Pattern::Whole},
    {Cell::H23, "H23", false, {}, Write::Single, Pattern::Whole},
    {Cell::H24, "H24", false, {}, Write::Double, Pattern::Whole},
    {Cell::H25, "H25", false, {}, Write::Double, Pattern::Whole},
    {Cell::H26, "H26", false, {}, Write::Double, Pattern::Whole},
    {Cell::L22, "L22", false, {}, Write::Double, Pattern::TwoDecimals},
});
// clang-format on

static_assert(kCellTable.size() == kCellCount, "one row per cell");

namespace detail {

constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kCellTable.size(); ++i) {
        if (Index(kCellTable[i].cell) != i) return false;
    }
    return true;
}

constexpr std::size_t CountInputs() {
    std::size_t n = 0;
    while (n < kCellTable.size() && kCellTable[n].input) ++n;
    for (std::size_t i = n; i < kCellTable.size(); ++i) {
        if (kCellTable[i].input) return kCellTable.size() + 1;  // not all inputs first
    }
    return n;
}

// An input cell starts with a text on every tab; a computed cell starts empty.
constexpr bool DefaultsWhereInputs() {
    for (std::size_t i = 0; i < kCellTable.size(); ++i) {
        for (std::size_t t = 0; t < kTabCount; ++t) {
            if (kCellTable[i].defaults[t].empty() == kCellTable[i].input) return false;
        }
    }
    return true;
}

template <std::size_t N>
constexpr std::array<Cell, N> CellsFrom(std::size_t first) {
    std::array<Cell, N> cells{};
    for (std::size_t i = 0; i < N; ++i) cells[i] = kCellTable[first + i].cell;
    return cells;
}

}  // namespace detail

static_assert(detail::RowsInOrder(), "row i describes cell i");
static_assert(detail::DefaultsWhereInputs(), "every input cell has a text on every tab");
inline constexpr std::size_t kInputCount = detail::CountInputs();
static_assert(kInputCount <= kCellCount, "the input cells come first");
inline constexpr std::size_t kComputedCount = kCellCount - kInputCount;
// The longest text an input cell holds, in UTF-16 code units: the window's text
// fields hold no more, so design files and chokecalc refuse longer texts
// rather than keep a text the window would cut.
inline constexpr std::size_t kMaxInputLength = 32767;

inline constexpr std::array<Cell, kInputCount> kInputCells = detail::CellsFrom<kInputCount>(0);
inline constexpr std::array<Cell, kComputedCount> kComputedCells =
    detail::CellsFrom<kComputedCount>(kInputCount);

constexpr const CellRow& RowOf(Cell cell) { return kCellTable[Index(cell)]; }
constexpr bool IsInput(Cell cell) { return RowOf(cell).input; }
// Position of a computed cell among the computed cells (C14 is 0).
constexpr std::size_t ComputedIndex(Cell cell) { return Index(cell) - kInputCount; }

// "C3", "H14", "L22", ...
constexpr std::string_view CellName(Cell cell) { return RowOf(cell).name; }
// Looks a cell up by its name, in any letter case.
std::optional<Cell> CellByName(std::string_view name);

std::string_view TabName(Tab tab);  // "up" or "down"
std::optional<Tab> TabByName(std::string_view name);

}  // namespace worksheet
