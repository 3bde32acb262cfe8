#include "ui/main/layout.h"

#include <algorithm>

namespace ui {
namespace {

using enum worksheet::Cell;
using C = RowColour;
using worksheet::Tab;

// clang-format off
// The rows drawn otherwise than plain: the inputs in the colours of their
// groups, the figures the designer sizes by in bold.
constexpr auto kStyles = std::to_array<RowStyle>({
    {C3, C::Red, true, true, true},
    {C4, C::Red},
    {C5, C::Red},
    {C6, C::Blue, true, true, true},
    {C7, C::Blue, true},
    {C8, C::Blue},
    {C9, C::Green},
    {C10, C::Green},
    {C11, C::Magenta},
    {H14, C::Red},
    {H15, C::Red},
    {H16, C::Red},
    {H17, C::Red},
    {C16, C::Black, true, true, true},
    {C23, C::Black, true, true, true},
    {C24, C::Black, true, true, true},
    {H25, C::Black, true, true, true},
    {H26, C::Black, true, true, true, true},
    {L22, C::Black, true, true, true},
});

constexpr auto kPlaces = std::to_array<FramePlace>({
    {FrameId::Inputs, "zadani", 120, 2415, 240, 1035, 1970, std::nullopt},
    {FrameId::Results, "vysledky", 2640, 2895, 240, 1440, 2520, std::nullopt},
    {FrameId::Choke, "tlumivka", 5640, 2175, 240, 600, 1560, std::nullopt},
    {FrameId::Field, "Frame2", 5640, 2175, 360, 600, 1560, FrameId::Choke},
    {FrameId::Copper, "Frame1", 7920, 1935, 240, 600, 1560, std::nullopt},
});

// The result frames in the order the Label3_n object names number their
// labels, per tab (see ResultLabelIndex).
constexpr std::array<std::array<FrameId, 3>, worksheet::kTabCount> kResultNumbering{{
    {FrameId::Results, FrameId::Field, FrameId::Copper},
    {FrameId::Results, FrameId::Copper, FrameId::Field},
}};
// clang-format on

static_assert(kPlaces.size() == kFrameCount, "every frame has its place");

constexpr bool IsResultFrame(FrameId frame) {
    for (const texts::Row& row : texts::kRows) {
        if (row.frame == frame) return !worksheet::IsInput(row.cell);
    }
    return false;
}

constexpr bool NumberingNamesEveryResultFrame() {
    for (const auto& order : kResultNumbering) {
        for (std::size_t f = 0; f < kFrameCount; ++f) {
            const auto frame = static_cast<FrameId>(f);
            const auto n = std::count(order.begin(), order.end(), frame);
            if (n != (IsResultFrame(frame) ? 1 : 0)) return false;
        }
    }
    return true;
}
static_assert(NumberingNamesEveryResultFrame(), "each tab numbers every result frame once");

// The rows a tab shows in a frame before a cell's row, and in all.
constexpr int RowsBefore(FrameId frame, Tab tab, std::size_t end) {
    int n = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const texts::Row& row = texts::kRows[i];
        if (row.frame == frame && texts::ShownOn(row.cell, tab)) ++n;
    }
    return n;
}
constexpr int RowCount(FrameId frame, Tab tab) {
    return RowsBefore(frame, tab, texts::kRows.size());
}

constexpr std::size_t CountResultLabels() {
    std::size_t n = 0;
    for (Tab tab : worksheet::kTabs) {
        for (worksheet::Cell cell : worksheet::kComputedCells) n += texts::ShownOn(cell, tab);
    }
    return n;
}
static_assert(CountResultLabels() <= kMaxResultLabels);

// The result labels' object names (Label3_n) the window has always had:
// screen-reader scripts and the end-to-end tests find the labels by them, so
// they never change. Tab 0 counts up through Results, Field, Copper; tab 1
// counts down from 33 through Results, Copper, Field.
struct HistoricalLabel {
    Tab tab;
    worksheet::Cell cell;
    int number;
};
// clang-format off
constexpr auto kHistoricalLabels = std::to_array<HistoricalLabel>({
    {Tab::Up, C14, 0},    {Tab::Up, C15, 1},    {Tab::Up, C16, 2},    {Tab::Up, C17, 3},
    {Tab::Up, C18, 4},    {Tab::Up, C19, 5},    {Tab::Up, C20, 6},    {Tab::Up, C21, 7},
    {Tab::Up, C22, 8},    {Tab::Up, C23, 9},    {Tab::Up, C24, 10},   {Tab::Up, H22, 11},
    {Tab::Up, H23, 12},   {Tab::Up, H24, 13},   {Tab::Up, H25, 14},   {Tab::Up, H26, 15},
    {Tab::Up, L22, 16},   {Tab::Down, C14, 33}, {Tab::Down, C15, 32}, {Tab::Down, C16, 31},
    {Tab::Down, C17, 30}, {Tab::Down, C18, 29}, {Tab::Down, C19, 28}, {Tab::Down, C20, 27},
    {Tab::Down, C21, 26}, {Tab::Down, C22, 25}, {Tab::Down, C23, 24}, {Tab::Down, C24, 23},
    {Tab::Down, H22, 21}, {Tab::Down, H23, 20}, {Tab::Down, H24, 19}, {Tab::Down, H25, 18},
    {Tab::Down, H26, 17}, {Tab::Down, L22, 22},
});
// clang-format on

constexpr bool HistoricalLabelsShownAndDistinct() {
    for (std::size_t i = 0; i < kHistoricalLabels.size(); ++i) {
        const HistoricalLabel& label = kHistoricalLabels[i];
        if (worksheet::IsInput(label.cell) || !texts::ShownOn(label.cell, label.tab) ||
            label.number < 0 || static_cast<std::size_t>(label.number) >= kMaxResultLabels) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (kHistoricalLabels[j].number == label.number) return false;
            if (kHistoricalLabels[j].tab == label.tab && kHistoricalLabels[j].cell == label.cell)
                return false;
        }
    }
    return true;
}
static_assert(HistoricalLabelsShownAndDistinct(),
              "a shown computed row's label, each row once, a number each within the labels");

