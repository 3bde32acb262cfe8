#include "analysis/analysis.h"
#include "magnetics/copper.h"
#include "magnetics/materials.h"
#include "magnetics/thermal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace analysis {
namespace {

using std::numbers::pi;
using worksheet::Cell;
using worksheet::CoreField;
using worksheet::Tab;

const magnetics::MaterialSource& Shipped() {
    static const magnetics::MaterialSource materials;
    return materials;
}

using CellEdits = std::vector<std::pair<Cell, const char*>>;
using CoreEdits = std::vector<std::pair<CoreField, const char*>>;

Result Analysed(const CellEdits& cells, const CoreEdits& core) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (const auto& [cell, text] : cells) {
        book[Tab::Down][cell] = text;
        worksheet::Recalculate(book);
    }
    for (const auto& [field, text] : core) book[Tab::Down].Core(field) = text;
    return Analyse(book[Tab::Down], Tab::Down, Shipped());
}

// A tab with its edits as a person makes them: the cells, then each core text
// with the choices following it, then `after` (cells typed once the core is
// chosen: a gapped core's µ, the turns).
Result Edited(Tab tab, const CellEdits& cells, const CoreEdits& core, const CellEdits& after = {}) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Sheet& sheet = book[tab];
    for (const auto& [cell, text] : cells) sheet[cell] = text;
    worksheet::Recalculate(book);
    const auto edit = [&](auto apply) {
        const worksheet::Sheet before = sheet;
        apply();
        FollowChoices(before, sheet, Shipped());
        worksheet::Recalculate(book);
    };
    for (const auto& [field, text] : core) edit([&] { sheet.Core(field) = text; });
    for (const auto& [cell, text] : after) edit([&] { sheet[cell] = text; });
    return Analyse(sheet, tab, Shipped());
}

// The default Down tab (24 → 5 V, 6 A, 100 kHz) on a Sendust 60 ring
// T 41/23/15 (OD 40,77, ID 23,3, h 15,4 mm) with 1 mm copper (1,062 mm over
// the enamel, grade 1).
const CoreEdits kSendustRing{{CoreField::Material, "sendust-60"},
                             {CoreField::Part, "0077083A7"},
                             {CoreField::Area, "107"},
                             {CoreField::Wire, "Round 1.00 - Grade 1"}};
const CellEdits kSixtyTurns{{Cell::H14, "60"}, {Cell::H16, "98,4"}, {Cell::H15, "30"}};

// With the same wire, a choke that loses more is never cooler: each turn
// adds its share of a layer to the wound surface, so the temperature follows
// the loss across a new layer's first turn (High Flux 125 ring T 21/12/7,1,
// 1 mm copper, 10 A), over the frequency and over the load.
struct SweepRow {
    const char* name;
    Cell cell;
    std::vector<double> values;
};
void PrintTo(const SweepRow& row, std::ostream* out) { *out << row.name; }

class TemperatureFollowsTheLossTest : public testing::TestWithParam<SweepRow> {};

TEST_P(TemperatureFollowsTheLossTest, NeverCoolerWhileLosingMore) {
    const SweepRow& row = GetParam();
    const CoreEdits ring{{CoreField::Part, "C058206A2"}, {CoreField::Wire, "Round 1.00 - Grade 1"}};
    // The last point's loss and temperature; a negative loss: none figured.
    double lastLoss = -1, lastTemperature = 0;
    int figured = 0;
    for (double value : row.values) {
        CellEdits cells{{Cell::C7, "10"}, {Cell::H15, "24"}};
        const std::string text = OwnedText(value);
        cells.push_back({row.cell, text.c_str()});
        CoreEdits edits = ring;
        edits.push_back({CoreField::Material, "high-flux-125"});
        const Result r = Analysed(cells, edits);
        if (!r.build || !r.build->losses || !r.build->losses->temperature) {
            lastLoss = -1;
            continue;
        }
        ++figured;
        const double loss = r.build->losses->Total();
        const double temperature = *r.build->losses->temperature;
        if (lastLoss >= 0 && loss > lastLoss) {
            EXPECT_GE(temperature, lastTemperature - 0.02) << row.name << " at " << text;
        }
        lastLoss = loss;
        lastTemperature = temperature;
    }
    EXPECT_GT(figured, static_cast<int>(row.values.size()) / 2) << row.name;
}

std::vector<double> Steps(double from, double to, double step) {
    std::vector<double> values;
    for (double v = from; v <= to + 1E-9; v += step) values.push_back(v);
    return values;
}

