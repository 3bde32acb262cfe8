#include "magnetics/catalogue.h"
#include "magnetics/copper.h"
#include "magnetics/copper_loss.h"
#include "magnetics/core_loss.h"
#include "magnetics/materials.h"
#include "magnetics/ring.h"
#include "magnetics/thermal.h"
#include "magnetics/winding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>
#include <numbers>
#include <string>
#include <variant>

namespace magnetics {
namespace {

using std::numbers::pi;

// IEC 60205 against the makers' published figures for two ferrite rings.
struct RingRow {
    const char* name;
    RingDimensions ring;
    double pathLength, area, volume;  // mm, mm², mm³ as published
};

class RingTest : public testing::TestWithParam<RingRow> {};

TEST_P(RingTest, EffectiveParametersMatchThePublishedFigures) {
    const RingRow& row = GetParam();
    const RingParameters p = RingEffective(row.ring);
    EXPECT_NEAR(p.pathLength / row.pathLength, 1, 0.002);
    EXPECT_NEAR(p.area / row.area, 1, 0.002);
    EXPECT_NEAR(p.volume / row.volume, 1, 0.002);
    EXPECT_DOUBLE_EQ(p.window, pi * row.ring.inner * row.ring.inner / 4);
}

INSTANTIATE_TEST_SUITE_P(Rings, RingTest,
                         testing::Values(RingRow{"R25", {25, 15, 10}, 60.18, 48.9, 2943},
                                         RingRow{"R40", {40, 24, 16}, 96.29, 125.3, 12060}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RingTest, OnlyARealRingIsValid) {
    EXPECT_TRUE((RingDimensions{25, 15, 10}.Valid()));
    EXPECT_FALSE((RingDimensions{15, 25, 10}.Valid()));
    EXPECT_FALSE((RingDimensions{25, 0, 10}.Valid()));
    EXPECT_FALSE((RingDimensions{25, 15, 0}.Valid()));
    EXPECT_FALSE((RingDimensions{NAN, 15, 10}.Valid()));
}

// A 10 mm bore and 1 mm wire: layers of ⌊π / asin(0,5/ρ)⌋ wires at
// ρ = 4,5; 3,5; 2,5; 1,5; 0,5 mm hold 28, 21, 15, 9 and 2 (computed by hand):
// 75 turns fit, 76 do not.
TEST(WindingTest, ATurnMoreThanTheBoreHoldsDoesNotFit) {
    const RingDimensions ring{20, 10, 8};
    const WireGeometry wire{0.9, 1.0};
    const Winding full = Wind(ring, wire, 1, 75);
    EXPECT_TRUE(full.fits);
    EXPECT_EQ(full.turnsPerLayer, (std::vector<int>{28, 21, 15, 9, 2}));
    EXPECT_EQ(full.firstLayerWires, 28);
    const Winding over = Wind(ring, wire, 1, 76);
    EXPECT_FALSE(over.fits);
    // A part of a turn takes a place of its own: no figure divides by none.
    const Winding sliver = Wind(ring, wire, 1, 1E-10);
    EXPECT_TRUE(std::isfinite(sliver.resistance20) && std::isfinite(sliver.meanTurnLength));
    // Two wires side by side per turn: half the turns per layer.
    const Winding pairs = Wind(ring, wire, 2, 20);
    EXPECT_EQ(pairs.turnsPerLayer, (std::vector<int>{14, 6}));
    EXPECT_EQ(pairs.firstLayerWires, 28);
    EXPECT_DOUBLE_EQ(pairs.wires, 40);
}

// One layer of 10 turns of 0,5 mm copper (0,55 mm outer) on a 25/15/10 ring:
// a turn is (25 − 15) + 2·10 + 2π·0,275 = 31,728 mm; the resistance and the
// build follow by hand.
TEST(WindingTest, OneLayerByHand) {
    const RingDimensions ring{25, 15, 10};
    const WireGeometry wire{0.5, 0.55};
    const Winding w = Wind(ring, wire, 1, 10);
    ASSERT_TRUE(w.fits);
    EXPECT_EQ(w.Layers(), 1);
    const double turn = 10 + 20 + 2 * pi * 0.275;
    EXPECT_NEAR(w.meanTurnLength, turn, 1E-9);
    EXPECT_NEAR(w.wireLength, 10 * turn, 1E-9);
    EXPECT_NEAR(w.resistance20, 0.017241 * (10 * turn / 1000) / (pi * 0.25 / 4), 1E-12);
    EXPECT_NEAR(w.fill, 10 * 0.25 / 225, 1E-12);  // N·d_c²/ID²
    // The layer holds 82 turns in the bore (π / asin(0,275 / 7,225) = 82,5)
    // and 145 around the rim (π / asin(0,275 / 12,775) = 145,9): ten turns
    // build that share of d_o.
    const double inner = 10.0 / 82 * 0.55, outer = 10.0 / 145 * 0.55;
    EXPECT_NEAR(w.innerBuild, inner, 1E-12);
    EXPECT_NEAR(w.outerBuild, outer, 1E-12);
    const double od = 25 + 2 * outer, id = 15 - 2 * inner, h = 10 + 2 * inner;
    EXPECT_NEAR(w.surface, pi / 2 * (od * od - id * id) + pi * h * (od + id), 1E-9);
    // The envelope takes the begun layer whole: 26,1 × 11,1 mm.
    EXPECT_NEAR(w.woundOuter, 26.1, 1E-12);
    EXPECT_NEAR(w.woundHeight, 11.1, 1E-12);
    EXPECT_NEAR(w.volume, pi / 4 * 26.1 * 26.1 * 11.1, 1E-9);
}

TEST(CopperTest, ResistivityFollowsTheTemperature) {
    EXPECT_DOUBLE_EQ(CopperResistivity(20), 0.017241);
    EXPECT_NEAR(CopperResistivity(100), 0.017241 * (1 + 0.00393 * 80), 1E-15);
}

// The harmonics' squares sum to the wave's AC power: ΔI²/12 for a triangle,
// and for the discontinuous wave its own mean square less its mean squared.
struct WaveRow {
    const char* name;
    CurrentWaveform wave;
    double acSquare;  // by hand
};

class HarmonicsTest : public testing::TestWithParam<WaveRow> {};

TEST_P(HarmonicsTest, SquaresSumToTheAcPower) {
    const WaveRow& row = GetParam();
    EXPECT_NEAR(row.wave.AcSquare(), row.acSquare, 1E-12 * std::max(1.0, row.acSquare));
    double sum = 0;
    for (int n = 1; n <= 20000; ++n) sum += std::pow(row.wave.HarmonicRms(n), 2);
    EXPECT_NEAR(sum / row.acSquare, 1, 1E-6);
}

// Discontinuous: 0 → 2 A over 0,3, back to 0 over 0,2, idle 0,5. Mean
// 2·0,5/2 = 0,5 A; mean square 4·0,5/3 = 0,6667 A²; AC 0,6667 − 0,25.
INSTANTIATE_TEST_SUITE_P(
    Waves, HarmonicsTest,
    testing::Values(WaveRow{"Triangle", CurrentWaveform::Continuous(5, 0.6, 0.3), 0.36 / 12},
                    WaveRow{"NarrowDuty", CurrentWaveform::Continuous(1, 2, 0.05), 4.0 / 12},
                    WaveRow{"Discontinuous", CurrentWaveform::Discontinuous(2, 0.3, 0.2),
                            4 * 0.5 / 3 - 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

// Dowell's factor: 1 at low frequency, and its two-term value (mpmath, 30
// digits) at Δ = 1,3 with 2,5 layers and at Δ = 5 with 3; continuous across
// the series and limit forms.
TEST(DowellTest, LowFrequencyAndTwoTermValues) {
    EXPECT_NEAR(DowellFactor(1E-4, 3), 1, 1E-12);
    EXPECT_NEAR(DowellFactor(1.3, 2.5), 2.72281148729392797949, 1E-12);
    EXPECT_NEAR(DowellFactor(0.5, 1), 1.00554236177459125079, 1E-12);
    EXPECT_NEAR(DowellFactor(5, 3), 31.9053520526942741312, 1E-10);
    for (const double edge : {1E-2, 30.0}) {
        EXPECT_NEAR(DowellFactor(edge * (1 - 1E-9), 4) / DowellFactor(edge * (1 + 1E-9), 4), 1,
                    1E-6);
    }
}

// At low frequency the eddy excess vanishes and the ripple loss is R·ΔI²/12;
// the sum stops by its tail bound, not at the first harmonic that vanishes
// (every even one of a half duty).
TEST(CopperLossTest, SplitsDcRippleAndEddy) {
    const CurrentWaveform wave = CurrentWaveform::Continuous(2, 0.6, 0.5);
    const DowellWinding dowell{0.4, 0.8, 2};
    const CopperLoss low = CopperLossOf(wave, 1, 0.1, CopperResistivity(20), dowell);
    EXPECT_NEAR(low.dc, 0.1 * 4, 1E-12);
    EXPECT_NEAR(low.ripple, 0.1 * 0.36 / 12, 1E-4 * 0.1 * 0.36 / 12);
    EXPECT_LT(low.eddy, 1E-9);
    EXPECT_GT(low.harmonics, 2);
    const CopperLoss high = CopperLossOf(wave, 200E3, 0.1, CopperResistivity(20), dowell);
    EXPECT_GT(high.eddy, 0);
    EXPECT_NEAR(high.dc, low.dc, 1E-15);
}

// The eddy excess against a separate calculation (mpmath, 20 000 harmonics):
// a 25/15/10 ring, 40 turns of 0,5 mm copper (0,55 mm over the enamel), at
// 80 °C and 100 kHz, 3 A mean, 1,2 A ripple, duty 0,3: 0,0034118 W; the sum
// stops within 10⁻⁴ of the AC loss.
TEST(CopperLossTest, EddyExcessAgainstASeparateSum) {
    const RingDimensions ring{25, 15, 10};
    const WireGeometry wire{0.5, 0.55};
    const Winding winding = Wind(ring, wire, 1, 40);
    const double rho = CopperResistivity(80);
    const double hot = winding.resistance20 * rho / kCopperResistivity20;
    const CopperLoss loss = CopperLossOf(CurrentWaveform::Continuous(3, 1.2, 0.3), 100E3, hot, rho,
                                         DowellOf(ring, wire, winding));
    EXPECT_NEAR(loss.eddy, 0.0034118, 1E-4 * (loss.ripple + loss.eddy));
}

// A wire wider than the bore leaves no layer: no porosity, finite figures.
TEST(CopperLossTest, NoLayerInTheBoreStaysFinite) {
    const RingDimensions ring{10, 2, 5};
    const WireGeometry wire{2.2, 2.4};
    const Winding winding = Wind(ring, wire, 1, 3);
    EXPECT_FALSE(winding.fits);
    const DowellWinding dowell = DowellOf(ring, wire, winding);
    EXPECT_EQ(dowell.porosity, 0);
    const CopperLoss loss = CopperLossOf(CurrentWaveform::Continuous(1, 0.5, 0.5), 100E3, 0.01,
                                         CopperResistivity(20), dowell);
    EXPECT_TRUE(std::isfinite(loss.Total()));
    EXPECT_LT(loss.harmonics, 1000);
}

TEST(SkinDepthTest, CopperAt100kHz) {
    // √(ρ/(π·f·µ0)) with ρ = 1,7241·10⁻⁸ Ω·m: 0,20898 mm at 100 kHz.
    EXPECT_NEAR(SkinDepth(0.017241, 100E3), 0.208981, 1E-5);
}

// iGSE: a sinusoidal flux integrated numerically gives the Steinmetz value
// k·f^α·B̂^β; a triangle of duty D gives k_i·ΔB^β·f^α·(D^(1−α) + (1−D)^(1−α)).
// Two ranges of N87's fit meet at 300 kHz; near there the figure says how
// far they disagree at its flux density, as the two fits give it at the edge
// (by hand from the data: 7713 and 13397 W/m³ at 20 mT and 100 °C, 1,737;
// 85291 and 122763 W/m³ at 50 mT, 1,439); far from an edge, and for an
// unranged fit, nothing.
TEST(LossFitTest, BlendedFitsDisagreeAtTheirEdge) {
    const MaterialSource source;
    const Material* n87 = source.Library().Find("ferrite-n87");
    ASSERT_TRUE(n87);
    for (const auto& [flux, ratio] :
         {std::pair{0.02, 1.7368560803717847}, std::pair{0.05, 1.43934433269999}}) {
        const auto at = BlendedFitsDisagreement(n87->coreLoss, 290E3, flux, 100);
        ASSERT_TRUE(at) << flux;
        EXPECT_DOUBLE_EQ(at->edge, 300E3);
        EXPECT_NEAR(at->ratio, ratio, 1E-4 * ratio) << flux;
    }
    EXPECT_FALSE(BlendedFitsDisagreement(n87->coreLoss, 200E3, 0.05, 100));
    EXPECT_FALSE(
        BlendedFitsDisagreement(source.Library().Find("mpp-60")->coreLoss, 300E3, 0.05, 100));
}

TEST(IgseTest, SineAndTriangle) {
    const Steinmetz fit{1.5, 1.4, 2.6};
    const double f = 100E3, peak = 0.1;
    const double ki = IgseCoefficient(fit);
    // (1/T)∫ k_i·|dB/dt|^α·ΔB^(β−α) dt by Simpson's rule over one period.
    const int steps = 200000;
    const double period = 1 / f;
    double sum = 0;
    for (int i = 0; i <= steps; ++i) {
        const double t = period * i / steps;
        const double rate = std::abs(peak * 2 * pi * f * std::cos(2 * pi * f * t));
        const double weight = (i == 0 || i == steps) ? 1 : (i % 2 ? 4 : 2);
        sum += weight * ki * std::pow(rate, fit.alpha) * std::pow(2 * peak, fit.beta - fit.alpha);
    }
    const double sine = sum * (period / steps) / 3 / period;
    EXPECT_NEAR(sine / (fit.k * std::pow(f, fit.alpha) * std::pow(peak, fit.beta)), 1, 1E-6);

    const double swing = 0.08, duty = 0.1;
    const std::vector<FluxSegment> triangle{{swing, duty / f}, {-swing, (1 - duty) / f}};
    EXPECT_NEAR(IgseDensity(fit, swing, triangle, f) /
                    (ki * std::pow(swing, fit.beta) * std::pow(f, fit.alpha) *
                     (std::pow(duty, 1 - fit.alpha) + std::pow(1 - duty, 1 - fit.alpha))),
                1, 1E-12);
    // A narrow pulse loses more than the makers' first-order figure.
    EXPECT_GT(IgseDensity(fit, swing, triangle, f), FirstOrderDensity(fit, swing, f));
    // An idle interval adds nothing.
    std::vector<FluxSegment> idle = triangle;
    idle.push_back({0, 1E-6});
    EXPECT_DOUBLE_EQ(IgseDensity(fit, swing, idle, f), IgseDensity(fit, swing, triangle, f));
}

// The iron-powder fit split: for a 50 % triangle the eddy term is
// d·f·ΔB²·(2/t)/(2π²) with t = T/2, i.e. d·f²·B̂²·8/π² (B̂ = ΔB/2).
TEST(IgseTest, IronPowderSplitsHysteresisAndEddy) {
    const IronPowderFit fit{1E-9, 0, 0, 1E-14};  // hysteresis f·B̂³·10⁹
    const double f = 50E3, swing = 0.05, peak = 0.025;
    const std::vector<FluxSegment> triangle{{swing, 0.5 / f}, {-swing, 0.5 / f}};
    const double expected =
        f * std::pow(peak, 3) / 1E-9 + 1E-14 * f * f * peak * peak * 8 / (pi * pi);
    EXPECT_NEAR(IronPowderDensity(fit, swing, triangle, f) / expected, 1, 1E-12);
}

// The loss (W) on `surface` (mm²) that the rule turns into `rise` (K).
double LossForRise(double rise, double surface) {
    return std::pow(rise, 1 / 0.833) * (surface / 100) / 1000;
}

// Where the solution lies in closed form: a tiny rise is found as it is (not
// as half of the bracket); a rise that falls with the temperature and jumps
// back up further on (g turning positive again past 45 °C) still gives the
// lowest solution, 40 + 10 − 2·(T − 40) = T at T = 130/3 °C.
TEST(ThermalTest, LowestSolutionInClosedForm) {
    const double surface = 1600;
    const auto tiny =
        SteadyTemperature(40, surface, [&](double) { return LossForRise(0.001, surface); });
    ASSERT_TRUE(tiny);
    EXPECT_NEAR(*tiny, 40.001, 1E-6);
    const auto twoCrossings = SteadyTemperature(40, surface, [&](double t) {
        return LossForRise(t < 45 ? 10 - 2 * (t - 40) : 30, surface);
    });
    ASSERT_TRUE(twoCrossings);
    EXPECT_NEAR(*twoCrossings, 130.0 / 3, 0.01);
}

// The steady temperature satisfies its equation to 0,01 K; a loss that grows
// too fast has none below 200 °C.
TEST(ThermalTest, FixedPointAndRunaway) {
    const double surface = 1600;  // mm² = 16 cm²
    const auto loss = [](double t) { return 0.5 * (1 + 0.00393 * (t - 20)); };
    const auto t = SteadyTemperature(40, surface, loss);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, 40 + std::pow(loss(*t) * 1000 / 16, 0.833), 0.01);
    EXPECT_FALSE(SteadyTemperature(40, surface, [](double t) { return 0.05 * std::exp(t / 20); }));
    EXPECT_DOUBLE_EQ(*SteadyTemperature(40, surface, [](double) { return 0.0; }), 40);
    // A loss that cannot be figured is no cool choke.
    EXPECT_FALSE(SteadyTemperature(40, surface, [](double) { return std::nan(""); }));
    // A rise of 210 K settles at 250 °C: none below 200 °C, found below a
    // higher ceiling; a loss that keeps growing has none below either.
    const auto hot = [&](double) { return LossForRise(210, surface); };
    EXPECT_FALSE(SteadyTemperature(40, surface, hot));
    ASSERT_TRUE(SteadyTemperatureAbove(40, surface, hot));
    EXPECT_NEAR(*SteadyTemperatureAbove(40, surface, hot), 250, 0.01);
    EXPECT_FALSE(
        SteadyTemperatureAbove(40, surface, [](double t) { return 0.05 * std::exp(t / 20); }));
}

TEST(CatalogueTest, ShippedCataloguesParse) {
    const auto cores = ParseCores(ShippedCoresJson());
    ASSERT_TRUE(std::holds_alternative<CoreCatalogue>(cores));
    const auto& c = std::get<CoreCatalogue>(cores);
    EXPECT_EQ(c.shapes.size(), 434u);
    EXPECT_EQ(c.parts.size(), 619u);
    ASSERT_TRUE(c.FindShape("R 2.5/1.5/1"));
    EXPECT_EQ(c.FindShape("R 2.5/1.5/1")->id, "T 2.5/1.5/1");
    const Part* part = c.FindPart("B64290L0022X087 (N87)");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->materialId, "ferrite-n87");
    const auto wires = ParseWires(ShippedWiresJson());
    ASSERT_TRUE(std::holds_alternative<WireCatalogue>(wires));
    const auto& w = std::get<WireCatalogue>(wires);
    EXPECT_EQ(w.wires.size(), 853u + 1628u);
    const Wire* litz = w.Find("Litz 10x0.02 - Grade 1 - Unserved");
    ASSERT_TRUE(litz);
    EXPECT_EQ(litz->geometry.litzStrands, 10);
    EXPECT_NEAR(litz->geometry.CopperArea(), 10 * pi * 0.0004 / 4, 1E-15);
}

struct BadRow {
    const char* name;
    const char* json;
    CatalogueProblem problem;
    const char* detail;
};

class BadCatalogueTest : public testing::TestWithParam<BadRow> {};

TEST_P(BadCatalogueTest, NamesTheProblemAndWhere) {
    const BadRow& row = GetParam();
    const auto cores = ParseCores(row.json);
    const auto wires = ParseWires(row.json);
    const CatalogueError* error = std::get_if<CatalogueError>(&cores);
    if (std::string(row.name).starts_with("Wire")) error = std::get_if<CatalogueError>(&wires);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->problem, row.problem);
    EXPECT_EQ(error->detail, row.detail);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadCatalogueTest,
    testing::Values(
        BadRow{"NotJson", "{", CatalogueProblem::NotJson, ""},
        BadRow{
            "InsideOut",
            R"({"shapes":[{"id":"a","outerDiameter":10,"innerDiameter":12,"height":3}],"parts":[]})",
            CatalogueProblem::OutOfRange, "shapes[0].innerDiameter"},
        BadRow{"MissingHeight",
               R"({"shapes":[{"id":"a","outerDiameter":10,"innerDiameter":5}],"parts":[]})",
               CatalogueProblem::MissingKey, "shapes[0].height"},
        BadRow{
            "DuplicateShape",
            R"({"shapes":[{"id":"a","outerDiameter":10,"innerDiameter":5,"height":3},{"id":"a","outerDiameter":10,"innerDiameter":5,"height":3}],"parts":[]})",
            CatalogueProblem::DuplicateId, "a"},
        BadRow{"PartOnNoShape",
               R"({"shapes":[],"parts":[{"maker":"m","part":"p","shape":"x","material":"y"}]})",
               CatalogueProblem::UnknownShape, "p"},
        BadRow{"WireNegative", R"({"wires":[{"id":"w","kind":"round","conductor":-1,"outer":1}]})",
               CatalogueProblem::OutOfRange, "wires[0].conductor"},
        BadRow{"WireThinnerOverTheEnamel",
               R"({"wires":[{"id":"w","kind":"round","conductor":1,"outer":0.9}]})",
               CatalogueProblem::OutOfRange, "wires[0].outer"},
        BadRow{"WireKind", R"({"wires":[{"id":"w","kind":"foil","outer":1}]})",
               CatalogueProblem::OutOfRange, "wires[0].kind"},
        // Names a design file, a list or a command could not carry as they are.
        BadRow{
            "ShapeIdWithNul",
            R"({"shapes":[{"id":"a\u0000b","outerDiameter":10,"innerDiameter":5,"height":3}],"parts":[]})",
            CatalogueProblem::BadCharacter, "shapes[0].id"},
        BadRow{
            "PartIdReversed",
            R"({"shapes":[],"parts":[{"maker":"m","part":"p\u202e1","shape":"x","material":"y"}]})",
            CatalogueProblem::BadCharacter, "parts[0].part"},
        BadRow{"WireIdIsolate",
               R"({"wires":[{"id":"w\u2066","kind":"round","conductor":1,"outer":1.1}]})",
               CatalogueProblem::BadCharacter, "wires[0].id"},
        BadRow{
            "WireIdTooLong",
            R"({"wires":[{"id":"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww","kind":"round","conductor":1,"outer":1.1}]})",
            CatalogueProblem::TooLong, "wires[0].id"},
        BadRow{
            "AliasWithNewline",
            R"({"shapes":[{"id":"a","aliases":["b\nc"],"outerDiameter":10,"innerDiameter":5,"height":3}],"parts":[]})",
            CatalogueProblem::BadCharacter, "shapes[0].aliases"},
        // The strict reader's faults, named as the materials file's are.
        BadRow{
            "NumberTooLarge",
            R"({"shapes":[{"id":"a","outerDiameter":1e400,"innerDiameter":5,"height":3}],"parts":[]})",
            CatalogueProblem::NumberTooLarge, "1e400"},
        BadRow{
            "DuplicateKey",
            R"({"shapes":[{"id":"a","id":"b","outerDiameter":10,"innerDiameter":5,"height":3}],"parts":[]})",
            CatalogueProblem::DuplicateKey, "shapes.id"},
        // Dimensions whose l_e and A_e would not be finite.
        BadRow{
            "HugeRing",
            R"({"shapes":[{"id":"a","outerDiameter":1e308,"innerDiameter":1e-308,"height":3}],"parts":[]})",
            CatalogueProblem::OutOfRange, "shapes[0].outerDiameter"},
        BadRow{
            "DenormalBore",
            R"({"shapes":[{"id":"a","outerDiameter":10,"innerDiameter":4e-320,"height":3}],"parts":[]})",
            CatalogueProblem::OutOfRange, "shapes[0].innerDiameter"},
        BadRow{"WireHuge", R"({"wires":[{"id":"w","kind":"round","conductor":1,"outer":1e300}]})",
               CatalogueProblem::OutOfRange, "wires[0].outer"},
        // Ten thousand strands of 0,1 mm within 0,2 mm: their copper alone is wider.
        BadRow{
            "WireLitzThatCannotFit",
            R"({"wires":[{"id":"w","kind":"litz","strands":10000,"strandConductor":0.1,"outer":0.2}]})",
            CatalogueProblem::OutOfRange, "wires[0].strands"}),
    [](const auto& info) { return std::string(info.param.name); });

// A user's catalogue files: new rows added, known ones replaced, a part on a
// shipped shape; a bad file leaves the shipped catalogue and says why; no
// file is no problem.
TEST(UserCatalogueTest, MergesOrNamesTheProblem) {
    char folder[] = "/tmp/catalogue-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string cores = std::string(folder) + "/cores.json";
    const std::string wires = std::string(folder) + "/wires.json";
    const auto write = [](const std::string& path, const char* text) {
        std::FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_TRUE(file);
        std::fputs(text, file);
        std::fclose(file);
    };
    write(cores, R"({"shapes": [{"id": "T 25/15/10", "outerDiameter": 25, "innerDiameter": 14,
                                   "height": 10},
                                  {"id": "T mine", "outerDiameter": 30, "innerDiameter": 18,
                                   "height": 12}],
                     "parts": [{"maker": "Me", "part": "MY-1", "shape": "T 40/24/16",
                                "material": "x"}]})");
    write(wires,
          R"({"wires": [{"id": "mine", "kind": "round", "conductor": 0.8, "outer": 0.85}]})");
    const CoreLibrary coreLibrary = LoadCores(cores);
    EXPECT_FALSE(coreLibrary.userFileProblem);
    EXPECT_EQ(coreLibrary.catalogue.shapes.size(), 435u);
    EXPECT_EQ(coreLibrary.catalogue.FindShape("T 25/15/10")->ring.inner, 14);
    ASSERT_TRUE(coreLibrary.catalogue.FindPart("MY-1"));
    const WireLibrary wireLibrary = LoadWires(wires);
    ASSERT_TRUE(wireLibrary.catalogue.Find("mine"));
    EXPECT_EQ(wireLibrary.catalogue.wires.size(), 853u + 1628u + 1);

    write(wires, R"({"wires": [)");
    const WireLibrary bad = LoadWires(wires);
    ASSERT_TRUE(bad.userFileProblem);
    EXPECT_EQ(bad.userFileProblem->problem, CatalogueProblem::NotJson);
    EXPECT_EQ(bad.catalogue.wires.size(), 853u + 1628u);
    write(cores, R"({"shapes": [], "parts": [{"maker": "Me", "part": "P", "shape": "none",
                                              "material": "x"}]})");
    EXPECT_EQ(LoadCores(cores).userFileProblem->problem, CatalogueProblem::UnknownShape);
    EXPECT_FALSE(LoadCores(std::string(folder) + "/absent.json").userFileProblem);
    EXPECT_EQ(LoadCores(folder).userFileProblem->problem, CatalogueProblem::NotAFile);
    std::remove(cores.c_str());
    std::remove(wires.c_str());
    rmdir(folder);
}

}  // namespace
}  // namespace magnetics
