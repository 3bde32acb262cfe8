#include "worksheet/display.h"

#include <gtest/gtest.h>

#include <string>

namespace worksheet {
namespace {

struct DisplayCase {
    const char* name;
    const char* text;
    Pattern pattern;
    std::string shown;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class DisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTest, RendersTheDecimalTextOfTheCell) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(ShowResult(c.text, c.pattern), c.shown);
}

using enum Pattern;

INSTANTIATE_TEST_SUITE_P(
    Patterns, DisplayTest,
    ::testing::Values(
        DisplayCase{"DutyTwoDecimals", "0,6393443", TwoDecimals, "0,64"},
        DisplayCase{"InductanceTwoDecimals", "334,89460692938", TwoDecimals, "334,89"},
        DisplayCase{"CurrentThreeDecimals", "1,813637", ThreeDecimals, "1,814"},
        DisplayCase{"PaddedThreeDecimals", "0,3", ThreeDecimals, "0,300"},
        DisplayCase{"WholeRoundsDown", "2591,441", Whole, "2591"},
        DisplayCase{"WholeBelowOne", "0,4", Whole, "0"},
        DisplayCase{"EnergyRoundsUp", "550,780913957563", WholeOrEmpty, "551"},
        DisplayCase{"EnergyBelowHalfIsEmpty", "0,4", WholeOrEmpty, ""},
        DisplayCase{"ZeroIsEmptyUnderHash", "0", WholeOrEmpty, ""},
        // Ties go away from zero on the decimal digits; the doubles nearest to
        // 1,005 and 2,675 lie below the tie and would round down.
        DisplayCase{"TieOnDecimalDigits", "1,005", TwoDecimals, "1,01"},
        DisplayCase{"TieBelowInBinary", "2,675", TwoDecimals, "2,68"},
        DisplayCase{"TieWhole", "2,5", Whole, "3"},
        DisplayCase{"NegativeTieAwayFromZero", "-2,5", Whole, "-3"},
        DisplayCase{"CarryThroughNines", "9,9995", ThreeDecimals, "10,000"},
        DisplayCase{"NegativeValue", "-12,3456", TwoDecimals, "-12,35"},
        DisplayCase{"NegativeRoundingToZero", "-0,001", TwoDecimals, "0,00"},
        DisplayCase{"ExponentSmall", "1,5E-07", ThreeDecimals, "0,000"},
        DisplayCase{"ExponentSmallHalf", "5E-04", ThreeDecimals, "0,001"},
        DisplayCase{"ExponentLarge", "1,234567E+08", Whole, "123456700"},
        DisplayCase{"HugeInFullFixedPoint", "1,5E+20", TwoDecimals, "150000000000000000000,00"},
        DisplayCase{"LargestDoubleWritten", "-1,79769313486232E+308", Whole,
                    "-179769313486232" + std::string(294, '0')},
        DisplayCase{"EmptyStaysEmpty", "", TwoDecimals, ""},
        DisplayCase{"UnreadableShownAsItStands", "1,2,3", Whole, "1,2,3"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace worksheet
