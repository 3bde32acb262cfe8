#pragma once

#include "texts/catalogue.h"
#include "worksheet/cells.h"

#include <QColor>

#include <array>
#include <span>

namespace ui {

// The frames of a tab page, in the order they are created; their design names
// are zadani, vysledky, tlumivka, Frame2 and Frame1.
enum class FrameId { Inputs, Results, Choke, Field, Copper };
inline constexpr std::size_t kFrameCount = 5;

enum class RowColour { Red, Blue, Green, Magenta, Black };
QColor ColourOf(RowColour colour);

// Indices of the Label4 members of one row on one tab; -1 where the row has none.
struct RowLabels {
    int symbol = -1;
    int subscript = -1;
    int unit = -1;
    int unitSecond = -1;    // H or J of µH / µJ: the unit is split after its first letter
    int symbolSecond = -1;  // B of ΔB: the symbol is split after its first letter
};

// One value row of a frame: symbol, subscript, a box (input cell or result
// label) and a unit, all in the row colour. The texts are the cell's own in
// the text catalogue.
struct RowLayout {
    worksheet::Cell cell;
    int top;  // twips inside the frame
    RowColour colour;
    bool boldSymbol;
    bool boldUnit;
    bool boldBox;
    std::array<RowLabels, worksheet::kTabCount> labels;  // tab 0, tab 1
    // The result label (member of Label3) on each tab; -1 for an input cell.
    std::array<int, worksheet::kTabCount> resultLabel = {-1, -1};
};

struct FrameLayout {
    FrameId id;
    std::string_view designName;  // the object name, with the tab: "zadani_0"
    texts::TextId caption;
    int left, top, width, height;
    int boxLeft;
    int unitLeft;
    std::span<const RowLayout> rows;
};

std::span<const FrameLayout> Frames();

// The tool tip an input cell is created with (the language texts replace it).
std::string_view DesignToolTip(worksheet::Cell input);

// The result label that shows a computed cell on a tab. Tab 0 counts up from 0
// with the rows; tab 1 counts down from 33, except that its field frame holds
// 21..17 and its copper-loss frame 22.
int ResultLabelIndex(worksheet::Tab tab, worksheet::Cell computed);

// Boxes and the parts of a row, in twips.
inline constexpr int kBoxWidth = 855;
inline constexpr int kBoxHeight = 315;
inline constexpr int kSymbolLeft = 120;
inline constexpr int kSecondSymbolLeft = 240;  // the B of ΔB
inline constexpr int kSecondUnitOffset = 120;  // the H of µH from the µ
inline constexpr int kSymbolDrop = 30;         // below the row top
inline constexpr int kSplitSymbolDrop = 105;   // ΔB sits lower
inline constexpr int kSubscriptDrop = 120;
inline constexpr int kUnitDrop = 80;

// The small texts on the caption lines of Frame1 ("cu") and Frame2 ("w"): their
// Left in each language follows the caption's length, their top is fixed.
inline constexpr std::array<int, texts::kLanguageCount> kCopperSubscriptLeft{870, 1013};
inline constexpr int kCopperSubscriptTop = 50;
inline constexpr std::array<int, texts::kLanguageCount> kFieldSubscriptLeft{1800, 1840};
inline constexpr int kFieldSubscriptTop = 80;
static_assert(texts::EveryLanguageHasOne(kCopperSubscriptLeft) &&
              texts::EveryLanguageHasOne(kFieldSubscriptLeft));

inline constexpr int kRowTextCount = 172;
inline constexpr int kResultLabelCount = 34;

}  // namespace ui
