#include "analysis/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace analysis {
namespace {

using worksheet::Cell;
using worksheet::Tab;

// A tab after the edits, each followed by a recalculation, as the window makes them.
worksheet::Sheet After(Tab tab, std::initializer_list<std::pair<Cell, const char*>> edits) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (const auto& [cell, text] : edits) {
        book[tab][cell] = text;
        worksheet::Recalculate(book);
    }
    return book[tab];
}

std::vector<CheckId> Ids(const Result& r) {
    std::vector<CheckId> ids;
    for (const Check& c : r.checks) ids.push_back(c.id);
    return ids;
}

// The inputs are read as floats, as the worksheet reads them (0,3 is then
// 0,30000001); the closed forms below take the decimals as written, so they
// agree to about 1E-7, not to the last bit.
void ExpectClose(const std::optional<double>& value, double expected, const char* what) {
    ASSERT_TRUE(value.has_value()) << what;
    EXPECT_NEAR(*value, expected, std::abs(expected) * 1E-6) << what;
}

// Boost 8 to 20 V into 24 V at 1 A, 0,5 A ripple, 100 kHz, no drops: the
// worksheet recommends L = (20 - 0) * (1 - 20/24) / 0,5 / 100 kHz = 66,67 µH,
// taken at the high limit. The ripple x(1 - x/24)/(L f) peaks at x = 12 V:
//   needed there 12 * 0,5 / (0,5 * 1E5) = 120 µH; ripple with 66,67 µH: 0,9 A.
// Peak current 24/x + x(1 - x/24)/(2 L f) is largest at 8 V: 3 + 0,4 = 3,4 A.
// Critical current: max of r(x) x / 48, at x = 16: 0,8 * 16 / 48 = 0,2667 A.
// Flux swing of 0,9 A on the default core: 75 * 4 * 3,14159E-07 * (0,9 * 88 /
// 51,4 * 1000) * 1000 = 145,2239 mT.
TEST(AnalysisTest, BoostRippleAboveTheEnteredInsideTheRange) {
    const auto sheet = After(Tab::Up, {{Cell::C4, "8"},
                                       {Cell::C5, "20"},
                                       {Cell::C6, "24"},
                                       {Cell::C7, "1"},
                                       {Cell::C8, "0,5"},
                                       {Cell::C9, "0"},
                                       {Cell::C10, "0"},
                                       {Cell::C11, "100"}});
    ASSERT_EQ(sheet.Label(Cell::C16), "66,67");
    const Result r = Analyse(sheet, Tab::Up);
    EXPECT_FALSE(r.unavailable);
    ExpectClose(r.worstInput, 12, "worst input");
    ExpectClose(r.inductanceNeeded, 120, "inductance needed");
    ExpectClose(r.rippleMax, 0.9, "ripple");
    ExpectClose(r.peakCurrentMax, 3.4, "peak");
    ExpectClose(r.criticalCurrent, 0.8 * 16 / 48, "critical current");
    ExpectClose(r.fluxSwingMax, 75 * 4 * 3.14159E-07 * (0.9 * 88 / 51.4 * 1000) * 1000, "swing");
    EXPECT_EQ(Ids(r),
              (std::vector<CheckId>{CheckId::RippleAboveEntered, CheckId::FluxSwingTwoPoints}));
}

