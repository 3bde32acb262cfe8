#include "analysis/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace analysis {
namespace {

// The shipped materials only, as the program hands them to the analysis.
const magnetics::MaterialSource kShipped;

using worksheet::Cell;
using worksheet::Tab;

// A tab after the edits, each followed by a recalculation, as the window makes them.
using Edits = std::vector<std::pair<Cell, const char*>>;

worksheet::Sheet After(Tab tab, const Edits& edits) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (const auto& [cell, text] : edits) {
        book[tab][cell] = text;
        worksheet::Recalculate(book);
    }
    return book[tab];
}

// Boost 8 to 20 V into 24 V at 1 A, 0,5 A ripple, 100 kHz, no drops.
const Edits kBoost8To20{{Cell::C4, "8"},   {Cell::C5, "20"}, {Cell::C6, "24"}, {Cell::C7, "1"},
                        {Cell::C8, "0,5"}, {Cell::C9, "0"},  {Cell::C10, "0"}, {Cell::C11, "100"}};
// Boost 5 to 12 V into 15 V at a light 0,05 A, drops 0,3 and 0,4 V, 200 kHz.
const Edits kLightBoost{{Cell::C4, "5"},    {Cell::C5, "12"},  {Cell::C6, "15"},
                        {Cell::C7, "0,05"}, {Cell::C8, "0,5"}, {Cell::C9, "0,3"},
                        {Cell::C10, "0,4"}, {Cell::C11, "200"}};

std::vector<CheckId> Ids(const Result& r) {
    std::vector<CheckId> ids;
    for (const Check& c : r.checks) ids.push_back(c.id);
    return ids;
}

