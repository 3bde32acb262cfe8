#pragma once

#include "worksheet/cells.h"

#include <QColor>

#include <array>
#include <span>
#include <string_view>

namespace ui {

// The frames of a tab page, in the order they are created.
enum class FrameId { Zadani, Vysledky, Tlumivka, Frame2, Frame1 };
inline constexpr std::size_t kFrameCount = 5;

enum class RowColour { Red, Blue, Green, Magenta, Black };
QColor ColourOf(RowColour colour);

// Indices of the Label4 members of one row on one tab; -1 where the row has none.
struct RowLabels {
    int symbol = -1;
    int subscript = -1;
    int unit = -1;
    int unitSecond = -1;    // H or J of µH / µJ
    int symbolSecond = -1;  // B of ΔB
};

// One value row of a frame: symbol, subscript, a box (input cell or result
// label) and a unit, all in the row colour.
struct RowLayout {
    worksheet::Cell cell;
    int top;  // twips inside the frame
    std::string_view symbol;
    std::string_view subscript;  // the Czech design text
    std::string_view unit;
    std::string_view unitSecond;    // H, J: a second unit label right of µ
    std::string_view symbolSecond;  // B: a second symbol label right of Δ
    RowColour colour;
    bool boldSymbol;
    bool boldUnit;
    bool boldBox;
    std::array<RowLabels, worksheet::kTabCount> labels;  // tab 0, tab 1
};

struct FrameLayout {
    FrameId id;
    std::string_view caption;  // Czech design caption
    int left, top, width, height;
    int boxLeft;
    int unitLeft;
    std::span<const RowLayout> rows;
};

std::span<const FrameLayout> Frames();

// Design tool tips of the input cells (the language texts replace them at load).
std::string_view DesignToolTip(worksheet::Cell input);

inline constexpr int kBoxWidth = 855;
inline constexpr int kBoxHeight = 315;
inline constexpr int kSymbolLeft = 120;
inline constexpr int kLabel4Count = 172;
inline constexpr int kLabel3Count = 34;

}  // namespace ui
