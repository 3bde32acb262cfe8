// Both tabs on inputs that differ from every default (and C4 from C5), against
// figures from an independent calculation: each input text rounded to the
// nearest float, each formula evaluated in double precision exactly as
// written, each result stored as printf "%.7g" of the float (single writes) or
// "%.15g" of the double, and shown by rounding the stored decimal text half
// away from zero. A swapped operand, a tidier constant (π as 3.1416, × 1E-06
// for / 1000000) or a double read where a single read belongs moves at least
// one of these digits. Worked, for instance, on the Up tab:
//   C14 = 1 - (9 - 0,8) / (27 + 0,45) = 0,70127505...  -> "0,7012751", shows 0,70
//   C16 = (16 - 0,8) * 0,4462659 / 0,45 / 72 / 1000 * 1000000 = 209,359319352664
//   C18 = (9 - 0,8) * 0,7012751 / (72 * 1000) / (209,3593 / 1000000) = 0,381485024394521
//         (with * 1E-06 it would end in ...522)
//   C21 = 0,75 / (1 - 0,7012751) + 0,381485 / 2 = 2,7014138... -> "2,701414"
//   H23 = 2,701414 * 47 / 38,5 * 1000 = 3297,8300... -> "3297,83", shows 3298
//   H25 = 60 * 4 * 3,14159 * 1E-07 * 3297,83 * 1000 = 248,650319883281
// and on the Down tab:
//   C14 = (12 + 0,4) / (18 - 0,6) = 0,71264367... -> "0,7126437"
//   C18 = ((18 - 0,6) - (12 + 0,4)) * 0,7126437 / (144 * 1000) / (69,93487 * 1E-06)
//       = 0,35382310619826 (with / 1000000 it would end in ...259)
//   C21 = (2,5 - 0,8 / 2) + 0,8 = 2,9; C24 = sqrt(0,8² / 3 - 2,9 * 0,8 + 2,9²) = 2,51064401275144
#include "worksheet/workbook.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace worksheet {
namespace {

using enum Cell;

struct Expected {
    Cell cell;
    const char* text;
    const char* shown;
};

struct TabFixture {
    const char* name;
    Tab tab;
    // Sized by their rows, not by the cell table: a cell added to the table and
    // not here fails the check below instead of reading an empty row.
    std::vector<std::pair<Cell, const char*>> inputs;
    std::vector<Expected> results;
    const char* sizeClass;
};

void PrintTo(const TabFixture& f, std::ostream* os) { *os << f.name; }

// clang-format off
const TabFixture kUp{"Up", Tab::Up,
    {{C3, "13"}, {C4, "9"}, {C5, "16"}, {C6, "27"}, {C7, "0,75"}, {C8, "0,45"}, {C9, "0,8"},
      {C10, "0,45"}, {C11, "72"}, {H14, "60"}, {H15, "47"}, {H16, "38,5"}, {H17, "0,17"}},
    {{C14, "0,7012751", "0,70"}, {C15, "0,4462659", "0,45"},
      {C16, "209,359319352664", "209,36"}, {C17, "177,483211357474", "177,48"},
      {C18, "0,381485024394521", "0,381"}, {C19, "1,579441", "1,579"},
      {C20, "1,129441", "1,129"}, {C21, "2,701414", "2,701"}, {C22, "2,319929", "2,320"},
      {C23, "763,914261924251", "764"}, {C24, "2,51308554253955", "2,513"},
      {H22, "1378,798", "1379"}, {H23, "3297,83", "3298"}, {H24, "103,958830223643", "104"},
      {H25, "248,650319883281", "249"}, {H26, "144,691489659638", "145"},
      {L22, "1,07365188406424", "1,07"}},
    ">=4"};  // 750 <= 763,91 < 1640

const TabFixture kDown{"Down", Tab::Down,
    {{C3, "30"}, {C4, "18"}, {C5, "36"}, {C6, "12"}, {C7, "2,5"}, {C8, "0,8"}, {C9, "0,6"},
      {C10, "0,4"}, {C11, "144"}, {H14, "90"}, {H15, "33"}, {H16, "44,8"}, {H17, "0,085"}},
    {{C14, "0,7126437", "0,71"}, {C15, "0,3502825", "0,35"},
      {C16, "69,9348710532892", "69,93"}, {C17, "30,9307147608416", "30,93"},
      {C18, "0,35382310619826", "0,354"}, {C19, "2,676911", "2,677"},
      {C20, "2,323088", "2,323"}, {C21, "2,9", "2,900"}, {C22, "2,1", "2,100"},
      {C23, "294,076138688194", "294"}, {C24, "2,51064401275144", "2,511"},
      {H22, "1546,875", "1547"}, {H23, "2136,161", "2136"}, {H24, "174,947293125", "175"},
      {H25, "241,593900704736", "242"}, {H26, "66,646607579736", "67"},
      {L22, "0,535783318208372", "0,54"}},
    "2-3"};  // 200 <= 294,08 < 380
// clang-format on

class TabFixtureTest : public ::testing::TestWithParam<TabFixture> {};

// Typed in as the window would take them: one edit and recalculation each.
TEST_P(TabFixtureTest, EveryResultAsCalculatedIndependently) {
    const TabFixture& f = GetParam();
    ASSERT_EQ(f.inputs.size(), kInputCount) << "one text per input cell";
    ASSERT_EQ(f.results.size(), kComputedCount) << "one expectation per computed cell";
    for (std::size_t i = 0; i < kComputedCount; ++i) {
        ASSERT_EQ(f.results[i].cell, kComputedCells[i]) << "row " << i;
    }
    Workbook book = NewWorkbook();
    Recalculate(book);
    for (const auto& [cell, text] : f.inputs) {
        ASSERT_NE(book[f.tab][cell], text) << CellName(cell) << " must differ from its default";
        book[f.tab][cell] = text;
        Recalculate(book);
    }
    for (const Expected& e : f.results) {
        EXPECT_EQ(book[f.tab][e.cell], e.text) << CellName(e.cell);
        EXPECT_EQ(book[f.tab].Label(e.cell), e.shown) << CellName(e.cell);
    }
    EXPECT_EQ(book[f.tab].sizeClass, f.sizeClass);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabFixtureTest, ::testing::Values(kUp, kDown),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worksheet