// A light load on the same boost from 4 V: the peak current 1,2/x +
// x(1 - x/24)/13,333 (L = 66,67 µH) gives 0,55 A at 4 V and 0,31 A at 20 V,
// but 0,557532 A inside, at x = 10,128 V, where 2x³ - 24x² + 2·L·f·I·24² = 0
// (found by a fine sampling, 1,6 million points).
TEST(AnalysisTest, BoostPeakCurrentInsideTheRange) {
    const auto sheet = After(Tab::Up, {{Cell::C4, "4"},
                                       {Cell::C5, "20"},
                                       {Cell::C6, "24"},
                                       {Cell::C7, "0,05"},
                                       {Cell::C8, "0,5"},
                                       {Cell::C9, "0"},
                                       {Cell::C10, "0"},
                                       {Cell::C11, "100"}});
    const Result r = Analyse(sheet, Tab::Up);
    ExpectClose(r.peakCurrentMax, 0.5575322125712687, "peak");
    ExpectClose(r.criticalCurrent, 0.8 * 16 / 48, "critical current");
    // 0,05 A lies below it: discontinuous.
    EXPECT_EQ(Ids(r), (std::vector<CheckId>{CheckId::RippleAboveEntered, CheckId::Discontinuous,
                                            CheckId::FluxSwingTwoPoints}));
}

// The buck's figures all lie at the high limit: with the defaults (24 V into
// 5 V, 0,6 A ripple) peak 6 + 0,6/2 = 6,3 A and critical current 0,6/2 = 0,3 A.
TEST(AnalysisTest, BuckFiguresAtTheHighLimit) {
    const Result r = Analyse(After(Tab::Down, {}), Tab::Down);
    ExpectClose(r.rippleMax, 0.6, "ripple");
    ExpectClose(r.peakCurrentMax, 6.3, "peak");
    ExpectClose(r.criticalCurrent, 0.3, "critical current");
}