// The inputs are read as floats, as the worksheet reads them (0,3 is then
// 0,30000001); the closed forms below take the decimals as written, so they
// agree to about 1E-7, not to the last bit.
void ExpectClose(const std::optional<double>& value, double expected, const char* what,
                 double relative = 1E-6) {
    ASSERT_TRUE(value.has_value()) << what;
    EXPECT_NEAR(*value, expected, std::abs(expected) * relative) << what;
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
    const auto sheet = After(Tab::Up, kBoost8To20);
    ASSERT_EQ(sheet.Label(Cell::C16), "66,67");
    const Result r = Analyse(sheet, Tab::Up, kShipped);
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

// A light load on the same boost from 4 V (L = 66,67 µH, L·f = 6,667): the
// current is continuous only where x²(24 − x) ≤ 2·L·f·I·24² = 384, i.e. up to
// x = 4,429614 V (and above 23,3 V). Continuous at 4 V the peak is 1,2/4 +
// 4(1 − 4/24)/13,333 = 0,55 A; discontinuous it is √(2·0,05·(24 − x)/6,667),
// falling with x, so 0,55 A at 4 V is the largest; the largest ripple is the
// discontinuous peak at the mode boundary, 0,5418079 A. The entered 0,5 A
// needs the discontinuous form 2·I·(24 − x)/(f·0,25) above x = 2·I·24/0,5 =
// 4,8 V and the continuous one below: 4,8 · (1 − 4,8/24)/(0,5 · 1E5) = 76,8 µH
// at 4,8 V is the most. (A 200 001-point search of the same formulas agrees.)
TEST(AnalysisTest, BoostLightLoadFollowsTheDiscontinuousMode) {
    const auto sheet = After(Tab::Up, {{Cell::C4, "4"},
                                       {Cell::C5, "20"},
                                       {Cell::C6, "24"},
                                       {Cell::C7, "0,05"},
                                       {Cell::C8, "0,5"},
                                       {Cell::C9, "0"},
                                       {Cell::C10, "0"},
                                       {Cell::C11, "100"}});
    const Result r = Analyse(sheet, Tab::Up, kShipped);
    ExpectClose(r.peakCurrentMax, 0.55, "peak");
    ExpectClose(r.peakInput, 4, "peak input");
    ExpectClose(r.rippleMax, 0.5418078850134075, "ripple");
    ExpectClose(r.rippleInput, 4.429614382486534, "ripple input");
    ExpectClose(r.worstInput, 4.8, "worst input");
    ExpectClose(r.inductanceNeeded, 76.8, "inductance needed");
    ExpectClose(r.criticalCurrent, 0.8 * 16 / 48, "critical current");
    // 0,05 A lies below the critical current: discontinuous.
    EXPECT_EQ(Ids(r), (std::vector<CheckId>{CheckId::RippleAboveEntered, CheckId::Discontinuous,
                                            CheckId::FluxSwingTwoPoints}));
}

// The light-load boost an engineer checks by hand: 5 to 12 V into 15 V at
// 0,05 A, 0,5 A ripple, drops 0,3 and 0,4 V, 200 kHz; C16 = 28,11 µH. The
// current stops each period over the whole range; at 5 V (x = 4,7, s = 15,4)
// the peak is √(2·0,05·10,7/(28,11E-6·2E5)) = 0,436 A, the largest ripple, below
// the 0,5 A entered; 2·0,05·10,7/(2E5·0,25) = 21,40 µH is all it needs.
TEST(AnalysisTest, BoostLightLoadNeedsNoMoreThanTheEnteredRipple) {
    const auto sheet = After(Tab::Up, kLightBoost);
    const Result r = Analyse(sheet, Tab::Up, kShipped);
    ExpectClose(r.worstInput, 5, "worst input");
    ExpectClose(r.inductanceNeeded, 21.4, "inductance needed");
    ExpectClose(r.rippleMax, 0.436258054734913, "ripple");
    ExpectClose(r.rippleInput, 5, "ripple input");
    ASSERT_TRUE(r.model);
    EXPECT_FALSE(r.model->Continuous(8));
    ExpectClose(r.model->Peak(8), 0.3703, "peak at 8 V", 1E-3);
    EXPECT_EQ(r.model->Valley(8), 0);
    EXPECT_EQ(Ids(r), (std::vector<CheckId>{CheckId::Discontinuous, CheckId::FluxSwingTwoPoints}));
}

// The operating points of the 8 to 20 V boost at 1 A (L = 66,67 µH, L·f =
// 6,667, continuous throughout): at 8 V D = 1 − 8/24, mean 24/8 = 3 A, ripple
// 8(1 − 8/24)/6,667 = 0,8 A, so 3,4 and 2,6 A; the worst point
// 12 V (0,9 A); the largest peak is the low limit's, so no row of its own.
TEST(AnalysisTest, OperatingPointsOfAContinuousBoost) {
    const auto sheet = After(Tab::Up, kBoost8To20);
    const Result r = Analyse(sheet, Tab::Up, kShipped);
    EXPECT_FALSE(r.discontinuousSpan);
    ASSERT_EQ(r.operatingPoints.size(), 3u);
    const OperatingPoint& low = r.operatingPoints[0];
    EXPECT_EQ(low.kind, PointKind::Low);
    EXPECT_TRUE(low.continuous);
    ExpectClose(low.input, 8, "input");
    ExpectClose(low.duty, 1 - 8.0 / 24, "duty");
    ExpectClose(low.current, 3, "current");
    ExpectClose(low.ripple, 0.8, "ripple");
    ExpectClose(low.peak, 3.4, "peak");
    ExpectClose(low.valley, 2.6, "valley");
    ExpectClose(low.fluxSwing, 75 * 4 * 3.14159E-07 * (0.8 * 88 / 51.4 * 1000) * 1000, "swing");
    EXPECT_EQ(r.operatingPoints[1].kind, PointKind::Worst);
    ExpectClose(r.operatingPoints[1].input, 12, "worst");
    EXPECT_EQ(r.operatingPoints[2].kind, PointKind::High);
    EXPECT_EQ(PointName(PointKind::Peak), "peak");
}

// Discontinuous operating points: the duty is the on-time fraction and the
// current falls to zero before the period ends. Light-load boost at 8 V
// (x = 7,7, s = 15,4, L·f = 5,6221): D = √(2·0,05·5,6221·7,7)/7,7 = 0,2702,
// the peak √(2·0,05·7,7/5,6221) = 0,3701 A falls to zero within
// 0,3701·5,6221/7,7 = 0,2702 of the period.
TEST(AnalysisTest, DiscontinuousPointsAndTheirSpan) {
    const auto sheet = After(Tab::Up, kLightBoost);
    const Result r = Analyse(sheet, Tab::Up, kShipped);
    ASSERT_TRUE(r.model && r.discontinuousSpan);
    EXPECT_EQ(*r.discontinuousSpan, std::pair(5.0, 12.0));
    const Model& m = *r.model;
    const double lf = m.inductance * m.frequency;
    ExpectClose(m.Duty(8), std::sqrt(2 * 0.05 * lf * 7.7) / 7.7, "duty");
    ExpectClose(m.Peak(8), std::sqrt(2 * 0.05 * 7.7 / lf), "peak");
    ExpectClose(m.FallDuty(8), m.Peak(8) * lf / 7.7, "fall");
    // The mean of the triangle is the mean choke current, I·s/x.
    ExpectClose(m.Peak(8) * (m.Duty(8) + m.FallDuty(8)) / 2, 0.05 * 15.4 / 7.7, "mean");
    ASSERT_FALSE(r.operatingPoints.empty());
    EXPECT_FALSE(r.operatingPoints.front().continuous);
    EXPECT_EQ(r.operatingPoints.front().valley, 0);
    // A buck at 20 A with 2 A ripple never stops: s ≤ 2·L·f·I.
    const Result heavy = Analyse(
        After(Tab::Down, {{Cell::C4, "10"}, {Cell::C5, "40"}, {Cell::C7, "20"}, {Cell::C8, "2"}}),
        Tab::Down, kShipped);
    EXPECT_FALSE(heavy.discontinuousSpan);
    for (const OperatingPoint& p : heavy.operatingPoints) EXPECT_TRUE(p.continuous);
    // The buck at 0,2 A stops each period at its one input, 24 V.
    const Result buck = Analyse(After(Tab::Down, {{Cell::C7, "0,2"}}), Tab::Down, kShipped);
    ASSERT_TRUE(buck.discontinuousSpan);
    EXPECT_EQ(*buck.discontinuousSpan, std::pair(24.0, 24.0));
}

// Where regulation stops: the boost's input reaching C6 + C10 + C9, the buck's
// falling below it.
TEST(AnalysisTest, RegulationLimit) {
    const Result up = Analyse(After(Tab::Up, {{Cell::C5, "32"}}), Tab::Up, kShipped);
    ExpectClose(up.regulationLimit, 1 + 30.5, "boost");
    const Result down = Analyse(After(Tab::Down, {{Cell::C4, "6"}}), Tab::Down, kShipped);
    ExpectClose(down.regulationLimit, 1 + 5.5, "buck");
}

// Part of the range regulates: the figures cover that span, with the
// inductance it needs, and the error stays. A boost from 10 to 30 V into 24 V
// (drops 1 and 0,5 V, so s = 24,5 V, 0,3 A ripple at 70 kHz, 0,6 A out)
// regulates from 10 V up to 1 + 24,5 = 25,5 V; the needed inductance
// x(1 − x/s)/(ΔI f) is largest at x = s/2 = 12,25 V (13,25 V): 12,25 · 0,5 /
// (0,3 · 70 000) = 291,667 µH; at 25,5 V the duty is 0 and the current 0,6 A.
// A buck from 3 to 30 V into 5 V (s = 5,5 V, 0,6 A at 100 kHz) regulates from
// 6,5 V; at 30 V (x = 29) it needs (29 − 5,5)·(5,5/29)/(0,6 · 1E5) = 74,29 µH.
TEST(AnalysisTest, TheSpanThatRegulatesIsAnalysed) {
    const Result up = Analyse(
        After(Tab::Up, {{Cell::C4, "10"}, {Cell::C5, "30"}, {Cell::C6, "24"}}), Tab::Up, kShipped);
    ASSERT_TRUE(up.regulatingSpan);
    EXPECT_NEAR(up.regulatingSpan->first, 10, 1E-6);
    EXPECT_NEAR(up.regulatingSpan->second, 25.5, 1E-6);
    ExpectClose(up.worstInput, 13.25, "worst input");
    ExpectClose(up.inductanceNeeded, 12.25 * 0.5 / (0.3 * 70000) * 1E6, "needed");
    ASSERT_TRUE(up.model);
    EXPECT_NEAR(up.model->inductance * 1E6, 12.25 * 0.5 / (0.3 * 70000) * 1E6, 1E-3);
    // The entered ripple holds with it: no ripple warning, the error stays.
    ExpectClose(up.rippleMax, 0.3, "ripple");
    const std::vector<CheckId> ids = Ids(up);
    EXPECT_EQ(ids.front(), CheckId::NoRegulation);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), CheckId::RippleAboveEntered), 0);
    ASSERT_FALSE(up.operatingPoints.empty());
    EXPECT_NEAR(up.operatingPoints.back().input, 25.5, 1E-6);
    EXPECT_NEAR(up.operatingPoints.back().duty, 0, 1E-6);
    EXPECT_NEAR(up.operatingPoints.back().current, 0.6, 1E-6);
    ASSERT_TRUE(up.enteredRange);
    EXPECT_NEAR(up.enteredRange->second, 30, 1E-6);

    const Result down =
        Analyse(After(Tab::Down, {{Cell::C4, "3"}, {Cell::C5, "30"}}), Tab::Down, kShipped);
    ASSERT_TRUE(down.regulatingSpan);
    EXPECT_NEAR(down.regulatingSpan->first, 6.5, 1E-6);
    EXPECT_NEAR(down.regulatingSpan->second, 30, 1E-6);
    ExpectClose(down.inductanceNeeded, 23.5 * (5.5 / 29) / (0.6 * 1E5) * 1E6, "needed");

    // Where no span starts at the limit the converter is designed from (a
    // boost whose whole range lies above its output), nothing is analysed.
    const Result above = Analyse(
        After(Tab::Up, {{Cell::C4, "26"}, {Cell::C5, "30"}, {Cell::C6, "24"}}), Tab::Up, kShipped);
    EXPECT_FALSE(above.regulatingSpan);
    EXPECT_FALSE(above.inductanceNeeded);
    EXPECT_TRUE(above.operatingPoints.empty());
}

