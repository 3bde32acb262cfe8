#include "ui/main/layout.h"

namespace ui {
namespace {

using enum worksheet::Cell;
using C = RowColour;
using texts::TextId;

// clang-format off
// Input frame: converter requirements.
constexpr auto kInputRows = std::to_array<RowLayout>({
    {C3, 240, C::Red, true, true, true, {{{2, 3, 25}, {140, 141, 163}}}},
    {C4, 600, C::Red, false, false, false, {{{4, 5, 24}, {142, 143, 162}}}},
    {C5, 960, C::Red, false, false, false, {{{6, 7, 23}, {144, 145, 161}}}},
    {C6, 1320, C::Blue, true, true, true, {{{8, 9, 22}, {146, 147, 160}}}},
    {C7, 1680, C::Blue, true, false, false, {{{10, 11, 21}, {148, 149, 159}}}},
    {C8, 2040, C::Blue, false, false, false, {{{0, 1, 20}, {138, 139, 158}}}},
    {C9, 2400, C::Green, false, false, false, {{{12, 13, 19}, {150, 151, 157}}}},
    {C10, 2760, C::Green, false, false, false, {{{14, 15, 18}, {152, 153, 156}}}},
    {C11, 3120, C::Magenta, false, false, false, {{{16, -1, 17}, {154, -1, 155}}}},
});

// Choke frame: the candidate choke.
constexpr auto kChokeRows = std::to_array<RowLayout>({
    {H14, 240, C::Red, false, false, false, {{{60}, {164}}}},
    {H15, 600, C::Red, false, false, false, {{{61}, {165}}}},
    {H16, 960, C::Red, false, false, false, {{{62, 63, 66}, {166, 167, 170}}}},
    {H17, 1320, C::Red, false, false, false, {{{64, 65, 67}, {168, 169, 171}}}},
});

// Results frame; bold rows have a bold symbol, unit and result label.
constexpr auto kResultRows = std::to_array<RowLayout>({
    {C14, 240, C::Black, false, false, false, {{{26, 27}, {104, 105}}}, {0, 33}},
    {C15, 600, C::Black, false, false, false, {{{28, 29}, {106, 107}}}, {1, 32}},
    {C16, 960, C::Black, true, true, true, {{{30, 31, 48, 49}, {108, 109, 126, 127}}}, {2, 31}},
    {C17, 1320, C::Black, false, false, false, {{{32, 33, 50, 51}, {110, 111, 128, 129}}}, {3, 30}},
    {C18, 1680, C::Black, false, false, false, {{{35, 34, 53}, {113, 112, 130}}}, {4, 29}},
    {C19, 2040, C::Black, false, false, false, {{{37, 36, 52}, {115, 114, 131}}}, {5, 28}},
    {C20, 2400, C::Black, false, false, false, {{{39, 38, 54}, {117, 116, 132}}}, {6, 27}},
    {C21, 2760, C::Black, false, false, false, {{{41, 40, 55}, {119, 118, 133}}}, {7, 26}},
    {C22, 3120, C::Black, false, false, false, {{{43, 42, 56}, {121, 120, 134}}}, {8, 25}},
    {C23, 3480, C::Black, true, true, true, {{{45, 44, 58, 59}, {123, 122, 136, 137}}}, {9, 24}},
    {C24, 3840, C::Black, true, true, true, {{{47, 46, 57}, {125, 124, 135}}}, {10, 23}},
});

// Field and flux frame (rows start lower, at 360); ΔB is Δ and B, two labels.
constexpr auto kFieldRows = std::to_array<RowLayout>({
    {H22, 360, C::Black, false, false, false, {{{68, 69, 76}, {86, 87, 95}}}, {11, 21}},
    {H23, 720, C::Black, false, false, false, {{{70, 71, 78}, {88, 89, 96}}}, {12, 20}},
    {H24, 1080, C::Black, false, false, false, {{{72, 73, 79}, {90, 91, 97}}}, {13, 19}},
    {H25, 1440, C::Black, true, true, true, {{{74, 75, 80}, {92, 93, 98}}}, {14, 18}},
    {H26, 1800, C::Black, true, true, true, {{{77, -1, 81, -1, 85}, {94, -1, 99, -1, 100}}}, {15, 17}},
});

constexpr auto kCopperRows = std::to_array<RowLayout>({
    {L22, 240, C::Black, true, true, true, {{{82, 83, 84}, {101, 102, 103}}}, {16, 22}},
});

constexpr std::array<FrameLayout, kFrameCount> kFrames{{
    {FrameId::Inputs, "zadani", TextId::FrameInput, 120, 480, 2415, 3615, 1035, 1970, kInputRows},
    {FrameId::Results, "vysledky", TextId::FrameResults, 2640, 480, 2895, 4335, 1440, 2520, kResultRows},
    {FrameId::Choke, "tlumivka", TextId::FrameChoke, 5640, 480, 2175, 1815, 600, 1560, kChokeRows},
    {FrameId::Field, "Frame2", TextId::FrameField, 5640, 2400, 2175, 2415, 600, 1560, kFieldRows},
    {FrameId::Copper, "Frame1", TextId::FrameCopper, 7920, 480, 1935, 735, 600, 1560, kCopperRows},
}};
// clang-format on

// Every cell has exactly one row; a computed cell's row names a result label,
// and the result labels of a tab are all different.
constexpr bool EveryCellHasOneRow() {
    std::array<int, worksheet::kCellCount> rows{};
    std::array<int, kResultLabelCount> labels{};
    for (const FrameLayout& frame : kFrames) {
        for (const RowLayout& row : frame.rows) {
            ++rows[worksheet::Index(row.cell)];
            for (int index : row.resultLabel) {
                if (worksheet::IsInput(row.cell) != (index < 0)) return false;
                if (index >= kResultLabelCount) return false;
                if (index >= 0) ++labels[static_cast<std::size_t>(index)];
            }
        }
    }
    for (int n : rows) {
        if (n != 1) return false;
    }
    for (int n : labels) {
        if (n != 1) return false;
    }
    return true;
}
static_assert(EveryCellHasOneRow(), "one row per cell, one result label per computed row");

// The result label of every cell on every tab, gathered from the rows.
constexpr auto kLabel3ByCell = [] {
    std::array<std::array<int, worksheet::kCellCount>, worksheet::kTabCount> table{};
    for (const FrameLayout& frame : kFrames) {
        for (const RowLayout& row : frame.rows) {
            for (worksheet::Tab tab : worksheet::kTabs) {
                table[worksheet::Index(tab)][worksheet::Index(row.cell)] =
                    row.resultLabel[worksheet::Index(tab)];
            }
        }
    }
    return table;
}();

}  // namespace

QColor ColourOf(RowColour colour) {
    switch (colour) {
        case RowColour::Red:
            return QColor(255, 0, 0);
        case RowColour::Blue:
            return QColor(0, 0, 255);
        case RowColour::Green:
            return QColor(0, 192, 0);
        case RowColour::Magenta:
            return QColor(255, 0, 255);
        case RowColour::Black:
            return QColor(0, 0, 0);
    }
    return QColor(0, 0, 0);
}

std::span<const FrameLayout> Frames() { return kFrames; }

std::string_view DesignToolTip(worksheet::Cell input) {
    // The window is created with two wordings of its own; the others are the
    // Czech language texts.
    if (input == C11) return texts::DesignText(texts::DesignTextId::ToolTipFrequency);
    if (input == H14) return texts::DesignText(texts::DesignTextId::ToolTipPermeability);
    return texts::Text(texts::TextsOf(input).toolTip, texts::Language::Czech);
}

int ResultLabelIndex(worksheet::Tab tab, worksheet::Cell computed) {
    return kLabel3ByCell[worksheet::Index(tab)][worksheet::Index(computed)];
}

}  // namespace ui
