#include "analysis/core_model.h"
#include "analysis/analysis.h"
#include "magnetics/materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace analysis {
namespace {

using worksheet::Cell;
using worksheet::CoreField;
using worksheet::Tab;

// The expected figures below come from a separate model in 30-digit
// arithmetic (mpmath): the inputs read as floats as the worksheet reads them,
// maxima over the input range by a 20 001-point search refined by ternary
// search, integrals by tanh-sinh quadrature, roots by bisection.

// The shipped materials only, whatever the user's file on this machine holds:
// handed to the analysis as the program hands it its own.
const magnetics::MaterialSource& Shipped() {
    static const magnetics::MaterialSource materials;
    return materials;
}

const magnetics::Material& Named(std::string_view id) {
    const magnetics::Material* m = Shipped().Library().Find(id);
    if (!m) throw std::runtime_error("no material " + std::string(id));
    return *m;
}

using CellEdits = std::vector<std::pair<Cell, const char*>>;
using CoreEdits = std::vector<std::pair<CoreField, const char*>>;

// A tab after the cell edits (each recalculated as the window does), with the
// core texts, analysed with the shipped materials only (whatever the user's
// file on this machine holds).
Result Analysed(Tab tab, const CellEdits& cells, const CoreEdits& core) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (const auto& [cell, text] : cells) {
        book[tab][cell] = text;
        worksheet::Recalculate(book);
    }
    for (const auto& [field, text] : core) book[tab].Core(field) = text;
    return Analyse(book[tab], tab, Shipped());
}

std::vector<CheckId> Ids(const Result& r) {
    std::vector<CheckId> ids;
    for (const Check& c : r.checks) ids.push_back(c.id);
    return ids;
}