// With a material the core figures follow the span too: the turns for the
// inductance it needs; the worksheet's copper loss, from the whole range, is
// left out (so the rise is not judged) rather than used.
TEST(AnalysisTest, CoreFiguresOverTheSpanThatRegulates) {
    auto sheet = After(Tab::Up, {{Cell::C4, "10"}, {Cell::C5, "30"}, {Cell::C6, "24"}});
    sheet.Core(worksheet::CoreField::Material) = "iron-powder-26";
    sheet.Core(worksheet::CoreField::Area) = "23,1";
    sheet.Core(worksheet::CoreField::Surface) = "16";
    const Result r = Analyse(sheet, Tab::Up, kShipped);
    ASSERT_TRUE(r.core);
    ExpectClose(r.core->recommended, 12.25 * 0.5 / (0.3 * 70000) * 1E6, "recommended");
    EXPECT_TRUE(r.core->turnsAtLoad);
    EXPECT_FALSE(r.core->copperLoss);
    EXPECT_FALSE(r.core->temperatureRise);
}

// The buck's figures all lie at the high limit: with the defaults (24 V into
// 5 V, 0,6 A ripple) peak 6 + 0,6/2 = 6,3 A and critical current 0,6/2 = 0,3 A.
TEST(AnalysisTest, BuckFiguresAtTheHighLimit) {
    const Result r = Analyse(After(Tab::Down, {}), Tab::Down, kShipped);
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
    const Result r = Analyse(book[c.tab], c.tab, kShipped);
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
        // Buck at 0,2 A: the current stops each period; the entered 0,6 A is
        // more than twice the mean, so 2·I·s·(x − s)/(f·x·ΔI²) =
        // 2 · 0,2 · 5,5 · 17,5/(1E5 · 23 · 0,36) = 46,4976 µH is needed.
        Case{"BuckDiscontinuous",
             Tab::Down,
             {{C::C7, "0,2"}},
             {I::Discontinuous},
             24.0,
             2 * 0.2 * 5.5 * 17.5 / (1E5 * 23 * 0.36) * 1E6,
             {}},
        // A boost input above C6 + C10 + C9 cannot be converted: the figures
        // cover 12 to 31,5 V, where it regulates (x = s/2 = 15,25 V is the
        // worst point there); a buck below C6 + C10 + C9 likewise from 6,5 V
        // (x = 23 V at 24 V: (23 − 5,5)·(5,5/23)/(0,6 · 1E5)).
        Case{"BoostInputAboveOutput",
             Tab::Up,
             {{C::C5, "32"}},
             {I::NoRegulation, I::FluxSwingTwoPoints},
             15.25 + 1,
             15.25 * (1 - 15.25 / 30.5) / (0.3 * 70E3) * 1E6,
             {}},
        Case{"BuckInputBelowOutput",
             Tab::Down,
             {{C::C4, "6"}},
             {I::NoRegulation},
             24,
             (23 - 5.5) * (5.5 / 23) / (0.6 * 1E5) * 1E6,
             {}},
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

// Worksheet figures outside their physical meaning, with why. The default
// buck at 0,2 A from 10 to 40 V: L_max is sized for the entered 0,6 A ripple
// at 40 V, so the valley there is 0,2 − 0,6/2 = −0,1 A (and H_min, B_min with
// it), while at 10 V the ripple is smaller and the valley stays above zero.
// A boost from 10 to 30 V into 24 V passes its output: every figure assumes a
// regulation it does not have. A negative R_DC gives a negative copper loss.
struct InvalidCase {
    const char* name;
    Tab tab;
    Edits edits;
    std::vector<std::pair<Cell, InvalidReason>> expected;
};
void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }
class InvalidFiguresTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidFiguresTest, NamesEachFigureAndWhy) {
    const InvalidCase& c = GetParam();
    const Result r = Analyse(After(c.tab, c.edits), c.tab, kShipped);
    std::vector<std::pair<Cell, InvalidReason>> found;
    for (const InvalidFigure& f : r.invalid) found.emplace_back(f.cell, f.reason);
    EXPECT_EQ(found, c.expected);
}

