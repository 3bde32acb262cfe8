#pragma once

#include "worksheet/cells.h"
#include "worksheet/core_fields.h"

#include <array>
#include <bitset>
#include <string>
#include <string_view>

namespace worksheet {

// One tab's worksheet: every cell held as text, the texts of its result labels
// and its size class.
struct Sheet {
    std::array<std::string, kCellCount> cells;
    std::array<std::string, kComputedCount> labels;  // in the order of kComputedCells
    std::string sizeClass;
    // The computed cells that keep a text from earlier after the last
    // recalculation, in the order of kComputedCells: their step could not be
    // computed (an unreadable operand, a zero divisor...) or read a figure
    // that keeps one.
    std::bitset<kComputedCount> kept;
    // The core beside the worksheet (see CoreField); the analysis reads it.
    CoreTexts core;

    std::string& operator[](Cell cell) { return cells[Index(cell)]; }
    const std::string& operator[](Cell cell) const { return cells[Index(cell)]; }
    const std::string& Label(Cell computed) const { return labels[ComputedIndex(computed)]; }
    bool Kept(Cell computed) const { return kept[ComputedIndex(computed)]; }
    std::string& Core(CoreField field) { return core[static_cast<std::size_t>(field)]; }
    const std::string& Core(CoreField field) const { return core[static_cast<std::size_t>(field)]; }
};

// Both worksheets, as the main window owns them.
struct Workbook {
    std::array<Sheet, kTabCount> tabs;

    Sheet& operator[](Tab tab) { return tabs[Index(tab)]; }
    const Sheet& operator[](Tab tab) const { return tabs[Index(tab)]; }
};

// The text an input cell holds when the window is created.
constexpr std::string_view DefaultText(Tab tab, Cell input) {
    return RowOf(input).defaults[Index(tab)];
}

// A new workbook: default input texts; computed cells, labels and size classes
// empty.
Workbook NewWorkbook();

// Recomputes both worksheets, tab 0 first: each tab's converter chain, then the
// tail with the size class. A step that cannot be computed leaves its cell as
// it was.
void Recalculate(Workbook& book);

}  // namespace worksheet
