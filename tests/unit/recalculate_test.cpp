#include "worksheet/workbook.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace worksheet {
namespace {

using enum Cell;

// A workbook as the window has it after loading: defaults and one Recalculate.
Workbook Loaded() {
    Workbook book = NewWorkbook();
    Recalculate(book);
    return book;
}

// One edit of an input cell as the window makes it: the text changes, then Recalculate.
void Edit(Workbook& book, Tab tab, Cell cell, std::string_view text) {
    book[tab][cell] = std::string(text);
    Recalculate(book);
}

// A workbook that reached the given inputs by edits from the defaults, every step succeeding
// at the end: the reference for "everything up to date".
Workbook Fresh(Tab tab, std::initializer_list<std::pair<Cell, std::string_view>> inputs) {
    Workbook book = Loaded();
    for (const auto& [cell, text] : inputs) book[tab][cell] = std::string(text);
    Recalculate(book);
    return book;
}

struct LabelCase {
    Tab tab;
    Cell cell;
    const char* shown;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << TabName(c.tab) << CellName(c.cell); }

class DefaultResultsTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DefaultResultsTest, EveryLabelShowsTheDefaultResult) {
    const LabelCase& c = GetParam();
    const Workbook book = Loaded();
    EXPECT_EQ(book[c.tab].Label(c.cell), c.shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Defaults, DefaultResultsTest,
    ::testing::Values(
        LabelCase{Tab::Up, C14, "0,64"},     LabelCase{Tab::Up, C15, "0,64"},
        LabelCase{Tab::Up, C16, "334,89"},   LabelCase{Tab::Up, C17, "334,89"},
        LabelCase{Tab::Up, C18, "0,300"},    LabelCase{Tab::Up, C19, "1,814"},
        LabelCase{Tab::Up, C20, "1,514"},    LabelCase{Tab::Up, C21, "1,814"},
        LabelCase{Tab::Up, C22, "1,514"},    LabelCase{Tab::Up, C23, "551"},
        LabelCase{Tab::Up, C24, "1,666"},   LabelCase{Tab::Up, H22, "2591"},
        LabelCase{Tab::Up, H23, "3105"},    LabelCase{Tab::Up, H24, "244"},
        LabelCase{Tab::Up, H25, "293"},     LabelCase{Tab::Up, H26, "48"},
        LabelCase{Tab::Up, L22, "0,80"},
        LabelCase{Tab::Down, C14, "0,24"},  LabelCase{Tab::Down, C15, "0,24"},
        LabelCase{Tab::Down, C16, "69,75"}, LabelCase{Tab::Down, C17, "69,75"},
        LabelCase{Tab::Down, C18, "0,600"}, LabelCase{Tab::Down, C19, "6,300"},
        LabelCase{Tab::Down, C20, "5,700"}, LabelCase{Tab::Down, C21, "6,300"},
        LabelCase{Tab::Down, C22, "5,700"}, LabelCase{Tab::Down, C23, "1384"},
        LabelCase{Tab::Down, C24, "6,002"}, LabelCase{Tab::Down, H22, "9759"},
        LabelCase{Tab::Down, H23, "10786"}, LabelCase{Tab::Down, H24, "920"},
        LabelCase{Tab::Down, H25, "1017"},  LabelCase{Tab::Down, H26, "97"},
        LabelCase{Tab::Down, L22, "10,45"}),
    [](const auto& info) {
        return std::string(TabName(info.param.tab)) + std::string(CellName(info.param.cell));
    });
// clang-format on

TEST(RecalculateTest, DefaultCellTextsAndSizeClasses) {
    const Workbook book = Loaded();
    const Sheet& up = book[Tab::Up];
    EXPECT_EQ(up[C14], "0,6393443");
    EXPECT_EQ(up[C15], "0,6393443");
    EXPECT_EQ(up[C19], "1,813637");
    EXPECT_EQ(up[C21], "1,813637");
    EXPECT_EQ(up[C20], "1,513637");
    EXPECT_EQ(up[C22], "1,513637");
    EXPECT_EQ(up[C23], "550,780913957563");
    EXPECT_EQ(up.sizeClass, "3-4");
    const Sheet& down = book[Tab::Down];
    EXPECT_EQ(down[C14], "0,2391304");
    EXPECT_EQ(down[C20], "5,7");
    EXPECT_EQ(down[C19], "6,3");
    EXPECT_EQ(down.sizeClass, ">=4");
}

TEST(RecalculateTest, IsRepeatableAndRecomputesBothTabs) {
    Workbook book = Loaded();
    const Workbook before = book;
    Recalculate(book);
    EXPECT_EQ(book[Tab::Up].cells, before[Tab::Up].cells);
    EXPECT_EQ(book[Tab::Down].cells, before[Tab::Down].cells);

    // An edit on the Down tab leaves the Up results as they were, and the other way round.
    Edit(book, Tab::Down, C7, "3");
    EXPECT_EQ(book[Tab::Up].labels, before[Tab::Up].labels);
    EXPECT_EQ(book[Tab::Down].Label(C20), "2,700");  // 3 - 0,6 / 2
    EXPECT_EQ(book[Tab::Down].Label(C19), "3,300");
    Edit(book, Tab::Up, C3, "99");  // read by no step
    EXPECT_EQ(book[Tab::Up].labels, before[Tab::Up].labels);
}

// An emptied C4 on the Up tab freezes the cells that read it; the rest follows C5.
TEST(RecalculateTest, UpEmptyLowLimitFreezesOnlyItsReaders) {
    const Workbook defaults = Loaded();
    Workbook book = defaults;
    Edit(book, Tab::Up, C4, "");
    Edit(book, Tab::Up, C5, "15");
    const Workbook reference = Fresh(Tab::Up, {{C5, "15"}});
    for (Cell kept : {C14, C17, C18, C21, C22}) {
        EXPECT_EQ(book[Tab::Up][kept], defaults[Tab::Up][kept]) << CellName(kept);
        EXPECT_EQ(book[Tab::Up].Label(kept), defaults[Tab::Up].Label(kept)) << CellName(kept);
    }
    // C23 and the largest current mix the new C16 with the kept C21, so only the
    // cells that read no frozen cell match the reference.
    for (Cell updated : {C15, C16, C19, C20, H22, H24}) {
        EXPECT_EQ(book[Tab::Up][updated], reference[Tab::Up][updated]) << CellName(updated);
    }
    // (15 - 1) * 0,5409836 / 0,3 / 70 / 1000 * 1000000, with C15 = 1 - (15 - 1) / 30,5
    EXPECT_EQ(book[Tab::Up][C16], "360,655730539333");

    // Typing a number into C4 again brings every result up to date.
    Edit(book, Tab::Up, C4, "12");
    EXPECT_EQ(book[Tab::Up].cells, reference[Tab::Up].cells);
    EXPECT_EQ(book[Tab::Up].labels, reference[Tab::Up].labels);
}

// Texts that cannot be read all behave alike: like an empty cell.
TEST(RecalculateTest, UnreadableTextsBehaveLikeAnEmptyCell) {
    for (std::string_view text : {"1,2,3", ",", "0.5"}) {
        Workbook empty = Loaded();
        Workbook unreadable = Loaded();
        Edit(empty, Tab::Up, C11, "");
        Edit(empty, Tab::Up, C7, "2");
        Edit(unreadable, Tab::Up, C11, text);
        Edit(unreadable, Tab::Up, C7, "2");
        EXPECT_EQ(unreadable[Tab::Up].labels, empty[Tab::Up].labels) << text;
    }
}

struct FreezeCase {
    const char* name;
    Tab tab;
    Cell frozenInput;             // emptied first
    std::string_view frozenText;  // the text that makes its readers fail
    Cell changed;                 // then edited
    std::string_view changedText;
    std::vector<Cell> kept;  // keep their values from before
    // are recomputed, so follow the edit: their texts as an independent
    // calculation gives them (inputs as floats, formulas in double, 7 or 15
    // digits written), the frozen cells read with their kept texts
    std::vector<std::pair<Cell, std::string_view>> updated;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.name; }

class FreezeTest : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FreezeTest, FailedStepsKeepTheirCellsOthersFollow) {
    const FreezeCase& c = GetParam();
    const Workbook defaults = Loaded();
    Workbook book = defaults;
    Edit(book, c.tab, c.frozenInput, c.frozenText);
    Edit(book, c.tab, c.changed, c.changedText);
    for (Cell kept : c.kept) {
        EXPECT_EQ(book[c.tab][kept], defaults[c.tab][kept]) << CellName(kept);
        EXPECT_EQ(book[c.tab].Label(kept), defaults[c.tab].Label(kept)) << CellName(kept);
    }
    for (const auto& [updated, text] : c.updated) {
        EXPECT_EQ(book[c.tab][updated], text) << CellName(updated);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FreezeTest,
    ::testing::Values(
        // Zero ripple divides steps 3 and 4 by zero; the currents still follow C7.
        FreezeCase{"UpZeroRipple",
                   Tab::Up,
                   C8,
                   "0",
                   C7,
                   "1",
                   {C16, C17},
                   {{C19, "2,772727"}, {C21, "2,922727"}, {H23, "5003,891"}}},
        // No frequency: C16, C17 and C18 freeze, the currents follow C7.
        FreezeCase{"UpEmptyFrequency",
                   Tab::Up,
                   C11,
                   "",
                   C7,
                   "1",
                   {C16, C17, C18},
                   {{C19, "2,922727"},
                    {C20, "2,622727"},
                    {C21, "2,922727"},
                    {C22, "2,622727"},
                    {C23, "1430,39068882465"},
                    {C24, "2,77407914381125"},
                    {L22, "2,23169921806437"}}},
        // C22 and C21 depend on C7 and C8 alone.
        FreezeCase{
            "DownEmptyVoltage",
            Tab::Down,
            C4,
            "",
            C7,
            "3",
            {C14, C17, C18},
            {{C20, "2,7"}, {C19, "3,3"}, {C22, "2,7"}, {C21, "3,3"}, {C24, "3,00499583867653"}}},
        // An empty C8 freezes C16, C17, C22 and C21; C18, C20 and C19 follow C11.
        FreezeCase{"DownEmptyRipple",
                   Tab::Down,
                   C8,
                   "",
                   C11,
                   "50",
                   {C16, C17, C22, C21},
                   {{C18, "1,20000006452166"}, {C20, "5,4"}, {C19, "6,6"}}},
        // C5 equal to C9: step 2 divides by zero, C16 is recomputed from the kept C15.
        FreezeCase{"DownHighLimitEqualsDrop",
                   Tab::Down,
                   C5,
                   "1",
                   C11,
                   "50",
                   {C15},
                   {{C16, "-43,840570247548"}, {C18, "-1,90909105920061"}}}),
    [](const auto& info) { return info.param.name; });

// A figure is marked as kept when its step fails, and so is every figure
// whose step reads a marked one: it follows a value from before, not the
// inputs. A computed figure carries no mark, whatever came before.
TEST(RecalculateTest, FiguresReadingAKeptFigureAreMarkedToo) {
    const auto marked = [](const Sheet& sheet) {
        std::vector<Cell> cells;
        for (Cell cell : kComputedCells) {
            if (sheet.Kept(cell)) cells.push_back(cell);
        }
        return cells;
    };
    Workbook book = Loaded();
    EXPECT_TRUE(marked(book[Tab::Up]).empty());
    Edit(book, Tab::Up, C11, "200");
    Edit(book, Tab::Up, C11, "");
    // C16 to C18 divide by the frequency; C21 and C22 read C18, the energy
    // C16, the RMS current C21; the field and flux read the currents, the
    // copper loss the RMS current. The duty cycles and C19, C20 do not.
    EXPECT_EQ(marked(book[Tab::Up]),
              (std::vector<Cell>{C16, C17, C18, C21, C22, C23, C24, H22, H23, H24, H25, H26, L22}));
    EXPECT_TRUE(marked(book[Tab::Down]).empty());
    Edit(book, Tab::Up, C11, "70");
    EXPECT_TRUE(marked(book[Tab::Up]).empty());
}

TEST(RecalculateTest, UpHighLimitEqualToDropGivesZeroInductance) {
    const Workbook defaults = Loaded();
    Workbook book = defaults;
    Edit(book, Tab::Up, C5, "1");
    const Sheet& up = book[Tab::Up];
    EXPECT_EQ(up[C15], "1");
    EXPECT_EQ(up[C16], "0");
    // Steps 5 and 6 divide by zero and keep their cells; C20 is recomputed from the kept C19.
    EXPECT_EQ(up[C18], defaults[Tab::Up][C18]);
    EXPECT_EQ(up[C19], defaults[Tab::Up][C19]);
    EXPECT_EQ(up[C20], "1,513637");
    EXPECT_EQ(up[C23], "0");
    EXPECT_EQ(up.Label(C23), "");  // "#" shows nothing for zero
    EXPECT_EQ(up.sizeClass, "1");
}

TEST(RecalculateTest, NegativeResultsAreWrittenWithAMinusSign) {
    Workbook book = Loaded();
    Edit(book, Tab::Down, C5, "5");  // C5 - C9 below C6 + C10
    const Sheet& down = book[Tab::Down];
    EXPECT_EQ(down.Label(C16), "-34,37");  // -34,3749986...
    EXPECT_EQ(down[C16].front(), '-');
    EXPECT_EQ(down[C23].front(), '-');
    EXPECT_EQ(down.sizeClass, "1");
}

// A double-written value beyond the float range is stored and shown, but every
// later single read of it fails, so its readers keep their results.
TEST(RecalculateTest, InductanceBeyondSingleRangeIsShownButNotReadAgain) {
    const Workbook defaults = Loaded();
    Workbook book = defaults;
    Edit(book, Tab::Up, C8, "0,00000000000000000000000000000000000000000001");
    const Sheet& up = book[Tab::Up];
    EXPECT_NE(up[C16].find("E+46"), std::string::npos) << up[C16];
    EXPECT_EQ(up.Label(C16).size(), 47u + 3u) << up.Label(C16);  // full fixed point, ",dd"
    EXPECT_EQ(up[C18], defaults[Tab::Up][C18]);
    EXPECT_EQ(up[C23], defaults[Tab::Up][C23]);
}

TEST(RecalculateTest, CurrentExtremesStartAtOneHundredThousandAndZero) {
    // With C7 empty from the start, none of the Down currents is ever written.
    Workbook book = NewWorkbook();
    book[Tab::Down][C7] = "";
    Recalculate(book);
    const Sheet& down = book[Tab::Down];
    for (Cell current : {C19, C20, C21, C22}) EXPECT_EQ(down[current], "") << CellName(current);
    EXPECT_EQ(down[H22], "1,712062E+08");  // 100000 * 88 / 51,4 * 1000
    EXPECT_EQ(down[H23], "0");
    EXPECT_EQ(down.Label(C23), "");
    EXPECT_EQ(down.sizeClass, "1");
}

TEST(RecalculateTest, RmsCurrentOfEqualCurrentsIsThatCurrent) {
    Workbook book = Loaded();
    Edit(book, Tab::Down, C8, "0");  // C22 = C21 = C7
    EXPECT_EQ(book[Tab::Down][C21], "6");
    EXPECT_EQ(book[Tab::Down][C24], "6");
}

}  // namespace
}  // namespace worksheet
