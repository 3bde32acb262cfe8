#pragma once

#include "texts/catalogue.h"
#include "worksheet/cells.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace texts {

// Every view of a tab (the window, the text report, the PDF, the clipboard,
// JSON and CSV) shows the tab's rows from this one table: the frame a row
// belongs to, the tabs it is shown on, and its texts. Within a frame the rows
// stand in the order of the table, which is the order of the cells.

// The frames that group a tab's rows, in the order of the table.
enum class FrameId : std::size_t { Inputs, Choke, Results, Field, Copper, Count };
inline constexpr std::size_t kFrameCount = static_cast<std::size_t>(FrameId::Count);

struct FrameTexts {
    FrameId id;
    TextId caption;           // "Zadání", "Input"
    TextId captionSubscript;  // the small text after the caption's P ("cu"), or None
};

inline constexpr auto kFrames = std::to_array<FrameTexts>({
    {FrameId::Inputs, TextId::FrameInput, TextId::None},
    {FrameId::Choke, TextId::FrameChoke, TextId::None},
    {FrameId::Results, TextId::FrameResults, TextId::None},
    {FrameId::Field, TextId::FrameField, TextId::CaptionSubscriptField},
    {FrameId::Copper, TextId::FrameCopper, TextId::CaptionSubscriptCopper},
});
static_assert(kFrames.size() == kFrameCount, "one row per frame");

constexpr const FrameTexts& FrameOf(FrameId frame) {
    return kFrames[static_cast<std::size_t>(frame)];
}

// The tabs a row is shown on.
enum class Tabs : std::uint8_t { Up = 1, Down = 2, Both = 3 };

// One row: the frame, the tabs, and what the row shows beside its box (symbol,
// subscript, unit) with its tool tip; TextId::None where it has no such text.
struct Row {
    worksheet::Cell cell;
    FrameId frame;
    Tabs tabs;
    TextId symbol;
    TextId subscript;
    TextId unit;
    TextId toolTip;
    // The tool tip's second line where its first is only a name: the unit and
    // how the figure is computed or used.
    TextId toolTipMore = TextId::None;
};

