#include "worksheet/size_class.h"

#include <gtest/gtest.h>

namespace worksheet {
namespace {

struct SizeCase {
    const char* name;
    const char* energy;
    const char* sizeClass;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SizeClassTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeClassTest, FirstLimitStrictlyAboveDecides) {
    EXPECT_EQ(SizeClass(GetParam().energy), GetParam().sizeClass);
}

INSTANTIATE_TEST_SUITE_P(
    Energies, SizeClassTest,
    ::testing::Values(SizeCase{"Small", "10", "1"}, SizeCase{"UnroundedBelowLimit", "119,6", "1"},
                      SizeCase{"AtFirstLimit", "120", "1-2"},
                      SizeCase{"AtTwoHundredJustBelow", "199,99", "2"},
                      SizeCase{"AtTwoHundred", "200", "2-3"}, SizeCase{"Three", "380", "3"},
                      SizeCase{"DefaultUp", "550,780913957563", "3-4"},
                      SizeCase{"Four", "600", "4"},
                      SizeCase{"DefaultDown", "1384,11661346475", ">=4"},
                      SizeCase{"AtLastLimit", "1640", ">4"}, SizeCase{"Negative", "-5", "1"},
                      SizeCase{"Empty", "", "1"}, SizeCase{"BeyondSingleRange", "1E+39", "1"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace worksheet