// Label3 of every computed cell on every tab: its historical number, and for
// a row added since, the next free one after them (tab 0's first, in the
// order of the rows), so that adding a row renames no other label.
constexpr auto kLabel3ByCell = [] {
    std::array<std::array<int, worksheet::kCellCount>, worksheet::kTabCount> table{};
    for (auto& tab : table) tab.fill(-1);
    int next = static_cast<int>(kHistoricalLabels.size());
    for (Tab tab : worksheet::kTabs) {
        const std::size_t t = worksheet::Index(tab);
        for (FrameId frame : kResultNumbering[t]) {
            for (const texts::Row& row : texts::kRows) {
                if (row.frame != frame || !texts::ShownOn(row.cell, tab)) continue;
                int number = -1;
                for (const HistoricalLabel& known : kHistoricalLabels) {
                    if (known.tab == tab && known.cell == row.cell) number = known.number;
                }
                table[t][worksheet::Index(row.cell)] = number >= 0 ? number : next++;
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

RowStyle StyleOf(worksheet::Cell cell) {
    for (const RowStyle& style : kStyles) {
        if (style.cell == cell) return style;
    }
    return RowStyle{cell};
}

std::span<const FramePlace> FramePlaces() { return kPlaces; }

const FramePlace& PlaceOf(FrameId frame) {
    return *std::find_if(kPlaces.begin(), kPlaces.end(),
                         [frame](const FramePlace& place) { return place.id == frame; });
}

TwipBox FrameBox(FrameId frame, Tab tab) {
    const FramePlace& place = PlaceOf(frame);
    // As far below the last box as the first row is below the top, less the
    // caption line's share.
    const int rows = std::max(RowCount(frame, tab), 1);
    const int height = 2 * place.inset + (rows - 1) * kRowPitch + kBoxHeight - 60;
    const int top = place.below ? FrameBox(*place.below, tab).Bottom() + kFrameGap : kFramesTop;
    return {place.left, top, place.width, height};
}

int RowTop(worksheet::Cell cell, Tab tab) {
    const texts::Row& row = texts::RowFor(cell);
    return PlaceOf(row.frame).inset +
           RowsBefore(row.frame, tab, worksheet::Index(cell)) * kRowPitch;
}

std::string_view StartupToolTip(worksheet::Cell input) {
    // The window is created with two wordings of its own; the others are the
    // Czech language texts.
    if (input == C11) return texts::StartupText(texts::StartupTextId::ToolTipFrequency);
    if (input == H14) return texts::StartupText(texts::StartupTextId::ToolTipPermeability);
    return texts::Text(texts::RowFor(input).toolTip, texts::Language::Czech);
}

std::size_t ResultLabelCount() { return CountResultLabels(); }

int ResultLabelIndex(Tab tab, worksheet::Cell computed) {
    return kLabel3ByCell[worksheet::Index(tab)][worksheet::Index(computed)];
}

}  // namespace ui