// clang-format off
inline constexpr auto kRows = [] {
    using F = FrameId;
    using T = Tabs;
    using enum worksheet::Cell;
    {
    using enum TextId;  // its Count hides the cells' one here
    return std::to_array<Row>({
        {C3,  F::Inputs,  T::Both, SymbolU, SubscriptIn, UnitVolt, ToolTipRatedInput, ToolTipMoreRatedInput},
        {C4,  F::Inputs,  T::Both, SymbolU, SubscriptInMin, UnitVolt, ToolTipLowLimit, ToolTipMoreLowLimit},
        {C5,  F::Inputs,  T::Both, SymbolU, SubscriptInMax, UnitVolt, ToolTipHighLimit, ToolTipMoreHighLimit},
        {C6,  F::Inputs,  T::Both, SymbolU, SubscriptOut, UnitVolt, ToolTipOutputVoltage, ToolTipMoreOutputVoltage},
        {C7,  F::Inputs,  T::Both, SymbolI, SubscriptOut, UnitAmpere, ToolTipOutputCurrent, ToolTipMoreOutputCurrent},
        {C8,  F::Inputs,  T::Both, SymbolDeltaI, SubscriptOutMax, UnitAmpere, ToolTipRipple, ToolTipMoreRipple},
        {C9,  F::Inputs,  T::Both, SymbolU, SubscriptDropT, UnitVolt, ToolTipTransistorDrop, ToolTipMoreTransistorDrop},
        {C10, F::Inputs,  T::Both, SymbolU, SubscriptDropD, UnitVolt, ToolTipDiodeDrop, ToolTipMoreDiodeDrop},
        {C11, F::Inputs,  T::Both, SymbolF, None, UnitKiloHertz, ToolTipFrequency, ToolTipMoreFrequency},
        {H14, F::Choke,   T::Both, SymbolMu, None, None, ToolTipPermeability, ToolTipMorePermeability},
        {H15, F::Choke,   T::Both, SymbolN, None, None, ToolTipTurns, ToolTipMoreTurns},
        {H16, F::Choke,   T::Both, SymbolLength, SubscriptE, UnitMillimetre, ToolTipMagneticLength, ToolTipMoreMagneticLength},
        {H17, F::Choke,   T::Both, SymbolR, SubscriptDc, UnitOhm, ToolTipResistance, ToolTipMoreResistance},
        {C14, F::Results, T::Both, SymbolDuty, SubscriptMax, None, ToolTipDutyMax},
        {C15, F::Results, T::Both, SymbolDuty, SubscriptMin, None, ToolTipDutyMin},
        {C16, F::Results, T::Both, SymbolInductance, SubscriptMax, UnitMicroHenry, ToolTipRecommendedInductance, ToolTipMoreRecommendedInductance},
        {C17, F::Results, T::Both, SymbolInductance, SubscriptMin, UnitMicroHenry, ToolTipInductanceMin},
        {C18, F::Results, T::Both, SymbolDeltaI, SubscriptOutMin, UnitAmpere, ToolTipRippleMin},
        {C19, F::Results, T::Both, SymbolI, SubscriptLMaxInMin, UnitAmpere, ToolTipPeakAtLow},
        {C20, F::Results, T::Both, SymbolI, SubscriptLMinInMin, UnitAmpere, ToolTipValleyAtLow},
        {C21, F::Results, T::Both, SymbolI, SubscriptLMaxInMax, UnitAmpere, ToolTipPeakAtHigh},
        {C22, F::Results, T::Both, SymbolI, SubscriptLMinInMax, UnitAmpere, ToolTipValleyAtHigh},
        {C23, F::Results, T::Both, SymbolW, SubscriptL, UnitMicroJoule, ToolTipEnergy, ToolTipMoreEnergy},
        {C24, F::Results, T::Both, SymbolI, SubscriptLEfMax, UnitAmpere, ToolTipRmsCurrent, ToolTipMoreRmsCurrent},
        {H22, F::Field,   T::Both, SymbolH, SubscriptMin, UnitAmperePerMetre, ToolTipFieldMin},
        {H23, F::Field,   T::Both, SymbolH, SubscriptMax, UnitAmperePerMetre, ToolTipFieldMax},
        {H24, F::Field,   T::Both, SymbolB, SubscriptMin, UnitMilliTesla, ToolTipFluxMin},
        {H25, F::Field,   T::Both, SymbolB, SubscriptMax, UnitMilliTesla, ToolTipPeakInduction, ToolTipMorePeakInduction},
        {H26, F::Field,   T::Both, SymbolDeltaB, None, UnitMilliTesla, ToolTipInductionChange, ToolTipMoreInductionChange},
        {L22, F::Copper,  T::Both, SymbolP, SubscriptCu, UnitWatt, ToolTipCopperLoss},
    });
    }
}();
// clang-format on

static_assert(kRows.size() == worksheet::kCellCount, "one row per cell");
namespace detail {
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (worksheet::Index(kRows[i].cell) != i) return false;
    }
    return true;
}
// A frame holds inputs or results, never both, and is shown on some tab.
constexpr bool FramesHoldOneKind() {
    for (const Row& a : kRows) {
        if (a.tabs != Tabs::Up && a.tabs != Tabs::Down && a.tabs != Tabs::Both) return false;
        for (const Row& b : kRows) {
            if (a.frame == b.frame && worksheet::IsInput(a.cell) != worksheet::IsInput(b.cell)) {
                return false;
            }
        }
    }
    return true;
}
}  // namespace detail
static_assert(detail::RowsInOrder(), "row i describes cell i");
static_assert(detail::FramesHoldOneKind(), "a frame holds inputs or results, not both");

constexpr const Row& RowFor(worksheet::Cell cell) { return kRows[worksheet::Index(cell)]; }

constexpr bool ShownOn(worksheet::Cell cell, worksheet::Tab tab) {
    const auto bit = static_cast<unsigned>(tab == worksheet::Tab::Up ? Tabs::Up : Tabs::Down);
    return (static_cast<unsigned>(RowFor(cell).tabs) & bit) != 0;
}

// Whether a frame shows any row on a tab.
constexpr bool FrameShownOn(FrameId frame, worksheet::Tab tab) {
    for (const Row& row : kRows) {
        if (row.frame == frame && ShownOn(row.cell, tab)) return true;
    }
    return false;
}

// A cell's symbol with its subscript after a blank: "U in", "ΔB".
std::string SymbolText(worksheet::Cell cell, Language language);

// A row's tool tip: its name, and on a second line its unit and use where the
// name stands alone; empty where the row has none.
std::string RowToolTip(worksheet::Cell cell, Language language);

}  // namespace texts