INSTANTIATE_TEST_SUITE_P(Sweeps, TemperatureFollowsTheLossTest,
                         testing::Values(SweepRow{"Turns", Cell::H15, Steps(10, 60, 1)},
                                         SweepRow{"Frequency", Cell::C11, Steps(20, 400, 20)},
                                         SweepRow{"Load", Cell::C7, Steps(1, 12, 0.5)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Too hot is told apart from running away: the default ring at 20 A settles
// near 203 °C, beyond the 200 °C the figures hold to; at 30 A the loss grows
// faster than the surface sheds it up to 400 °C. Either way the temperature
// is not given as a figure, and the runaway check fires.
struct HotRow {
    const char* name;
    const char* current;
    bool settles;  // a steady state between 200 and 400 °C
};
void PrintTo(const HotRow& row, std::ostream* out) { *out << row.name; }

class TooHotTest : public testing::TestWithParam<HotRow> {};

TEST_P(TooHotTest, SteadyAboveTheLimitOrNone) {
    const HotRow& row = GetParam();
    CellEdits cells = kSixtyTurns;
    cells.push_back({Cell::C7, row.current});
    const Result r = Analysed(cells, kSendustRing);
    ASSERT_TRUE(r.build && r.build->losses);
    const ChokeBuild::Losses& l = *r.build->losses;
    EXPECT_FALSE(l.temperature);
    EXPECT_EQ(l.steadyAbove.has_value(), row.settles);
    if (l.steadyAbove) {
        EXPECT_GT(*l.steadyAbove, magnetics::kRunawayTemperature);
        EXPECT_LT(*l.steadyAbove, magnetics::kHottestSteady);
    }
    EXPECT_TRUE(std::any_of(r.checks.begin(), r.checks.end(),
                            [](const Check& c) { return c.id == CheckId::ThermalRunaway; }));
}

INSTANTIATE_TEST_SUITE_P(Loads, TooHotTest,
                         testing::Values(HotRow{"SettlesAbove200", "20", true},
                                         HotRow{"RunsAway", "30", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest loss over the range is found where it lies, not only at the
// evenly spread points: for a light-load boost (5–12 V → 15 V, 0,05 A,
// 200 kHz, iron powder 26 on a 12,7 mm ring) a scan of single inputs 10 mV
// apart, each its own range, gives the largest loss the range reports.
TEST(ChokeBuildTest, LargestLossOverTheRange) {
    const auto analysed = [](const char* low, const char* high) {
        return Edited(Tab::Up,
                      {{Cell::C4, low},
                       {Cell::C5, high},
                       {Cell::C6, "15"},
                       {Cell::C7, "0,05"},
                       {Cell::C8, "0,5"},
                       {Cell::C11, "200"},
                       {Cell::H15, "40"}},
                      {{CoreField::Material, "iron-powder-26"},
                       {CoreField::OuterDiameter, "12,7"},
                       {CoreField::InnerDiameter, "7,7"},
                       {CoreField::Height, "4,83"},
                       {CoreField::Wire, "Round 0.5 - Grade 1"}});
    };
    const Result range = analysed("5", "12");
    ASSERT_TRUE(range.build && range.build->losses);
    double largest = 0, where = 0;
    for (int mv = 5000; mv <= 12000; mv += 10) {
        const std::string v = OwnedText(mv / 1000.0);
        const Result one = analysed(v.c_str(), v.c_str());
        ASSERT_TRUE(one.build && one.build->losses) << v;
        if (one.build->losses->Total() > largest) {
            largest = one.build->losses->Total();
            where = mv / 1000.0;
        }
    }
    const ChokeBuild::Losses& l = *range.build->losses;
    EXPECT_NEAR(l.Total(), largest, 1E-3 * largest) << "the scan's largest at " << where << " V";
    EXPECT_NEAR(l.input, where, 0.05);
}

// Advice that passes its own checks: over regimes (both tabs, a boost whose
// range crosses 50 % duty, a coated ring with and without a typed A_L, light
// load, a gapped ferrite), each advised whole count (the one the table says
// meets ΔI with the least loss, and the count at load rounded up) put into
// the tab fires no roll-off, saturation, flux-margin or ripple check: the
// advice aims where the checks judge, at A_L's tolerance ends.
struct AdviceRow {
    const char* name;
    Tab tab;
    CellEdits cells;
    CoreEdits core;
    CellEdits afterCore = {};  // typed once the core is chosen (a gapped core's µ)
};
void PrintTo(const AdviceRow& row, std::ostream* out) { *out << row.name; }

// The row's tab as a person edits it, and last H15 where given.
Result AnalysedOn(const AdviceRow& row, const std::string& turns = {}) {
    CellEdits after = row.afterCore;
    if (!turns.empty()) after.push_back({Cell::H15, turns.c_str()});
    return Edited(row.tab, row.cells, row.core, after);
}

class AdvicePassesItsChecksTest : public testing::TestWithParam<AdviceRow> {};

TEST_P(AdvicePassesItsChecksTest, AdvisedCountsFireNoCheck) {
    const AdviceRow& row = GetParam();
    const Result advised = AnalysedOn(row);
    ASSERT_TRUE(advised.core && advised.build) << row.name;
    const CoreResult& core = *advised.core;
    // Each advice: its turns, and a gapped core's µ where it names one.
    std::vector<std::pair<double, std::optional<double>>> advice;
    for (const TurnsChoice& choice : core.turnsChoices) {
        if (choice.chosen) advice.push_back({choice.turns, std::nullopt});
    }
    if (core.turnsAtLoad) advice.push_back({std::ceil(*core.turnsAtLoad), std::nullopt});
    if (core.turnsForFluxMargin && core.permeabilityForFluxMargin) {
        advice.push_back({*core.turnsForFluxMargin, core.permeabilityForFluxMargin});
    }
    ASSERT_FALSE(advice.empty()) << row.name << ": nothing advised";
    for (const auto& [count, mu] : advice) {
        const std::string turns = OwnedText(count);
        AdviceRow typed = row;
        if (mu) typed.afterCore.push_back({Cell::H14, nullptr});
        const std::string muText = mu ? OwnedText(*mu) : std::string();
        if (mu) typed.afterCore.back().second = muText.c_str();
        const Result wound = AnalysedOn(typed, turns);
        ASSERT_TRUE(wound.build) << row.name << " N = " << turns;
        for (const Check& c : wound.checks) {
            EXPECT_TRUE(c.id != CheckId::RollOff && c.id != CheckId::Saturation &&
                        c.id != CheckId::FluxMargin && c.id != CheckId::RippleAboveEntered)
                << row.name << " N = " << turns << ": " << CheckName(c.id);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regimes, AdvicePassesItsChecksTest,
    testing::Values(
        AdviceRow{"DownOnSendust",
                  Tab::Down,
                  {{Cell::H15, "30"}},
                  {{CoreField::Part, "0077083A7"}, {CoreField::Wire, "Round 1.00 - Grade 1"}}},
        AdviceRow{"UpOnSendust",
                  Tab::Up,
                  {{Cell::H15, "60"}},
                  {{CoreField::Part, "0077083A7"}, {CoreField::Wire, "Round 0.5 - Grade 1"}}},
        AdviceRow{"BoostAcrossHalfDuty",
                  Tab::Up,
                  {{Cell::C3, "24"},
                   {Cell::C4, "20"},
                   {Cell::C5, "30"},
                   {Cell::C6, "48"},
                   {Cell::C7, "5"},
                   {Cell::C8, "2"},
                   {Cell::C11, "100"},
                   {Cell::H15, "30"}},
                  {{CoreField::Part, "0077083A7"}, {CoreField::Wire, "Round 1.00 - Grade 1"}}},
        AdviceRow{"CoatedGeometry",
                  Tab::Down,
                  {{Cell::H15, "30"}},
                  {{CoreField::Part, "0077894A7"}, {CoreField::Wire, "Round 1.00 - Grade 1"}}},
        AdviceRow{"CoatedWithTypedAL",
                  Tab::Down,
                  {{Cell::H15, "30"}},
                  {{CoreField::Part, "0077894A7"},
                   {CoreField::Wire, "Round 1.00 - Grade 1"},
                   {CoreField::InductanceFactor, "75"}}},
        AdviceRow{"LightLoad",
                  Tab::Down,
                  {{Cell::C7, "0,2"}, {Cell::C8, "0,1"}, {Cell::H15, "30"}},
                  {{CoreField::Part, "0077083A7"}, {CoreField::Wire, "Round 0.5 - Grade 1"}}},
        AdviceRow{
            "GappedFerrite",
            Tab::Down,
            {{Cell::H15, "16"}},
            {{CoreField::Part, "B64290L0048X087 (N87)"}, {CoreField::Wire, "Round 0.5 - Grade 1"}},
            {{Cell::H14, "200"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One layer: the resistance is the turns times one turn's length
// ((OD − ID) + 2h + 2π·d_o/2) of 1 mm copper, so it follows N.
TEST(ChokeBuildTest, ResistanceFollowsTheTurns) {
    for (const char* turns : {"20", "30"}) {
        CellEdits cells = kSixtyTurns;
        cells.back().second = turns;
        const Result r = Analysed(cells, kSendustRing);
        ASSERT_TRUE(r.build) << turns;
        const magnetics::Winding& w = r.build->winding;
        ASSERT_EQ(w.Layers(), 1) << turns;
        const double od = 40.77, id = 23.3, h = 15.4, outer = 1.062;
        const double turn = (od - id) + 2 * h + pi * outer;
        const double n = std::stod(turns);
        EXPECT_NEAR(w.resistance20, 0.017241 * n * turn / 1000 / (pi / 4), 1E-12) << turns;
        EXPECT_NEAR(w.fill, n * 1.0 / (id * id), 1E-12) << turns;
    }
}

// The losses at the worst input: three copper parts, iGSE beside the
// first-order figure, hot copper, and a temperature that satisfies
// T = ambient + ((P_total(T)·1000)/(A_s/100))^0,833 with the wound surface.
TEST(ChokeBuildTest, LossesAndTheirTemperature) {
    const Result r = Analysed(kSixtyTurns, kSendustRing);
    ASSERT_TRUE(r.build && r.build->losses);
    const ChokeBuild::Losses& l = *r.build->losses;
    EXPECT_GT(l.copperDc, 0);
    EXPECT_GT(l.copperRipple, 0);
    EXPECT_GT(l.copperEddy, 0);
    EXPECT_GT(l.core, 0);
    EXPECT_GT(l.coreFirstOrder, 0);
    ASSERT_TRUE(l.temperature);
    EXPECT_FALSE(l.surfaceTyped);
    EXPECT_DOUBLE_EQ(l.surface, r.build->winding.surface);
    EXPECT_NEAR(*l.temperature, 40 + std::pow(l.Total() * 1000 / (l.surface / 100), 0.833), 0.01);
    // The copper is hot: its resistance is the 20 °C one raised by 0,393 %/K.
    EXPECT_NEAR(l.resistanceHot,
                r.build->winding.resistance20 * (1 + 0.00393 * (*l.temperature - 20)), 1E-12);
    // The DC part is the mean current's: 6 A through the hot resistance.
    EXPECT_NEAR(l.copperDc, l.resistanceHot * 36, 1E-9);
    // The temperature judged: without A_s the first-order rise could not be,
    // the choke as built's is (nothing is listed as not checked), and 14 K
    // stays within the 40 K allowed.
    for (const Check& c : r.checks) {
        EXPECT_NE(c.id, CheckId::NotChecked);
        EXPECT_NE(c.id, CheckId::TemperatureRise);
    }
    // The maker's A_e (107 mm², the geometry's 131) is typed: no estimate.
    EXPECT_FALSE(r.build->coatedEstimate);
}

// A coated powder ring's geometry is an estimate until the datasheet's A_e
// is typed: the part writes the geometry's A_e (and l_e) as a choice does; an
// A_L typed alone fixes L but not ΔB; the maker's A_e and l_e end the
// estimate, and ΔB then follows A_e: with L fixed by A_L, ΔB = L·ΔI/(N·A_e)
// rises by the ratio of the two A_e. An A_L a suggestion typed stays an
// estimate whatever else is typed.
struct CoatedRow {
    const char* name;
    CoreEdits edits;
    bool estimate;
    bool factorEstimated;
};
void PrintTo(const CoatedRow& row, std::ostream* out) { *out << row.name; }

Result WithChoices(const CellEdits& cells, const CoreEdits& core) {
    return Edited(Tab::Down, cells, core);
}

const CoreEdits kCoatedPart{{CoreField::Part, "0077894A7"},
                            {CoreField::Wire, "Round 1.00 - Grade 1"}};
CoreEdits CoatedWith(CoreEdits more) {
    CoreEdits edits = kCoatedPart;
    edits.insert(edits.end(), more.begin(), more.end());
    return edits;
}

class CoatedEstimateTest : public testing::TestWithParam<CoatedRow> {};

TEST_P(CoatedEstimateTest, UntilTheDatasheetAreaIsTyped) {
    const CoatedRow& row = GetParam();
    const CellEdits turns{{Cell::H15, "30"}};
    const Result r = WithChoices(turns, row.edits);
    ASSERT_TRUE(r.build && r.core) << row.name;
    EXPECT_EQ(r.core->material, "sendust-60");  // the part's material
    EXPECT_EQ(r.build->coatedEstimate, row.estimate);
    EXPECT_EQ(r.build->inductanceFactorEstimated, row.factorEstimated);
    const bool checked = std::any_of(r.checks.begin(), r.checks.end(), [](const Check& c) {
        return c.id == CheckId::CoatedEstimate;
    });
    EXPECT_EQ(checked, row.estimate);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CoatedEstimateTest,
    testing::Values(
        CoatedRow{"GeometryAlone", kCoatedPart, true, false},
        CoatedRow{"FactorTyped", CoatedWith({{CoreField::InductanceFactor, "75"}}), true, false},
        CoatedRow{"MakersAreaTyped",
                  CoatedWith({{CoreField::InductanceFactor, "75"}, {CoreField::Area, "65,4"}}),
                  false, false},
        CoatedRow{"SuggestionsFactor",
                  CoatedWith({{CoreField::InductanceFactor, "80"},
                              {CoreField::InductanceFactorSource, "coated-estimate"}}),
                  true, true},
        // Typed over the suggestion's: the person's.
        CoatedRow{"FactorTypedOverTheEstimate",
                  CoatedWith({{CoreField::InductanceFactor, "80"},
                              {CoreField::InductanceFactorSource, "coated-estimate"},
                              {CoreField::InductanceFactor, "75"}}),
                  true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Beyond every range of a ferrite's loss fits (3C95 at 600 kHz) the copper
// loss and the temperature from it alone stay, the core loss is said not to
// be figured, and the rise within its limit is not taken as judged.
TEST(ChokeBuildTest, FerriteBeyondItsFitsKeepsTheCopper) {
    const Result r = WithChoices({{Cell::C11, "600"}, {Cell::H14, "200"}, {Cell::H15, "20"}},
                                 {{CoreField::Material, "ferrite-3c95"},
                                  {CoreField::OuterDiameter, "25"},
                                  {CoreField::InnerDiameter, "15"},
                                  {CoreField::Height, "10"},
                                  {CoreField::Wire, "Round 0.5 - Grade 1"},
                                  {CoreField::RiseLimit, "100"}});
    ASSERT_TRUE(r.build && r.build->losses && r.core);
    const ChokeBuild::Losses& l = *r.build->losses;
    EXPECT_FALSE(l.coreFigured);
    EXPECT_EQ(l.core, 0);
    EXPECT_GT(l.copperDc, 0);
    ASSERT_TRUE(l.temperature);
    // The toroid rule on the copper alone.
    EXPECT_NEAR(*l.temperature, 40 + std::pow(l.Copper() * 1000 / (l.surface / 100), 0.833), 0.01);
    const auto& notChecked = r.core->notChecked;
    EXPECT_NE(std::find(notChecked.begin(), notChecked.end(), NotJudged::LossNoRange),
              notChecked.end());
    EXPECT_NE(std::find(notChecked.begin(), notChecked.end(), NotJudged::RiseNoLoss),
              notChecked.end());
    EXPECT_FALSE(std::any_of(r.checks.begin(), r.checks.end(),
                             [](const Check& c) { return c.id == CheckId::TemperatureRise; }));
}

TEST(CoatedEstimateTest, TypedAreaTakesTheFluxSwing) {
    const CellEdits turns{{Cell::H15, "30"}};
    const Result geometry = WithChoices(turns, CoatedWith({{CoreField::InductanceFactor, "75"}}));
    const Result maker = WithChoices(
        turns, CoatedWith({{CoreField::InductanceFactor, "75"}, {CoreField::Area, "65,4"}}));
    ASSERT_TRUE(geometry.build && maker.build && geometry.core && maker.core);
    ASSERT_TRUE(geometry.core->fluxSwingMaxAtLoad && maker.core->fluxSwingMaxAtLoad);
    EXPECT_NEAR(*maker.core->inductanceAtLoad, *geometry.core->inductanceAtLoad,
                1E-9 * *maker.core->inductanceAtLoad);
    const double area = geometry.build->figuresArea;
    EXPECT_NEAR(maker.build->figuresArea, 65.4, 1E-9);
    EXPECT_GT(area, 65.4 * 1.13);  // the geometry's, 13–28 % above the maker's
    EXPECT_NEAR(*maker.core->fluxSwingMaxAtLoad / *geometry.core->fluxSwingMaxAtLoad, area / 65.4,
                1E-6);
}

// At a duty of about 5 % (48 → 2 V) the narrow on-time's fast flux change
// loses more than the sinusoid the first-order method assumes.
TEST(ChokeBuildTest, NarrowDutyLosesMoreThanTheFirstOrderFigure) {
    const Result r = Analysed({{Cell::C3, "48"},
                               {Cell::C4, "48"},
                               {Cell::C5, "48"},
                               {Cell::C6, "2"},
                               {Cell::H14, "60"},
                               {Cell::H16, "98,4"},
                               {Cell::H15, "30"}},
                              kSendustRing);
    ASSERT_TRUE(r.model);
    EXPECT_LT(r.model->Duty(48), 0.07);
    ASSERT_TRUE(r.build && r.build->losses);
    EXPECT_GT(r.build->losses->core, 1.2 * r.build->losses->coreFirstOrder);
}

// A winding that does not fit says so and gives no losses; without a ring,
// a wire or a usable H15 there is no build at all; without a material, the
// winding but no losses; light load (the current stops each period) still
// gives losses.
TEST(ChokeBuildTest, RegimesAndUnusableInputs) {
    CellEdits many = kSixtyTurns;
    many.back().second = "400";
    const Result over = Analysed(many, kSendustRing);
    ASSERT_TRUE(over.build);
    EXPECT_FALSE(over.build->winding.fits);
    EXPECT_FALSE(over.build->losses);

    CoreEdits noWire = kSendustRing;
    noWire.back().second = "no such wire";
    EXPECT_FALSE(Analysed(kSixtyTurns, noWire).build);
    CellEdits noTurns = kSixtyTurns;
    noTurns.back().second = "";
    EXPECT_FALSE(Analysed(noTurns, kSendustRing).build);

    CoreEdits noMaterial = kSendustRing;
    noMaterial.front().second = "";
    const Result bare = Analysed(kSixtyTurns, noMaterial);
    ASSERT_TRUE(bare.build);
    EXPECT_FALSE(bare.build->losses);

    // An ambient beyond copper's linear range: the winding, no losses.
    CoreEdits arctic = kSendustRing;
    arctic.push_back({CoreField::Ambient, "-300"});
    const Result cold = Analysed(kSixtyTurns, arctic);
    ASSERT_TRUE(cold.build);
    EXPECT_FALSE(cold.build->losses);

    CellEdits light = kSixtyTurns;
    light.push_back({Cell::C7, "0,1"});
    const Result lightLoad = Analysed(light, kSendustRing);
    ASSERT_TRUE(lightLoad.build && lightLoad.build->losses);
    EXPECT_GT(lightLoad.build->losses->copperRipple, lightLoad.build->losses->copperDc);
}

// Choosing writes what the choice owns, as if typed; a figure typed over it
// stays until the choice changes. T 41/23/15 by IEC 60205 (separately, 20
// digits): l_e 95,5759 mm, A_e 131,064 mm²; one layer of 1 mm copper:
// R_DC 0,0226572 Ω at 20 turns, 0,0339858 Ω at 30.
struct Step {
    std::variant<std::pair<Cell, const char*>, std::pair<CoreField, const char*>> edit;
    const char* h14;
    const char* h16;
    const char* h17;
};

TEST(FollowChoicesTest, ChoicesWriteWhatTheyOwn) {
    const Step steps[] = {
        // Turns first: nothing chosen yet, nothing written.
        {std::pair{Cell::H15, "20"}, "75", "51,4", "0,29"},
        // The part: its ring's l_e and A_e, its material's µi.
        {std::pair{CoreField::Part, "0077083A7"}, "60", "95,58", "0,29"},
        // The wire: R_DC of 20 turns.
        {std::pair{CoreField::Wire, "Round 1.00 - Grade 1"}, "60", "95,58", "0,02266"},
        // More turns: R_DC follows while it is the wire's.
        {std::pair{Cell::H15, "30"}, "60", "95,58", "0,03399"},
        // Typed over: it stays through a change of turns.
        {std::pair{Cell::H17, "0,05"}, "60", "95,58", "0,05"},
        {std::pair{Cell::H15, "20"}, "60", "95,58", "0,05"},
        // l_e typed from the datasheet stays; a new wire writes R_DC again.
        {std::pair{Cell::H16, "98,4"}, "60", "98,4", "0,05"},
        {std::pair{CoreField::Strands, "2"}, "60", "98,4", "0,01133"},
    };
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    worksheet::Sheet& sheet = book[Tab::Down];
    for (const Step& step : steps) {
        const worksheet::Sheet before = sheet;
        if (const auto* cell = std::get_if<std::pair<Cell, const char*>>(&step.edit)) {
            sheet[cell->first] = cell->second;
        } else {
            const auto& field = std::get<std::pair<CoreField, const char*>>(step.edit);
            sheet.Core(field.first) = field.second;
        }
        FollowChoices(before, sheet, Shipped());
        worksheet::Recalculate(book);
        EXPECT_EQ(sheet[Cell::H14], step.h14);
        EXPECT_EQ(sheet[Cell::H16], step.h16);
        EXPECT_EQ(sheet[Cell::H17], step.h17);
    }
    EXPECT_EQ(sheet.Core(CoreField::Area), "131,1");
    EXPECT_EQ(sheet.Core(CoreField::Material), "sendust-60");
}

// A material moves H14 along while it holds the previous material's µi; a µ
// typed otherwise stays. A part whose material the table lacks takes the
// material chosen before away (a 3C94 ring is no Sendust ring), and a new
// ring takes away an A_L a suggestion estimated for the old one.
TEST(FollowChoicesTest, MaterialAndPartFollow) {
    struct MaterialStep {
        CoreField field;
        const char* text;
        const char* h14;
        const char* material;
        const char* factor;
    };
    const MaterialStep steps[] = {
        {CoreField::Material, "mpp-60", "75", "mpp-60", ""},  // 75 is no material's µi
        {CoreField::Part, "0077894A7", "60", "sendust-60", ""},
        {CoreField::Material, "mpp-125", "125", "mpp-125", ""},
        {CoreField::Material, "high-flux-60", "60", "high-flux-60", ""},
        {CoreField::InductanceFactor, "80", "60", "high-flux-60", "80"},
        {CoreField::InductanceFactorSource, "coated-estimate", "60", "high-flux-60", "80"},
        {CoreField::Part, "T63/38/25-3C94", "60", "", ""},
    };
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    worksheet::Sheet& sheet = book[Tab::Down];
    for (const MaterialStep& step : steps) {
        const worksheet::Sheet before = sheet;
        sheet.Core(step.field) = step.text;
        FollowChoices(before, sheet, Shipped());
        worksheet::Recalculate(book);
        EXPECT_EQ(sheet[Cell::H14], step.h14) << step.text;
        EXPECT_EQ(sheet.Core(CoreField::Material), step.material) << step.text;
        EXPECT_EQ(sheet.Core(CoreField::InductanceFactor), step.factor) << step.text;
    }
    EXPECT_EQ(sheet.Core(CoreField::InductanceFactorSource), "");
    // The part's material named where the table does not hold it.
    const Result r = Analyse(sheet, Tab::Down, Shipped());
    EXPECT_FALSE(r.build);  // no wire yet
    sheet.Core(CoreField::Wire) = "Round 1.00 - Grade 1";
    const Result built = Analyse(sheet, Tab::Down, Shipped());
    ASSERT_TRUE(built.build);
    EXPECT_EQ(built.build->partMaterialNotInTable, "3C94");
}

// A datasheet A_L gives L at no load = A_L·N² (81 nH × 30² = 72,9 µH) through
// the permeability it implies with the sheet's l_e and A_e, which replaces
// H14 in the core figures (the sheet's own H14 figures stay).
TEST(ChokeBuildTest, TypedInductanceFactorSetsTheInductance) {
    CoreEdits typed = kSendustRing;
    typed.push_back({CoreField::InductanceFactor, "81"});
    const Result r = Analysed(kSixtyTurns, typed);
    ASSERT_TRUE(r.core && r.core->inductanceNoLoad);
    EXPECT_NEAR(*r.core->inductanceNoLoad, 72.9, 1E-4);
    EXPECT_TRUE(r.core->permeabilityFromFactor);
    // H16 is read as the worksheet reads it, in single precision.
    EXPECT_NEAR(*r.core->permeability / (81E-9 * 98.4E-3 / (4E-7 * pi * 107E-6)), 1, 1E-7);
    ASSERT_TRUE(r.build && r.build->impliedPermeability);
    EXPECT_DOUBLE_EQ(*r.build->impliedPermeability, *r.core->permeability);
}

// A_L's tolerance: the family's by default (8 % for an alloy powder), or as
// typed. At a single input in continuous mode the ripple is inversely
// proportional to L, so the worst case is the nominal ripple over (1 − tol).
TEST(ChokeBuildTest, ToleranceGivesTheWorstCases) {
    for (const auto& [typed, tolerance] : {std::pair{"", 8.0}, std::pair{"5", 5.0}}) {
        CoreEdits edits = kSendustRing;
        edits.push_back({CoreField::InductanceTolerance, typed});
        const Result r = Analysed(kSixtyTurns, edits);
        ASSERT_TRUE(r.build && r.build->tolerance && r.build->rippleMaxWorstCase);
        EXPECT_DOUBLE_EQ(*r.build->tolerance, tolerance);
        EXPECT_NEAR(
            *r.build->rippleMaxWorstCase / (*r.core->rippleMaxAtLoad / (1 - tolerance / 100)), 1,
            1E-9);
        EXPECT_GT(*r.build->fluxPeakMaxWorstCase, *r.core->fluxPeakMax);
    }
}

// The checks judged at the ends of A_L's tolerance: the ripple at A_L − tol
// against C8, the peak flux density at A_L + tol against the saturation
// level and a gapped ferrite's margin. A check the nominal A_L fires stays
// the nominal one; one the tolerance alone fires says so. Each row first
// asserts where its figures stand against the thresholds (C8·1,005; 80 % and
// 100 % of B_sat), then the judgement that follows.
enum class Judged { Nominal, AtTolerance, Not };
using Edit = std::variant<std::pair<Cell, const char*>, std::pair<CoreField, const char*>>;
struct ToleranceCase {
    const char* name;
    std::vector<Edit> edits;
    CheckId check;
    Judged judged;
};
void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.name; }
class ToleranceCheckTest : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(ToleranceCheckTest, JudgedAtTheEnds) {
    const ToleranceCase& c = GetParam();
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    worksheet::Sheet& sheet = book[Tab::Down];
    for (const auto& edit : c.edits) {
        const worksheet::Sheet before = sheet;
        if (const auto* cell = std::get_if<std::pair<Cell, const char*>>(&edit)) {
            sheet[cell->first] = cell->second;
        } else {
            const auto& field = std::get<std::pair<CoreField, const char*>>(edit);
            sheet.Core(field.first) = field.second;
        }
        FollowChoices(before, sheet, Shipped());
        worksheet::Recalculate(book);
    }
    const Result r = Analyse(sheet, Tab::Down, Shipped());
    ASSERT_TRUE(r.build && r.build->tolerance && r.core && r.model);
    const ChokeBuild& b = *r.build;
    const CoreResult& core = *r.core;
    const bool fired = std::any_of(r.checks.begin(), r.checks.end(),
                                   [&](const Check& x) { return x.id == c.check; });
    const double limit = c.check == CheckId::RollOff      ? r.model->ripple * 1.005
                         : c.check == CheckId::Saturation ? *core.saturation
                                                          : 0.8 * *core.saturation;
    const double nominal = c.check == CheckId::RollOff ? *core.rippleMaxAtLoad : *core.fluxPeakMax;
    const double worst =
        c.check == CheckId::RollOff ? *b.rippleMaxWorstCase : *b.fluxPeakMaxWorstCase;
    const bool atTolerance = c.check == CheckId::RollOff      ? b.rollOffAtTolerance
                             : c.check == CheckId::Saturation ? b.saturationAtTolerance
                                                              : b.fluxMarginAtTolerance;
    switch (c.judged) {
        case Judged::Nominal:
            ASSERT_GE(nominal, limit);
            EXPECT_TRUE(fired);
            EXPECT_FALSE(atTolerance);
            break;
        case Judged::AtTolerance:
            ASSERT_LT(nominal, limit);
            ASSERT_GE(worst, limit);
            EXPECT_TRUE(fired);
            EXPECT_TRUE(atTolerance);
            break;
        case Judged::Not:
            ASSERT_LT(worst, limit);
            EXPECT_FALSE(fired);
            break;
    }
    // Saturation at the high end leaves no margin warning beside it.
    if (c.check == CheckId::Saturation && fired) {
        EXPECT_TRUE(std::none_of(r.checks.begin(), r.checks.end(),
                                 [](const Check& x) { return x.id == CheckId::FluxMargin; }));
    }
}

// Sendust 60 on 0077083A7 with 30 turns of 1 mm copper: 0,484 A of ripple
// at load, 0,526 A at A_L − 8 %. An N87 ring (34/20,5/12,5) gapped to µ 200
// with 0,5 mm copper: the peak flux density grows with the turns.
const std::vector<Edit> kSendustThirty{std::pair{CoreField::Part, "0077083A7"},
                                       std::pair{CoreField::Wire, "Round 1.00 - Grade 1"},
                                       std::pair{Cell::H15, "30"}};
std::vector<Edit> SendustWithRipple(const char* ripple) {
    std::vector<Edit> edits{std::pair{Cell::C8, ripple}};
    edits.insert(edits.end(), kSendustThirty.begin(), kSendustThirty.end());
    return edits;
}
std::vector<Edit> FerriteWithTurns(const char* turns) {
    return {std::pair{CoreField::Part, "B64290L0048X087 (N87)"},
            std::pair{CoreField::Wire, "Round 0.5 - Grade 1"}, std::pair{Cell::H14, "200"},
            std::pair{Cell::H15, turns}};
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ToleranceCheckTest,
    ::testing::Values(ToleranceCase{"RippleOverNominally", SendustWithRipple("0,4"),
                                    CheckId::RollOff, Judged::Nominal},
                      ToleranceCase{"RippleOverAtTheLowEnd", SendustWithRipple("0,5"),
                                    CheckId::RollOff, Judged::AtTolerance},
                      ToleranceCase{"RippleWithinBothEnds", SendustWithRipple("0,7"),
                                    CheckId::RollOff, Judged::Not},
                      ToleranceCase{"MarginNominally", FerriteWithTurns("19"), CheckId::FluxMargin,
                                    Judged::Nominal},
                      ToleranceCase{"MarginAtTheHighEnd", FerriteWithTurns("16"),
                                    CheckId::FluxMargin, Judged::AtTolerance},
                      ToleranceCase{"MarginNowhere", FerriteWithTurns("14"), CheckId::FluxMargin,
                                    Judged::Not},
                      ToleranceCase{"SaturatedAtTheHighEnd", FerriteWithTurns("20"),
                                    CheckId::Saturation, Judged::AtTolerance},
                      ToleranceCase{"SaturatedNominally", FerriteWithTurns("21"),
                                    CheckId::Saturation, Judged::Nominal}),
    [](const auto& info) { return std::string(info.param.name); });

// A typed A_L on a coated ring (0077083A7, Sendust 60: 102,9 nH/N² from its
// after-coating geometry) is judged against the makers' 13–28 % below that,
// each end widened by 5 %: 72 %·0,95 = 68,4 % (70,4 nH) to 87 %·1,05 = 91,35 %
// (94,0 nH).
TEST(ChokeBuildTest, TypedFactorOnACoatedRingWithinTheMakersRange) {
    for (const auto& [typed, mismatch] :
         {std::pair{"60", true}, std::pair{"72", false}, std::pair{"81", false},
          std::pair{"93", false}, std::pair{"97", true}}) {
        SCOPED_TRACE(typed);
        worksheet::Workbook book = worksheet::NewWorkbook();
        worksheet::Recalculate(book);
        worksheet::Sheet& sheet = book[Tab::Down];
        for (const auto& [field, text] : {std::pair{CoreField::Part, "0077083A7"},
                                          std::pair{CoreField::Wire, "Round 1.00 - Grade 1"},
                                          std::pair{CoreField::InductanceFactor, typed}}) {
            const worksheet::Sheet before = sheet;
            sheet.Core(field) = text;
            FollowChoices(before, sheet, Shipped());
            worksheet::Recalculate(book);
        }
        const Result r = Analyse(sheet, Tab::Down, Shipped());
        ASSERT_TRUE(r.build && r.build->coatedRing);
        const bool fired = std::any_of(r.checks.begin(), r.checks.end(), [](const Check& c) {
            return c.id == CheckId::MaterialPermeability;
        });
        EXPECT_EQ(fired, mismatch);
    }
}

TEST(FollowChoicesTest, OwnedTextsAsAPersonTypesThem) {
    EXPECT_EQ(OwnedText(60), "60");
    EXPECT_EQ(OwnedText(95.575896), "95,58");
    EXPECT_EQ(OwnedText(0.0339858), "0,03399");
    EXPECT_EQ(OwnedText(131.064), "131,1");
    EXPECT_EQ(OwnedText(2300), "2300");
    EXPECT_EQ(OwnedText(12345.6), "12346");
    // Four digits of a tiny figure rather than a zero; none of what cannot be
    // typed as digits (not finite, beyond 10^±15), which is then not written.
    EXPECT_EQ(OwnedText(1.234E-12), "0,000000000001234");
    for (double unwritable : {1E300, -1E300, 1E-300, double(INFINITY), double(NAN)}) {
        EXPECT_EQ(OwnedText(unwritable), "") << unwritable;
    }
}

// Each input that keeps the choke as built (or a part of it) from being
// figured is named with what is wrong with it, and the figures it would have
// given are not shown; none where nothing is named or nothing is wrong.
struct BuildProblemCase {
    const char* name;
    CoreEdits core;
    CellEdits cells;
    std::optional<BuildProblem> problem;
    bool built;  // the winding is still figured
};

class BuildProblemTest : public testing::TestWithParam<BuildProblemCase> {};

TEST_P(BuildProblemTest, NamesTheInputAndWhy) {
    const BuildProblemCase& c = GetParam();
    CoreEdits core = kSendustRing;
    for (const auto& [field, text] : c.core) {
        const auto same =
            std::find_if(core.begin(), core.end(), [&](const auto& e) { return e.first == field; });
        if (same != core.end()) {
            same->second = text;
        } else {
            core.push_back({field, text});
        }
    }
    CellEdits cells = kSixtyTurns;
    cells.insert(cells.end(), c.cells.begin(), c.cells.end());
    const Result r = Analysed(cells, core);
    EXPECT_EQ(r.buildProblem, c.problem);
    EXPECT_EQ(r.build.has_value(), c.built);
    // Where the choke or its losses cannot be figured, the rise waits for
    // them, not for A_s.
    if (c.problem && c.problem->effect != BuildEffect::DefaultUsed && r.core) {
        EXPECT_EQ(std::count(r.core->notChecked.begin(), r.core->notChecked.end(),
                             NotJudged::RiseNoSurface),
                  0);
    }
}

using F = BuildFault;
using E = BuildEffect;
INSTANTIATE_TEST_SUITE_P(
    Inputs, BuildProblemTest,
    testing::Values(
        BuildProblemCase{"Sound", {}, {}, std::nullopt, true},
        BuildProblemCase{"NoStrands",
                         {{CoreField::Strands, "0"}},
                         {},
                         BuildProblem{"strands", F::OutOfRange, E::NoChoke, "", 1, 1000, ""},
                         false},
        BuildProblemCase{"BillionStrands",
                         {{CoreField::Strands, "1000000000"}},
                         {},
                         BuildProblem{"strands", F::OutOfRange, E::NoChoke, "", 1, 1000, ""},
                         false},
        BuildProblemCase{"HalfAStrand",
                         {{CoreField::Strands, "2,5"}},
                         {},
                         BuildProblem{"strands", F::NotWhole, E::NoChoke, "", 0, 0, ""},
                         false},
        BuildProblemCase{
            "UnknownPart",
            {{CoreField::Part, "NO-SUCH-PART"}},
            {},
            BuildProblem{"part", F::NotInCatalogue, E::NoChoke, "", 0, 0, "NO-SUCH-PART"},
            false},
        BuildProblemCase{
            "UnknownWire",
            {{CoreField::Wire, "no such wire"}},
            {},
            BuildProblem{"wire", F::NotInCatalogue, E::NoChoke, "", 0, 0, "no such wire"},
            false},
        BuildProblemCase{"InsideOutRing",
                         {{CoreField::Part, ""},
                          {CoreField::OuterDiameter, "10"},
                          {CoreField::InnerDiameter, "12"},
                          {CoreField::Height, "5"}},
                         {},
                         BuildProblem{"id", F::NotBelow, E::NoChoke, "od", 0, 0, ""},
                         false},
        BuildProblemCase{"RingWithoutBore",
                         {{CoreField::Part, ""}, {CoreField::OuterDiameter, "10"}},
                         {},
                         BuildProblem{"id", F::Missing, E::NoChoke, "", 0, 0, ""},
                         false},
        BuildProblemCase{"HugeRing",
                         {{CoreField::Part, ""},
                          {CoreField::OuterDiameter, "1000000000000000000000000000000"},
                          {CoreField::InnerDiameter, "1"},
                          {CoreField::Height, "1"}},
                         {},
                         BuildProblem{"od", F::OutOfRange, E::NoChoke, "", 0.1, 1000, ""},
                         false},
        BuildProblemCase{
            "CopperWiderThanTheWire",
            {{CoreField::Wire, ""}, {CoreField::Conductor, "2"}, {CoreField::WireOuter, "1"}},
            {},
            BuildProblem{"conductor", F::Above, E::NoChoke, "outer", 0, 0, ""},
            false},
        BuildProblemCase{"NoTurns",
                         {},
                         {{Cell::H15, "0"}},
                         BuildProblem{"H15", F::OutOfRange, E::NoChoke, "", 1, 1E6, ""},
                         false},
        BuildProblemCase{"HotAmbient",
                         {{CoreField::Ambient, "1000000"}},
                         {},
                         BuildProblem{"ambient", F::OutOfRange, E::NoLosses, "", -60, 180, ""},
                         true},
        BuildProblemCase{"HugeTolerance",
                         {{CoreField::InductanceTolerance, "1000"}},
                         {},
                         BuildProblem{"alTolerance", F::OutOfRange, E::DefaultUsed, "", 0, 99, ""},
                         true},
        BuildProblemCase{"NoFillLimit",
                         {{CoreField::FillLimit, "0"}},
                         {},
                         BuildProblem{"fillLimit", F::OutOfRange, E::DefaultUsed, "", 1, 100, ""},
                         true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace analysis