std::vector<std::pair<Cell, InvalidReason>> EveryComputed(InvalidReason reason) {
    std::vector<std::pair<Cell, InvalidReason>> all;
    for (Cell cell : worksheet::kComputedCells) all.emplace_back(cell, reason);
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Regimes, InvalidFiguresTest,
    ::testing::Values(InvalidCase{"DefaultBoost", Tab::Up, {}, {}},
                      InvalidCase{"DefaultBuck", Tab::Down, {}, {}},
                      InvalidCase{"PassThroughBoost",
                                  Tab::Up,
                                  {{Cell::C4, "10"}, {Cell::C5, "30"}, {Cell::C6, "24"}},
                                  EveryComputed(InvalidReason::NoRegulation)},
                      InvalidCase{"LightLoadBuck",
                                  Tab::Down,
                                  {{Cell::C4, "10"}, {Cell::C5, "40"}, {Cell::C7, "0,2"}},
                                  {{Cell::C22, InvalidReason::CurrentStops},
                                   {Cell::H22, InvalidReason::CurrentStops},
                                   {Cell::H24, InvalidReason::CurrentStops}}},
                      InvalidCase{"NegativeResistance",
                                  Tab::Up,
                                  {{Cell::H17, "-0,29"}},
                                  {{Cell::L22, InvalidReason::Impossible}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalysisTest, UnreadableRecommendedInductanceMakesItUnavailable) {
    worksheet::Sheet sheet = After(Tab::Down, {});
    sheet[Cell::C16] = "";
    EXPECT_EQ(Analyse(sheet, Tab::Down, kShipped).unavailable, Cell::C16);
    sheet[Cell::C16] = "-3";
    EXPECT_EQ(Analyse(sheet, Tab::Down, kShipped).unavailable, Cell::C16);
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