struct Case {
    const char* name;
    Tab tab;
    std::vector<std::pair<Cell, const char*>> edits;
    std::vector<CheckId> checks;
    std::optional<double> worstInput;
    std::optional<double> inductanceNeeded;
    std::optional<Cell> unavailable;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AnalysisCaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(AnalysisCaseTest, ChecksAndFigures) {
    const Case& c = GetParam();
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (const auto& [cell, text] : c.edits) {
        book[c.tab][cell] = text;
        worksheet::Recalculate(book);
    }
    const Result r = Analyse(book[c.tab], c.tab);
    EXPECT_EQ(Ids(r), c.checks);
    EXPECT_EQ(r.unavailable, c.unavailable);
    if (c.worstInput) {
        ExpectClose(r.worstInput, *c.worstInput, "worst input");
        ExpectClose(r.inductanceNeeded, *c.inductanceNeeded, "inductance needed");
    } else {
        for (const auto& figure : {r.worstInput, r.inductanceNeeded, r.rippleMax, r.peakCurrentMax,
                                   r.criticalCurrent, r.fluxSwingMax}) {
            EXPECT_FALSE(figure.has_value());
        }
    }
}

using C = Cell;
using I = CheckId;

// The needed inductances worked out by hand: boost n(x) = x(1 - x/s)/(ΔI f),
// buck n(x) = (x - s)(s/x)/(ΔI f), x = V - C9, s = C6 + C10.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisCaseTest,
    ::testing::Values(
        // Default tabs: no check. Up at 12 V: 11 * (1 - 11/30,5) / (0,3 * 70E3) = 334,8946 µH.
        Case{"DefaultUp", Tab::Up, {}, {}, 12.0, 11 * (1 - 11 / 30.5) / (0.3 * 70E3) * 1E6, {}},
        // Down at 24 V: (23 - 5,5) * 5,5 / 23 / (0,6 * 100E3) = 69,7464 µH.
        Case{"DefaultDown", Tab::Down, {}, {}, 24.0, 17.5 * 5.5 / 23 / (0.6 * 100E3) * 1E6, {}},
        // Boost 9 to 12 V into 15 V: x = 7,5 lies below the range, so the
        // worst point is 9 V: 9 * 0,4 / 5E4 = 72 µH (48 µH recommended at 12 V).
        Case{"BoostWorstAtTheLowLimit",
             Tab::Up,
             {{C::C4, "9"},
              {C::C5, "12"},
              {C::C6, "15"},
              {C::C7, "1"},
              {C::C8, "0,5"},
              {C::C9, "0"},
              {C::C10, "0"},
              {C::C11, "100"}},
             {I::RippleAboveEntered, I::FluxSwingTwoPoints},
             9.0,
             72.0,
             {}},
        // Inverted limits read as a range: the worksheet recommends 106,67 µH
        // at C5 = 8 V, the range still peaks at 12 V with 120 µH.
        Case{"BoostInvertedRange",
             Tab::Up,
             {{C::C4, "20"},
              {C::C5, "8"},
              {C::C6, "24"},
              {C::C7, "1"},
              {C::C8, "0,5"},
              {C::C9, "0"},
              {C::C10, "0"},
              {C::C11, "100"}},
             {I::RippleAboveEntered, I::FluxSwingTwoPoints},
             12.0,
             120.0,
             {}},
        // Buck at 0,2 A: the valley 0,2 - 0,6/2 is below zero.
        Case{"BuckDiscontinuous",
             Tab::Down,
             {{C::C7, "0,2"}},
             {I::Discontinuous},
             24.0,
             17.5 * 5.5 / 23 / (0.6 * 100E3) * 1E6,
             {}},
        // A boost input above C6 + C10 + C9 cannot be converted.
        Case{"BoostInputAboveOutput", Tab::Up, {{C::C5, "32"}}, {I::NoRegulation}, {}, {}, {}},
        Case{"BuckInputBelowOutput", Tab::Down, {{C::C4, "6"}}, {I::NoRegulation}, {}, {}, {}},
        // Without the core the flux swing and its note are left out; the rest stands.
        Case{"NoCoreLength",
             Tab::Up,
             {{C::C5, "20"}, {C::H16, "0"}},
             {I::RippleAboveEntered},
             15.25 + 1,
             15.25 * (1 - 15.25 / 30.5) / (0.3 * 70E3) * 1E6,
             {}},
        // Unavailable: the first unreadable or zero cell of C4 to C11 is named.
        Case{"ZeroRipple", Tab::Up, {{C::C8, "0"}}, {}, {}, {}, C::C8},
        Case{"EmptyFrequency", Tab::Down, {{C::C11, ""}}, {}, {}, {}, C::C11},
        // Negative ripple and frequency (possible from a file, not from typing)
        // would turn the maxima into minima.
        Case{"NegativeRippleAndFrequency",
             Tab::Up,
             {{C::C8, "-0,3"}, {C::C11, "-70"}},
             {},
             {},
             {},
             C::C8},
        Case{"FirstUnreadableNamed", Tab::Up, {{C::C10, "1,2,3"}, {C::C5, ""}}, {}, {}, {}, C::C5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalysisTest, UnreadableRecommendedInductanceMakesItUnavailable) {
    worksheet::Sheet sheet = After(Tab::Down, {});
    sheet[Cell::C16] = "";
    EXPECT_EQ(Analyse(sheet, Tab::Down).unavailable, Cell::C16);
    sheet[Cell::C16] = "-3";
    EXPECT_EQ(Analyse(sheet, Tab::Down).unavailable, Cell::C16);
}

TEST(AnalysisTest, CheckNamesAndSeverities) {
    EXPECT_EQ(CheckName(CheckId::RippleAboveEntered), "ripple-above-entered");
    EXPECT_EQ(CheckName(CheckId::Discontinuous), "discontinuous");
    EXPECT_EQ(CheckName(CheckId::NoRegulation), "no-regulation");
    EXPECT_EQ(CheckName(CheckId::FluxSwingTwoPoints), "flux-swing-two-points");
    EXPECT_EQ(SeverityOf(CheckId::RippleAboveEntered), Severity::Warning);
    EXPECT_EQ(SeverityOf(CheckId::Discontinuous), Severity::Warning);
    EXPECT_EQ(SeverityOf(CheckId::NoRegulation), Severity::Error);
    EXPECT_EQ(SeverityOf(CheckId::FluxSwingTwoPoints), Severity::Info);
}

}  // namespace
}  // namespace analysis