bool Has(const Result& r, CheckId id) {
    const auto ids = Ids(r);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ExpectClose(const std::optional<double>& value, double expected, const char* what,
                 double relative = 1E-9) {
    ASSERT_TRUE(value.has_value()) << what;
    EXPECT_NEAR(*value, expected, std::abs(expected) * relative) << what;
}

TEST(MaterialTableTest, EveryShippedRowIsCompleteAndStartsAtTheInitialPermeability) {
    const auto parsed = magnetics::ParseMaterials(magnetics::ShippedMaterialsJson());
    ASSERT_TRUE(std::holds_alternative<std::vector<magnetics::Material>>(parsed))
        << std::get<magnetics::MaterialError>(parsed).detail;
    const auto& materials = std::get<std::vector<magnetics::Material>>(parsed);
    EXPECT_EQ(materials.size(), 16u);
    for (const magnetics::Material& m : materials) {
        SCOPED_TRACE(m.id);
        EXPECT_FALSE(m.name.empty());
        EXPECT_FALSE(m.maker.empty());
        EXPECT_NE(m.source.find("(BSD-4-Clause)"), std::string::npos);
        EXPECT_FALSE(m.note.empty());
        EXPECT_GT(m.initialPermeability, 0);
        EXPECT_GT(m.saturation, 0);
        // Powders roll off, gapped ferrites have no fit.
        EXPECT_EQ(m.rollOff.has_value(), m.Powder());
        if (m.rollOff) {
            EXPECT_DOUBLE_EQ(magnetics::PermeabilityShare(*m.rollOff, 0), 1.0);
        }
        const auto loss = magnetics::LossDensity(m.coreLoss, 100E3, 0.05);
        ASSERT_TRUE(loss.has_value());
        EXPECT_GT(*loss, 0);
    }
}

struct ShareCase {
    const char* name;
    const char* id;
    double field;
    double share;
};

class RollOffTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(RollOffTest, ShareAtAField) {
    const ShareCase& c = GetParam();
    EXPECT_NEAR(magnetics::PermeabilityShare(*Named(c.id).rollOff, c.field), c.share,
                c.share * 1E-12);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, RollOffTest,
    ::testing::Values(ShareCase{"Mix26At5000", "iron-powder-26", 5000, 0.4543999767351020442},
                      ShareCase{"Mix26AtDefaultDownLoad", "iron-powder-26", 10272.373540856031,
                                0.194477442870411978},
                      ShareCase{"Mpp60At20000", "mpp-60", 20000, 0.1088045088904573938},
                      ShareCase{"Sendust125At1000", "sendust-125", 1000, 0.8780653405602465280}),
    [](const auto& info) { return std::string(info.param.name); });

// ∫₀^H dh / (100 (a + b h^c)) in closed form: ln(1 + bH/a) / (100 b) for
// c = 1, atan(H √(b/a)) / (100 √(ab)) for c = 2.
TEST(RollOffTest, IntegralAgainstClosedForms) {
    EXPECT_NEAR(SharedField({0.01, 1E-4, 1.0}, 5000), 393.18256327243257164, 393.2 * 1E-11);
    EXPECT_NEAR(SharedField({0.01, 1E-9, 2.0}, 5000), 3183.9509165069856405, 3184 * 1E-11);
    // u = (b/a)·H^c = 1, between the two series: atan(1) / (100 · 2E-6).
    EXPECT_NEAR(SharedField({0.01, 4E-10, 2.0}, 5000), 3926.9908169872415481, 3927 * 1E-11);
    // c near 1 with u ≫ 2 (quadrature beyond u = 1/2), and c = 1,3 (the tail series).
    EXPECT_NEAR(SharedField({0.01, 1E-6, 1.1}, 200000), 14412.637326178428617, 14413 * 1E-11);
    EXPECT_NEAR(SharedField({0.01, 1E-6, 1.3}, 200000), 3494.4823323468028907, 3494 * 1E-11);
    // u small: the series alone.
    EXPECT_NEAR(SharedField({0.01, 1E-9, 2.0}, 500), 495.89473852859256857, 496 * 1E-11);
    EXPECT_EQ(SharedField({0.01, 1E-9, 2.0}, 0), 0);
}

struct LossCase {
    const char* name;
    const char* id;
    double frequency;
    double flux;
    std::optional<double> density;
};

class LossTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(LossTest, DensityOfEachForm) {
    const LossCase& c = GetParam();
    const auto density = magnetics::LossDensity(Named(c.id).coreLoss, c.frequency, c.flux);
    ASSERT_EQ(density.has_value(), c.density.has_value());
    if (c.density) {
        EXPECT_NEAR(*density, *c.density, *c.density * 1E-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LossTest,
    ::testing::Values(
        LossCase{"SteinmetzMpp60", "mpp-60", 100E3, 0.05, 104753.9129706108013557},
        LossCase{"IronPowderMix52", "iron-powder-52", 80E3, 0.067, 1153612.872162398854174},
        // A ranged fit: fMin < f ≤ fMax, the lowest range also at its fMin, at 100 °C.
        LossCase{"RangedInsideTheFirstRange", "ferrite-n87", 80E3, 0.1,
                 48208.7450426025020920998238071},
        // At the edge between two ranges: ln k, alpha and beta halfway (in ln f)
        // between the two ranges' values at 90 and 110 kHz.
        LossCase{"RangedAtAnEdgeBlended", "ferrite-n87", 100E3, 0.1,
                 68506.6675436773429222913973385},
        LossCase{"RangedInTheSecondRange", "ferrite-n87", 200E3, 0.1, 254902.6707005788477610},
        LossCase{"RangedAtTheLowestFrequency", "ferrite-n87", 1, 0.1, 0.07138313984722192744},
        LossCase{"RangedBelowEveryRange", "ferrite-n87", 0.5, 0.1, std::nullopt},
        LossCase{"RangedAboveEveryRange", "ferrite-3c95", 500E3, 0.1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Across every edge between two ranges of both ferrites the loss density is
// continuous, and at the band's ends each range's own fit holds.
TEST(LossTest, ContinuousAcrossEveryRangeEdge) {
    for (const char* id : {"ferrite-n87", "ferrite-3c95"}) {
        const magnetics::CoreLoss& loss = Named(id).coreLoss;
        for (std::size_t i = 0; i + 1 < loss.ranges.size(); ++i) {
            const double edge = loss.ranges[i].fMax;
            SCOPED_TRACE(std::string(id) + " at " + std::to_string(edge));
            const auto below = magnetics::LossDensity(loss, edge * (1 - 1E-6), 0.1);
            const auto above = magnetics::LossDensity(loss, edge * (1 + 1E-6), 0.1);
            ASSERT_TRUE(below && above);
            EXPECT_LT(std::fabs(*above / *below - 1), 1E-3);
            // Outside the band: the range's own fit.
            for (const auto& [f, range] :
                 {std::pair{edge * (1 - magnetics::kLossEdgeBand) * 0.999, loss.ranges[i]},
                  std::pair{edge * (1 + magnetics::kLossEdgeBand) * 1.001, loss.ranges[i + 1]}}) {
                const double own = range.k * std::pow(f, range.alpha) * std::pow(0.1, range.beta) *
                                   (range.ct0 - range.ct1 * 100 + range.ct2 * 100 * 100);
                EXPECT_NEAR(*magnetics::LossDensity(loss, f, 0.1), own, own * 1E-12) << f;
            }
        }
    }
}

// A range narrower than the band around its edges (a user's fit): the bands
// stop at its middle, so the loss is continuous at both edges and the range's
// own fit holds at its middle.
TEST(LossTest, NarrowRangeKeepsItsOwnFitBetweenItsEdges) {
    const magnetics::LossRange n87 = Named("ferrite-n87").coreLoss.ranges[1];
    magnetics::CoreLoss loss;
    loss.form = magnetics::LossForm::SteinmetzRanges;
    for (const auto& [from, to] : {std::pair{1.0, 100E3}, {100E3, 105E3}, {105E3, 10E6}}) {
        magnetics::LossRange r = n87;
        r.fMin = from;
        r.fMax = to;
        r.k *= to / 100E3;  // a different fit in each range
        loss.ranges.push_back(r);
    }
    for (const double edge : {100E3, 105E3}) {
        const auto below = magnetics::LossDensity(loss, edge * (1 - 1E-6), 0.1);
        const auto above = magnetics::LossDensity(loss, edge * (1 + 1E-6), 0.1);
        ASSERT_TRUE(below && above);
        EXPECT_LT(std::fabs(*above / *below - 1), 1E-3) << edge;
    }
    const magnetics::LossRange& middle = loss.ranges[1];
    const double f = std::sqrt(100E3 * 105E3);
    const double own = middle.k * std::pow(f, middle.alpha) * std::pow(0.1, middle.beta) *
                       (middle.ct0 - middle.ct1 * 100 + middle.ct2 * 100 * 100);
    EXPECT_NEAR(*magnetics::LossDensity(loss, f, 0.1), own, own * 1E-9);
}

// The default Down tab (24 V to 5 V at 6 A, µ 75, 88 turns, 51,4 mm) on mix 26.
TEST(CoreModelTest, DefaultDownOnMix26WoundForTheRecommendedInductance) {
    const Result r = Analysed(Tab::Down, {}, {{CoreField::Material, "iron-powder-26"}});
    ASSERT_TRUE(r.core);
    const CoreResult& c = *r.core;
    EXPECT_FALSE(c.unavailable);
    ExpectClose(c.permeabilityAtLoad, 19.447745086826473206, "permeability at load");
    ExpectClose(c.inductanceNoLoad, 69.7463617574628, "wound for C16");
    ExpectClose(c.inductanceAtLoad, 13.564094641927189917, "inductance at load");
    EXPECT_FALSE(c.turnsNoLoad);  // needs A_e
    EXPECT_FALSE(c.coreLossMax);
    EXPECT_EQ(c.turnsAtLoadReason, TurnsReason::NoArea);
    // Wound for C16 it misses C16 under load (A_e would give the turns); without
    // A_e the core loss and the temperature rise are not judged, and said so.
    EXPECT_EQ(Ids(r), (std::vector{CheckId::RollOff, CheckId::Saturation, CheckId::Turns,
                                   CheckId::NotChecked}));
    EXPECT_EQ(c.notChecked, (std::vector{NotJudged::LossNoArea, NotJudged::RiseNoLoss}));
}

TEST(CoreModelTest, DefaultDownOnMix26AsWound) {
    const Result r = Analysed(Tab::Down, {},
                              {{CoreField::Material, "iron-powder-26"},
                               {CoreField::Area, "23,1"},
                               {CoreField::Surface, "16"}});
    ASSERT_TRUE(r.core);
    const CoreResult& c = *r.core;
    ExpectClose(c.inductanceNoLoad, 328.00866734459627128, "no load");
    ExpectClose(c.inductanceAtLoad, 63.790289487873711783, "at load");
    ExpectClose(c.rippleMaxAtLoad, 0.65602188707595741854, "ripple at load");
    ExpectClose(c.turnsNoLoad, 40.578948696453130111, "turns at no load");
    // 102,6 turns reach C16 at load, but leave 14,6 % of the permeability at
    // the peak current: no count is advised within the 30 % floor. The most
    // within it, from the separate model: 58,733 turns and 47,649 µH at load
    // with the nominal A_L; the advice takes A_L at its low end (iron powder:
    // 10 %), where the same turns give 0,9 times that.
    EXPECT_FALSE(c.turnsAtLoad);
    EXPECT_EQ(c.turnsAtLoadReason, TurnsReason::BeyondFloor);
    ExpectClose(c.turnsAtLoadBest, 58.7334361083349196844904677388, "best turns", 1E-8);
    ExpectClose(c.inductanceAtLoadBest, 0.9 * 47.6493265471563208979854697078, "best L at load",
                1E-8);
    // The whole counts beside 40,58 and 58,73, none of them meeting C8; the
    // ripple at A_L's low end, that of 0,9 L (a buck's continuous ripple goes
    // as 1/L).
    ASSERT_EQ(c.turnsChoices.size(), 4u);
    EXPECT_EQ(c.turnsChoices[0].turns, 40);
    ExpectClose(c.turnsChoices[0].inductanceAtLoad, 32.7807179816625921258801243215, "40 turns");
    ExpectClose(c.turnsChoices[1].inductanceAtLoad, 33.6857805856323069088687111183, "41 turns");
    ExpectClose(c.turnsChoices[1].rippleMaxAtLoad, 1.24229943196879631475557476691 / 0.9,
                "41 turns");
    EXPECT_EQ(c.turnsChoices[3].turns, 59);
    for (const TurnsChoice& choice : c.turnsChoices) EXPECT_FALSE(choice.meets || choice.chosen);
    ExpectClose(c.fluxPeakMax, 505.549543596912482246, "peak flux density");
    ExpectClose(c.saturation, 1852.9, "saturation");
    ASSERT_TRUE(c.temperatureRise);
    EXPECT_GT(*c.temperatureRise, kRiseRuleLimit);
    EXPECT_EQ(Ids(r), (std::vector{CheckId::RollOff, CheckId::Saturation, CheckId::TemperatureRise,
                                   CheckId::Turns}));
    // One answer per figure: the operating points follow the choke under load.
    ASSERT_TRUE(r.followsCore);
    for (const OperatingPoint& p : r.operatingPoints) {
        ExpectClose(p.fluxPeak, *c.fluxPeakMax, "B peak of a point");
        ExpectClose(p.fluxSwing, *c.fluxSwingMaxAtLoad, "ΔB of a point");
        EXPECT_NEAR(p.ripple, *c.rippleMaxAtLoad, 1E-12);
    }
    ExpectClose(r.peakCurrentMax, *c.peakCurrentMaxAtLoad, "the analysis's peak current");
}

// A boost over 8 to 20 V: the mean current and with it the roll-off change
// over the range, and the maxima have no closed form.
TEST(CoreModelTest, BoostOverARangeRollsOffMostAtTheLowLimit) {
    const Result r = Analysed(Tab::Up, {{Cell::C4, "8"}, {Cell::C5, "20"}, {Cell::C7, "0,5"}},
                              {{CoreField::Material, "iron-powder-26"}, {CoreField::Area, "23,1"}});
    ASSERT_TRUE(r.core);
    const CoreResult& c = *r.core;
    ExpectClose(c.rippleMaxAtLoad, 0.408438443681876695463, "ripple at load", 1E-10);
    ExpectClose(c.rippleInputAtLoad, 12.18784788028715, "where", 1E-5);
    ExpectClose(c.peakCurrentMaxAtLoad, 2.38121341903889653086, "peak at load", 1E-10);
    ExpectClose(c.fluxPeakMax, 303.767138817400635120, "peak flux density");
    ExpectClose(c.coreLossMax, 0.237460949730936757788, "core loss");
    ExpectClose(c.inductanceAtLoad, 190.111585832054605942, "inductance at load");
    // 151,287 turns (the separate model) keep C16 at load with the nominal
    // A_L; with A_L 10 % low no count within the 30 % floor reaches it.
    EXPECT_FALSE(c.turnsAtLoad);
    EXPECT_EQ(c.turnsAtLoadReason, TurnsReason::BeyondFloor);
    ASSERT_TRUE(c.turnsAtLoadBest && c.aimedInductance);
    EXPECT_GT(*c.turnsAtLoadBest, 151.287443154633321970);
    EXPECT_LT(*c.inductanceAtLoadBest, *c.aimedInductance);
    EXPECT_TRUE(Has(r, CheckId::RollOff));
    EXPECT_TRUE(Has(r, CheckId::Turns));
}

// A light-load boost wound for C16 (28,11 µH): the current stops each period
// over most of the range, and the figures under load follow that mode.
TEST(CoreModelTest, LightLoadBoostFollowsTheDiscontinuousCurrent) {
    const Result r = Analysed(Tab::Up,
                              {{Cell::C4, "5"},
                               {Cell::C5, "12"},
                               {Cell::C6, "15"},
                               {Cell::C7, "0,05"},
                               {Cell::C8, "0,5"},
                               {Cell::C9, "0,3"},
                               {Cell::C10, "0,4"},
                               {Cell::C11, "200"}},
                              {{CoreField::Material, "iron-powder-26"}});
    ASSERT_TRUE(r.core);
    ExpectClose(r.core->rippleMaxAtLoad, 0.438101854572610807605, "ripple: the discontinuous peak");
    ExpectClose(r.core->rippleInputAtLoad, 5, "at the low limit", 1E-9);
    ExpectClose(r.core->peakCurrentMaxAtLoad, 0.438101854572610807605, "peak");
    ExpectClose(r.core->fluxPeakMax, 69.5287724188892190367, "peak flux density");
    ExpectClose(r.core->permeabilityAtLoad, 99.160064725697757364, "permeability at load");
    EXPECT_FALSE(Has(r, CheckId::RollOff));  // 0,438 A stays within the 0,5 A entered
}

// A range narrower than the search's step in the last digits of the input
// voltage: the search ends, and gives the figures of that one voltage.
class NarrowRangeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NarrowRangeTest, SearchEndsWithTheFiguresOfThatVoltage) {
    const Result narrow =
        Analysed(Tab::Up, {{Cell::C5, GetParam()}},
                 {{CoreField::Material, "iron-powder-26"}, {CoreField::Area, "23,1"}});
    const Result single =
        Analysed(Tab::Up, {}, {{CoreField::Material, "iron-powder-26"}, {CoreField::Area, "23,1"}});
    ASSERT_TRUE(narrow.core && single.core);
    ExpectClose(narrow.core->rippleMaxAtLoad, *single.core->rippleMaxAtLoad, "ripple", 1E-3);
    ExpectClose(narrow.core->peakCurrentMaxAtLoad, *single.core->peakCurrentMaxAtLoad, "peak",
                1E-3);
}

INSTANTIATE_TEST_SUITE_P(Ranges, NarrowRangeTest,
                         ::testing::Values("12,001", "12,0001", "12,000001"));

TEST(CoreModelTest, GappedFerriteSaturatesByItsFluxDensity) {
    const Result r = Analysed(Tab::Down, {}, {{CoreField::Material, "ferrite-n87"}});
    ASSERT_TRUE(r.core);
    // No roll-off: B = µ0 µ H at the peak current 6,3 A.
    const double peakField = 88 * 6.3000000647523295 / (51.400001525878906E-3);
    ExpectClose(r.core->fluxPeakMax, kMu0 * 75 * peakField * 1000, "peak flux density", 1E-7);
    ExpectClose(r.core->permeabilityAtLoad, 100, "no roll-off");
    EXPECT_EQ(Ids(r), (std::vector{CheckId::Saturation, CheckId::NotChecked}));
    // Not a powder: H14 is the gap's, no material-permeability note.
    EXPECT_FALSE(Has(r, CheckId::MaterialPermeability));
}

// A gapped ferrite wound for C16 on the default Down tab: B = µ0·75·N·6,3 A/l_e,
// against N87's 389,8 mT. From 80 % of it a margin warning, from 100 % saturation.
struct MarginCase {
    const char* name;
    const char* turns;
    std::vector<CheckId> ids;
};
void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.name; }
class FluxMarginTest : public ::testing::TestWithParam<MarginCase> {};

TEST_P(FluxMarginTest, GappedFerriteWarnsNearSaturation) {
    const Result r = Analysed(Tab::Down, {{Cell::H15, GetParam().turns}},
                              {{CoreField::Material, "ferrite-n87"}});
    std::vector<CheckId> ids;
    for (CheckId id : Ids(r)) {
        if (id == CheckId::FluxMargin || id == CheckId::Saturation) ids.push_back(id);
    }
    EXPECT_EQ(ids, GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, FluxMarginTest,
    ::testing::Values(MarginCase{"FiftyNinePerCent", "20", {}},
                      MarginCase{"EightySixPerCent", "29", {CheckId::FluxMargin}},
                      MarginCase{"BeyondSaturation", "40", {CheckId::Saturation}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mix 2 wound with many turns keeps 41 % of its permeability at the peak, but
// its flux density passes the material's saturation level.
TEST(CoreModelTest, PowderBeyondItsSaturationLevelSaturates) {
    const Result r = Analysed(Tab::Down, {{Cell::H14, "10"}, {Cell::H15, "1500"}},
                              {{CoreField::Material, "iron-powder-2"}, {CoreField::Area, "23,1"}});
    ASSERT_TRUE(r.core && r.core->permeabilityAtPeak && r.core->fluxPeakMax);
    EXPECT_GT(*r.core->permeabilityAtPeak, kSaturationShare);
    EXPECT_GT(*r.core->fluxPeakMax, *r.core->saturation);
    EXPECT_TRUE(Has(r, CheckId::Saturation));
}

// H14 far from a powder's µi is a warning, naming the shipped material of
// the same kind nearest to H14.
TEST(CoreModelTest, PowderPermeabilityMismatchNamesTheNearestOfItsKind) {
    const Result r =
        Analysed(Tab::Down, {{Cell::H14, "23"}}, {{CoreField::Material, "sendust-60"}});
    ASSERT_TRUE(Has(r, CheckId::MaterialPermeability));
    EXPECT_EQ(SeverityOf(CheckId::MaterialPermeability), Severity::Warning);
    ASSERT_TRUE(r.core->nearestMaterial);
    EXPECT_EQ(r.core->nearestMaterial->id, "sendust-26");
    // Mix 26 has mix 52's own µi 75: the next nearest is named instead.
    const Result tie =
        Analysed(Tab::Down, {{Cell::H14, "80"}}, {{CoreField::Material, "iron-powder-52"}});
    ASSERT_TRUE(tie.core && tie.core->nearestMaterial);
    EXPECT_EQ(tie.core->nearestMaterial->id, "iron-powder-18");
}

// Whatever count is advised (at load, or the most within the limits), the
// choke wound with it fires none of the program's own saturation checks.
struct AdviceCase {
    const char* name;
    CellEdits cells;
    CoreEdits core;
};
void PrintTo(const AdviceCase& c, std::ostream* os) { *os << c.name; }
class AdviceTest : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(AdviceTest, AdvisedTurnsPassTheSaturationChecks) {
    const AdviceCase& c = GetParam();
    const Result r = Analysed(Tab::Down, c.cells, c.core);
    ASSERT_TRUE(r.core);
    const std::optional<double> advised =
        r.core->turnsAtLoad ? r.core->turnsAtLoad : r.core->turnsAtLoadBest;
    ASSERT_TRUE(advised);
    char turns[32];
    std::snprintf(turns, sizeof turns, "%.6f", *advised * (1 - 1E-6));
    for (char& ch : turns) {
        if (ch == '.') ch = ',';
    }
    CellEdits wound = c.cells;
    wound.emplace_back(Cell::H15, turns);
    const Result check = Analysed(Tab::Down, wound, c.core);
    EXPECT_FALSE(Has(check, CheckId::Saturation)) << turns;
    EXPECT_FALSE(Has(check, CheckId::FluxMargin)) << turns;
}

INSTANTIATE_TEST_SUITE_P(
    Cores, AdviceTest,
    ::testing::Values(
        AdviceCase{"Mix26BeyondTheFloor",
                   {},
                   {{CoreField::Material, "iron-powder-26"}, {CoreField::Area, "23,1"}}},
        // Mix 2's flux density passes its saturation level before the floor.
        AdviceCase{"Mix2ByItsSaturationLevel",
                   {{Cell::C7, "100"}, {Cell::C8, "20"}, {Cell::H14, "10"}, {Cell::H15, "112"}},
                   {{CoreField::Material, "iron-powder-2"}, {CoreField::Area, "2"}}},
        AdviceCase{"GappedFerriteByItsMargin",
                   {{Cell::H14, "100"}, {Cell::H15, "23"}},
                   {{CoreField::Material, "ferrite-n87"}, {CoreField::Area, "23,1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the core checks could not judge is said, never left as "no warnings".
struct NotJudgedCase {
    const char* name;
    CellEdits cells;
    CoreEdits core;
    std::vector<NotJudged> notJudged;
};
void PrintTo(const NotJudgedCase& c, std::ostream* os) { *os << c.name; }
class NotCheckedTest : public ::testing::TestWithParam<NotJudgedCase> {};

TEST_P(NotCheckedTest, SaysWhatWasNotJudged) {
    const NotJudgedCase& c = GetParam();
    const Result r = Analysed(Tab::Down, c.cells, c.core);
    ASSERT_TRUE(r.core);
    EXPECT_EQ(r.core->notChecked, c.notJudged);
    EXPECT_EQ(Has(r, CheckId::NotChecked), !c.notJudged.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NotCheckedTest,
    ::testing::Values(
        NotJudgedCase{"Everything",
                      {},
                      {{CoreField::Material, "iron-powder-26"},
                       {CoreField::Area, "23,1"},
                       {CoreField::Surface, "16"}},
                      {}},
        NotJudgedCase{"NoSurface",
                      {},
                      {{CoreField::Material, "iron-powder-26"}, {CoreField::Area, "23,1"}},
                      {NotJudged::RiseNoSurface}},
        NotJudgedCase{"NoArea",
                      {},
                      {{CoreField::Material, "iron-powder-26"}, {CoreField::Surface, "16"}},
                      {NotJudged::LossNoArea, NotJudged::RiseNoLoss}},
        NotJudgedCase{"FrequencyWithoutALossRange",
                      {{Cell::C11, "600"}},
                      {{CoreField::Material, "ferrite-3c95"},
                       {CoreField::Area, "23,1"},
                       {CoreField::Surface, "16"}},
                      {NotJudged::LossNoRange, NotJudged::RiseNoLoss}},
        // The core is judged over the span that regulates; the worksheet's
        // copper loss, from the whole range, is not used.
        NotJudgedCase{"NoRegulation",
                      {{Cell::C4, "5"}},
                      {{CoreField::Material, "iron-powder-26"},
                       {CoreField::Area, "23,1"},
                       {CoreField::Surface, "16"}},
                      {NotJudged::RiseNoCopperLoss}},
        NotJudgedCase{"UnusableTurns",
                      {{Cell::H15, "0"}},
                      {{CoreField::Material, "iron-powder-26"}},
                      {NotJudged::Everything}},
        NotJudgedCase{"UnknownMaterial",
                      {},
                      {{CoreField::Material, "unobtainium"}},
                      {NotJudged::Everything}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoreModelTest, PowderWithAnotherPermeabilityIsNoted) {
    EXPECT_TRUE(
        Has(Analysed(Tab::Down, {{Cell::H14, "60"}}, {{CoreField::Material, "iron-powder-26"}}),
            CheckId::MaterialPermeability));
    // Within 5 %.
    EXPECT_FALSE(
        Has(Analysed(Tab::Down, {{Cell::H14, "72"}}, {{CoreField::Material, "iron-powder-26"}}),
            CheckId::MaterialPermeability));
}

// The sendust case of a boost from 1,3 V: no count reaches C16 within the
// floor; the most turns within it, from a separate scan of the same model
// (0,01-turn grid): 15,20.
TEST(CoreModelTest, SendustBoostAdvisesNoTurnsButTheBestWithinTheFloor) {
    const Result r = Analysed(Tab::Up,
                              {{Cell::C7, "4,033"},
                               {Cell::C9, "1,0"},
                               {Cell::C8, "2,925"},
                               {Cell::C4, "1,3"},
                               {Cell::C6, "7"},
                               {Cell::C10, "0,0"},
                               {Cell::H16, "128"},
                               {Cell::C11, "25"},
                               {Cell::H14, "23"},
                               {Cell::H15, "47"},
                               {Cell::C5, "3"}},
                              {{CoreField::Material, "sendust-60"},
                               {CoreField::Area, "52,75"},
                               {CoreField::Surface, "180,3"}});
    ASSERT_TRUE(r.core);
    EXPECT_FALSE(r.core->turnsAtLoad);
    EXPECT_EQ(r.core->turnsAtLoadReason, TurnsReason::BeyondFloor);
    ASSERT_TRUE(r.core->turnsAtLoadBest);
    EXPECT_NEAR(*r.core->turnsAtLoadBest, 15.20, 0.01);
    EXPECT_TRUE(Has(r, CheckId::Turns));
}

// MPP 60 (c > 2): N²·p(N·I/l_e) peaks, and beyond that no turn count gives C16.
TEST(CoreModelTest, NoTurnCountReachesTheInductanceUnderAHeavyLoad) {
    const Result r = Analysed(Tab::Down, {{Cell::H14, "60"}},
                              {{CoreField::Material, "mpp-60"}, {CoreField::Area, "5"}});
    ASSERT_TRUE(r.core);
    EXPECT_EQ(r.core->turnsAtLoadReason, TurnsReason::BeyondFloor);
    EXPECT_FALSE(r.core->turnsAtLoad);
    EXPECT_TRUE(Has(r, CheckId::Turns));
}

struct UnavailableCase {
    const char* name;
    CellEdits cells;
    CoreEdits core;
    const char* what;
    bool coreLoss;  // whether the core loss is still computed
};

void PrintTo(const UnavailableCase& c, std::ostream* os) { *os << c.name; }

class UnavailableTest : public ::testing::TestWithParam<UnavailableCase> {};

TEST_P(UnavailableTest, NamesTheFirstUnusableInput) {
    const UnavailableCase& c = GetParam();
    CoreEdits core{{CoreField::Material, "iron-powder-26"},
                   {CoreField::Area, "23,1"},
                   {CoreField::Surface, "16"}};
    core.insert(core.end(), c.core.begin(), c.core.end());
    const Result r = Analysed(Tab::Down, c.cells, core);
    ASSERT_TRUE(r.core);
    ASSERT_TRUE(r.core->unavailable);
    EXPECT_EQ(*r.core->unavailable, c.what);
    EXPECT_EQ(r.core->coreLossMax.has_value(), c.coreLoss);
    // A typed figure beyond any core is said to be so; no figure it feeds is left.
    const bool beyond = std::string(c.name).find("AnyCore") != std::string::npos;
    EXPECT_EQ(r.core->outOfRange, beyond);
    if (beyond && c.what == std::string("area")) {
        EXPECT_FALSE(r.core->inductanceNoLoad || r.core->turnsNoLoad || r.core->fluxPeakMax);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, UnavailableTest,
    ::testing::Values(
        UnavailableCase{
            "UnknownMaterial", {}, {{CoreField::Material, "unobtainium"}}, "material", false},
        UnavailableCase{"AreaZero", {}, {{CoreField::Area, "0"}}, "area", false},
        UnavailableCase{"AreaNotANumber", {}, {{CoreField::Area, "2,3,1"}}, "area", false},
        UnavailableCase{"SurfaceZero", {}, {{CoreField::Surface, "0"}}, "surface", true},
        UnavailableCase{
            "RiseLimitNotANumber", {}, {{CoreField::RiseLimit, ","}}, "riseLimit", true},
        UnavailableCase{"NoTurns", {{Cell::H15, "0"}}, {}, "H15", false},
        UnavailableCase{"NoRipple", {{Cell::C8, "0"}}, {}, "C8", false},
        // Beyond any core: the figures would overflow or vanish.
        UnavailableCase{"AreaBeyondAnyCore",
                        {},
                        {{CoreField::Area, "10000000000000000000000000000000000000000"}},
                        "area",
                        false},
        UnavailableCase{"AreaBelowAnyCore",
                        {},
                        {{CoreField::Area, "0,0000000000000000000000000000000000000001"}},
                        "area",
                        false},
        UnavailableCase{"SurfaceBeyondAnyCore",
                        {},
                        {{CoreField::Surface, "1000000000000000000000000000000000000000000000"}},
                        "surface",
                        true},
        UnavailableCase{"FrequencyBeyondTheFit",
                        {{Cell::C11, "600"}},
                        {{CoreField::Material, "ferrite-3c95"}},
                        "C11",
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoreModelTest, NoMaterialNoCore) {
    const Result r = Analysed(Tab::Down, {}, {{CoreField::Area, "23,1"}});
    EXPECT_FALSE(r.core);
    EXPECT_TRUE(r.checks.empty());
}

// The writer and the reader follow one description of the file: what is
// written reads back as the same materials.
TEST(MaterialLibraryTest, WrittenTableReadsBackTheSame) {
    const magnetics::MaterialLibrary shipped = magnetics::MergedLibrary(std::nullopt);
    const auto reread = magnetics::ParseMaterials(magnetics::MaterialsJson(shipped));
    ASSERT_TRUE(std::holds_alternative<std::vector<magnetics::Material>>(reread));
    EXPECT_EQ(std::get<std::vector<magnetics::Material>>(reread), shipped.materials);
}

// A user's row may leave out the keys that have a default: a key added to the
// schema later does not break the files written before it.
TEST(MaterialLibraryTest, OptionalKeysTakeTheirDefaults) {
    const auto read = magnetics::ParseMaterials(R"({"materials": [
      {"id": "bare", "name": "Bare", "family": "ferrite", "initialPermeability": 2000,
       "saturation100C": 0.4, "coreLoss": {"form": "steinmetz", "k": 1, "alpha": 1, "beta": 2}}]})");
    ASSERT_TRUE(std::holds_alternative<std::vector<magnetics::Material>>(read));
    const magnetics::Material& m = std::get<std::vector<magnetics::Material>>(read).front();
    EXPECT_EQ(m.maker, "");
    EXPECT_FALSE(m.rollOff);
    EXPECT_FALSE(m.ages);
    EXPECT_EQ(m.source, "");
    EXPECT_EQ(m.note, "");
}

TEST(MaterialLibraryTest, UserRowsAddAndReplaceByIdAndABadFileChangesNothing) {
    const std::string user = R"({"materials": [
      {"id": "iron-powder-26", "name": "Mix 26, measured", "maker": "Lab", "family": "iron-powder",
       "initialPermeability": 70, "saturation100C": 1.5, "rollOff": {"a": 0.01, "b": 1e-9, "c": 1.8},
       "coreLoss": {"form": "steinmetz", "k": 1, "alpha": 1.5, "beta": 2}, "ages": true,
       "source": "our bench", "note": "measured 2026"},
      {"id": "lab-ferrite", "name": "Lab ferrite", "maker": "Lab", "family": "ferrite",
       "initialPermeability": 2000, "saturation100C": 0.35, "rollOff": null,
       "coreLoss": {"form": "steinmetz", "k": 2, "alpha": 1.3, "beta": 2.5}, "ages": false,
       "source": "our bench", "note": "gapped"}]})";
    const magnetics::MaterialLibrary merged = magnetics::MergedLibrary(user);
    EXPECT_FALSE(merged.userFileProblem);
    ASSERT_EQ(merged.materials.size(), 17u);
    const magnetics::Material* replaced = merged.Find("iron-powder-26");
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(replaced->user);
    EXPECT_EQ(replaced->name, "Mix 26, measured");
    EXPECT_EQ(merged.materials[3].id, "iron-powder-26");  // in its shipped place
    EXPECT_TRUE(merged.materials.back().user);
    EXPECT_EQ(merged.materials.back().id, "lab-ferrite");
    EXPECT_FALSE(merged.Find("mpp-60")->user);

    struct Bad {
        std::string bytes;
        magnetics::MaterialProblem problem;
        const char* detail;
    };
    const std::string row =
        R"({"id": "x", "name": "X", "maker": "M", "family": "iron-powder", "initialPermeability": 60,
            "saturation100C": 1, "rollOff": {"a": 0.01, "b": 1e-9, "c": 2},
            "coreLoss": {"form": "steinmetz", "k": 1, "alpha": 1, "beta": 2}, "ages": false,
            "source": "s", "note": "n"})";
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string changed = row;
        changed.replace(changed.find(from), from.size(), to);
        return R"({"materials": [)" + changed + "]}";
    };
    for (const Bad& bad : {
             Bad{"not json", magnetics::MaterialProblem::NotJson, ""},
             Bad{R"({"materials": {}})", magnetics::MaterialProblem::NotJson, ""},
             Bad{with(R"("name": "X")", R"("names": "X")"), magnetics::MaterialProblem::MissingKey,
                 "materials[0].name"},
             // A powder is judged by its roll-off: it may not be left out or null.
             Bad{with(R"("rollOff": {"a": 0.01, "b": 1e-9, "c": 2},)", ""),
                 magnetics::MaterialProblem::MissingKey, "materials[0].rollOff"},
             Bad{with(R"("rollOff": {"a": 0.01, "b": 1e-9, "c": 2})", R"("rollOff": null)"),
                 magnetics::MaterialProblem::OutOfRange, "materials[0].rollOff"},
             Bad{with(R"("initialPermeability": 60)", R"("initialPermeability": "60")"),
                 magnetics::MaterialProblem::WrongType, "materials[0].initialPermeability"},
             Bad{with(R"("initialPermeability": 60)", R"("initialPermeability": -60)"),
                 magnetics::MaterialProblem::OutOfRange, "materials[0].initialPermeability"},
             // 1/a must be 100 %: H14 is the initial permeability.
             Bad{with(R"("a": 0.01)", R"("a": 0.02)"), magnetics::MaterialProblem::OutOfRange,
                 "materials[0].rollOff.a"},
             Bad{with(R"("form": "steinmetz")", R"("form": "magic")"),
                 magnetics::MaterialProblem::UnknownForm, "materials[0].coreLoss.form"},
             Bad{R"({"materials": [)" + row + "," + row + "]}",
                 magnetics::MaterialProblem::DuplicateId, "x"},
             Bad{std::string(magnetics::kMaxMaterialsFileSize + 1, ' '),
                 magnetics::MaterialProblem::TooLarge, ""},
             // A name beyond what the window's lists show is refused, not cut.
             Bad{with(R"("name": "X")", "\"name\": \"" + std::string(201, 'X') + "\""),
                 magnetics::MaterialProblem::TooLong, "materials[0].name"},
             Bad{with(R"("note": "n")", "\"note\": \"" + std::string(201, 'n') + "\""),
                 magnetics::MaterialProblem::TooLong, "materials[0].note"},
             // A number no double holds is not a syntax error.
             Bad{with(R"("saturation100C": 1)", R"("saturation100C": 1e400)"),
                 magnetics::MaterialProblem::NumberTooLarge, "1e400"},
             Bad{with(R"("coreLoss": {"form": "steinmetz", "k": 1, "alpha": 1, "beta": 2})",
                      R"("coreLoss": {"form": "steinmetz-ranges", "ranges": []})"),
                 magnetics::MaterialProblem::OutOfRange, "materials[0].coreLoss.ranges"},
             Bad{with(R"("note": "n")", R"("note": "n", "note": "m")"),
                 magnetics::MaterialProblem::DuplicateKey, "materials.note"},
             // Texts a line, a list or a command would show garbled or reversed.
             Bad{with(R"("name": "X")", R"("name": "X\u0000Y")"),
                 magnetics::MaterialProblem::BadCharacter, "materials[0].name"},
             Bad{with(R"("name": "X")", R"("name": "X\u202eY")"),
                 magnetics::MaterialProblem::BadCharacter, "materials[0].name"},
             Bad{with(R"("name": "X")", R"("name": "X\u2068Y")"),
                 magnetics::MaterialProblem::BadCharacter, "materials[0].name"},
             // Figures beyond any material's, whose fields and losses would overflow.
             Bad{with(R"("initialPermeability": 60)", R"("initialPermeability": 1e300)"),
                 magnetics::MaterialProblem::OutOfRange, "materials[0].initialPermeability"},
             Bad{with(R"("saturation100C": 1)", R"("saturation100C": 1e-320)"),
                 magnetics::MaterialProblem::OutOfRange, "materials[0].saturation100C"},
         }) {
        const magnetics::MaterialLibrary library = magnetics::MergedLibrary(bad.bytes);
        ASSERT_TRUE(library.userFileProblem) << bad.detail;
        EXPECT_EQ(library.userFileProblem->problem, bad.problem) << bad.detail;
        EXPECT_EQ(library.userFileProblem->detail, bad.detail);
        // The shipped materials stay usable, unchanged.
        EXPECT_EQ(library.materials.size(), 16u);
        EXPECT_FALSE(library.Find("iron-powder-26")->user);
    }
}

}  // namespace
}  // namespace analysis
