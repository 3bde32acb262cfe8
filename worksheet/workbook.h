#pragma once

#include "worksheet/cells.h"

#include <array>
#include <string>
#include <string_view>

namespace worksheet {

// One tab's worksheet: every cell held as text, the texts of its result labels,
// its size class and its size line.
struct Sheet {
    std::array<std::string, kCellCount> cells;
    std::array<std::string, kComputedCount> labels;  // in the order of kComputedCells
    std::string sizeClass;
    std::string sizeLine;

    std::string& operator[](Cell cell) { return cells[Index(cell)]; }
    const std::string& operator[](Cell cell) const { return cells[Index(cell)]; }
    const std::string& Label(Cell computed) const { return labels[ComputedIndex(computed)]; }
};

// Both worksheets, as the main window owns them.
struct Workbook {
    std::array<Sheet, kTabCount> tabs;

    Sheet& operator[](Tab tab) { return tabs[Index(tab)]; }
    const Sheet& operator[](Tab tab) const { return tabs[Index(tab)]; }
};

// The text an input cell holds when the window is created.
std::string_view DefaultText(Tab tab, Cell input);

// The size line's text as the window is designed, before any language is applied.
inline constexpr std::string_view kDesignSizeLine = "Doporučená velikost tlumivky řady RILMO :";
inline constexpr std::string_view kSizeLinePrefixCz = "Doporučená velikost tlumivky řady RILMO : ";
inline constexpr std::string_view kSizeLinePrefixEn = "Recommended RILMO choke series size : ";

// A new workbook: default input texts, computed cells, labels and size classes
// empty, the size lines at their design text.
Workbook NewWorkbook();

// Recomputes both worksheets, tab 0 first: each tab's converter chain, then the
// tail. A step that cannot be computed leaves its cell as it was. The size lines
// are rewritten only when langCode is exactly "cz" or "en".
void Recalculate(Workbook& book, std::string_view langCode);

}  // namespace worksheet
