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

INSTANTIATE_TEST_SUITE_P(Energies, SizeClassTest,
                         ::testing::Values(SizeCase{"Small", "10", "1"},
                                           SizeCase{"UnroundedBelowLimit", "119,6", "1"},
                                           SizeCase{"DefaultUp", "550,780913957563", "3-4"},
                                           SizeCase{"DefaultDown", "1384,11661346475", ">=4"},
                                           SizeCase{"Negative", "-5", "1"},
                                           SizeCase{"Empty", "", "1"},
                                           SizeCase{"BeyondSingleRange", "1E+39", "1"}),
                         [](const auto& info) { return info.param.name; });

// Every limit: a value just below it (a float a few steps under the limit)
// keeps the lower class, the limit itself takes the higher one.
struct LimitCase {
    const char* justBelow;
    const char* limit;
    const char* below;
    const char* at;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.limit; }

class SizeClassLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SizeClassLimitTest, JustBelowAndAtTheLimit) {
    EXPECT_EQ(SizeClass(GetParam().justBelow), GetParam().below);
    EXPECT_EQ(SizeClass(GetParam().limit), GetParam().at);
}

INSTANTIATE_TEST_SUITE_P(Limits, SizeClassLimitTest,
                         ::testing::Values(LimitCase{"119,99999", "120", "1", "1-2"},
                                           LimitCase{"174,99999", "175", "1-2", "2"},
                                           LimitCase{"199,99999", "200", "2", "2-3"},
                                           LimitCase{"379,9999", "380", "2-3", "3"},
                                           LimitCase{"449,9999", "450", "3", "3-4"},
                                           LimitCase{"599,9999", "600", "3-4", "4"},
                                           LimitCase{"749,9999", "750", "4", ">=4"},
                                           LimitCase{"1639,9999", "1640", ">=4", ">4"}),
                         [](const auto& info) { return std::string(info.param.limit); });

}  // namespace
}  // namespace worksheet
