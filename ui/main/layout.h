#pragma once

#include "texts/rows.h"
#include "worksheet/cells.h"

#include <QColor>

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace ui {

// The frames of a tab page, as the row table names them; their widgets'
// object names are zadani, tlumivka, vysledky, Frame2 and Frame1.
using texts::FrameId;
using texts::kFrameCount;

enum class RowColour { Red, Blue, Green, Magenta, Black };
QColor ColourOf(RowColour colour);

// How the window draws a row where it differs from a plain one (black,
// regular weight, the symbol one label). The rows come from texts::kRows; a
// row without a style here is drawn plain.
struct RowStyle {
    worksheet::Cell cell;
    RowColour colour = RowColour::Black;
    bool boldSymbol = false;
    bool boldUnit = false;
    bool boldBox = false;      // the input cell or result label
    bool splitSymbol = false;  // ΔB: Δ and B, two labels
};
RowStyle StyleOf(worksheet::Cell cell);

// Where a frame stands on its page. Its height and the place of each row
// follow from the rows the tab shows in it; a frame placed below another
// moves with that one's height.
struct FramePlace {
    FrameId id;
    std::string_view designName;  // the object name, with the tab: "zadani_0"
    int left;
    int width;
    int inset;  // the first row's top inside the frame; the frame ends as far below the last box
    int boxLeft;
    int unitLeft;
    std::optional<FrameId> below;  // stacked under this frame, else at kFramesTop
};

// The frames in the order the window creates them.
std::span<const FramePlace> FramePlaces();
const FramePlace& PlaceOf(FrameId frame);

struct TwipBox {
    int left, top, width, height;
    int Bottom() const { return top + height; }
};

// A frame's box on a tab's page, in twips.
TwipBox FrameBox(FrameId frame, worksheet::Tab tab);
// A row's top inside its frame on a tab, in twips; the row must be shown there.
int RowTop(worksheet::Cell cell, worksheet::Tab tab);

// The tool tip an input cell is created with (the language texts replace it).
std::string_view StartupToolTip(worksheet::Cell input);

// The number of result labels (Label3) of both tabs: one per computed row on
// each tab that shows it.
std::size_t ResultLabelCount();
inline constexpr std::size_t kMaxResultLabels = 2 * worksheet::kComputedCount;

// The result label (member of Label3) that shows a computed cell on a tab, or
// -1 where the tab does not show the row. The rows the window has always had
// keep their historical numbers (tab 0 counting up from 0 through Results,
// Field, Copper; tab 1 down from 33 through Results, Copper, Field), by which
// tests and screen readers find them; a row added later takes the next free
// number after them, so that no existing label is renamed.
int ResultLabelIndex(worksheet::Tab tab, worksheet::Cell computed);

// Boxes and the parts of a row, in twips.
inline constexpr int kFramesTop = 480;  // on the page
inline constexpr int kFrameGap = 105;   // between a frame and what stands below it
inline constexpr int kRowPitch = 360;
inline constexpr int kBoxWidth = 855;
inline constexpr int kBoxHeight = 315;
inline constexpr int kSymbolLeft = 120;
inline constexpr int kSecondSymbolLeft = 240;  // the B of ΔB
inline constexpr int kSecondUnitOffset = 120;  // the H of µH from the µ
inline constexpr int kSymbolDrop = 30;         // below the row top
inline constexpr int kSplitSymbolDrop = 105;   // ΔB sits lower
inline constexpr int kSubscriptDrop = 120;
inline constexpr int kUnitDrop = 80;

// The small texts on the caption lines of Frame1 ("cu") and Frame2 ("w") stand
// at a fixed top; their Left follows the caption's length in each language
// (texts::LanguageInfo).
inline constexpr int kCopperSubscriptTop = 50;
inline constexpr int kFieldSubscriptTop = 80;

}  // namespace ui
