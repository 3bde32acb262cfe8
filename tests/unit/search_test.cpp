#include "search/suggest.h"

#include "analysis/analysis.h"
#include "analysis/choke_build.h"
#include "magnetics/catalogue.h"
#include "magnetics/materials.h"
#include "magnetics/ring.h"
#include "magnetics/winding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace search {
namespace {

using worksheet::CoreField;
using worksheet::Tab;

const magnetics::MaterialSource& Shipped() {
    static const magnetics::MaterialSource source;
    return source;
}

// A small catalogue: three powder parts of the shipped catalogue on their
// shapes, and five sizes of grade-1 copper.
const magnetics::MaterialSource& Small() {
    static const magnetics::MaterialSource source = [] {
        const magnetics::CoreCatalogue& all = Shipped().Cores();
        magnetics::CoreCatalogue cores;
        for (const char* number : {"0077083A7", "C055109A2", "0058620A2"}) {
            const magnetics::Part* part = all.FindPart(number);
            cores.parts.push_back(*part);
            cores.shapes.push_back(*all.FindShape(part->shape));
        }
        magnetics::WireCatalogue wires;
        for (const char* id :
             {"Round 0.80 - Grade 1", "Round 1.00 - Grade 1", "Round 1.25 - Grade 1",
              "Round 1.60 - Grade 1", "Round 2.00 - Grade 1"}) {
            wires.wires.push_back(*Shipped().Wires().Find(id));
        }
        return magnetics::MaterialSource(Shipped().Library(), std::move(cores), std::move(wires));
    }();
    return source;
}

worksheet::Workbook DefaultBook() {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    return book;
}

Options TwoStrands() {
    Options options;
    options.maxStrands = 2;
    options.top = 1000;
    return options;
}

// Whether the tab's checks pass a choke as built: the ripple and the core
// within their limits, the winding within the bore and the fill limit, a
// steady temperature within the rise allowed.
bool Passes(const analysis::Result& r) {
    if (!r.build || !r.build->losses || !r.build->losses->temperature) return false;
    return std::none_of(r.checks.begin(), r.checks.end(), [](const analysis::Check& c) {
        using analysis::CheckId;
        return c.id == CheckId::RollOff || c.id == CheckId::Saturation ||
               c.id == CheckId::FluxMargin || c.id == CheckId::WindingFit ||
               c.id == CheckId::ThermalRunaway || c.id == CheckId::TemperatureRise;
    });
}

struct Built {
    int turns = 0;
    std::string wire;
    int strands = 0;
    double totalLoss = std::numeric_limits<double>::infinity();
};

// Every turn count and every wire and strand count on one part: the passing
// choke of least total loss. The part's A_L as the search types it: the
// geometry's (IEC 60205) at the material's µi, less a fifth on a coated ring
// (each of the three is one), and H14 the permeability that A_L implies.
Built BruteForce(const worksheet::Workbook& start, const magnetics::Part& part, int maxStrands) {
    const magnetics::MaterialSource& source = Small();
    const magnetics::Material& material = *source.Library().Find(part.materialId);
    const magnetics::Shape& shape = *source.Cores().FindShape(part.shape);
    const magnetics::RingParameters p = magnetics::RingEffective(shape.ring);
    const double geometric =
        4E-7 * std::numbers::pi * material.initialPermeability * p.area / p.pathLength * 1E6;
    const std::vector<Edit> core{{"part", part.part},
                                 {"material", material.id},
                                 {"al", analysis::OwnedText(geometric * 0.8)},
                                 {"H14", analysis::OwnedText(material.initialPermeability * 0.8)}};
    Built best;
    for (int turns = 1;; ++turns) {
        bool anyFits = false;
        for (const magnetics::Wire& wire : source.Wires().wires) {
            for (int strands = 1; strands <= maxStrands; ++strands) {
                const magnetics::Winding w =
                    magnetics::Wind(shape.ring, wire.geometry, strands, turns);
                if (!w.fits || w.fill * 100 > worksheet::kDefaultFillLimit) continue;
                anyFits = true;
                worksheet::Workbook book = start;
                std::vector<Edit> edits = core;
                edits.insert(edits.end(), {{"wire", wire.id},
                                           {"strands", std::to_string(strands)},
                                           {"H15", std::to_string(turns)}});
                ApplyEdits(book, Tab::Down, edits, source);
                const analysis::Result r = analysis::Analyse(book[Tab::Down], Tab::Down, source);
                if (Passes(r) && r.build->losses->Total() < best.totalLoss) {
                    best = {turns, wire.id, strands, r.build->losses->Total()};
                }
            }
        }
        if (!anyFits) break;
    }
    return best;
}

// Against the brute force over the small catalogue: per part the same turns,
// wire and strands, and the same order by total loss, at full load.
class BruteForceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BruteForceTest, MatchesTheBruteForceOverASmallCatalogue) {
    worksheet::Workbook book = DefaultBook();
    book[Tab::Down][worksheet::Cell::C7] = GetParam();
    worksheet::Recalculate(book);
    Progress progress;
    const Outcome outcome = Suggest(book, Tab::Down, Small(), TwoStrands(), progress, 2);
    EXPECT_EQ(outcome.candidates, 3u);
    EXPECT_EQ(progress.done, 3u);
    std::vector<std::pair<double, std::string>> bruteOrder;
    for (const magnetics::Part& part : Small().Cores().parts) {
        SCOPED_TRACE(part.part);
        const Built brute = BruteForce(book, part, 2);
        const auto found = std::find_if(outcome.suggestions.begin(), outcome.suggestions.end(),
                                        [&](const Suggestion& s) { return s.part == part.part; });
        if (!std::isfinite(brute.totalLoss)) {
            EXPECT_EQ(found, outcome.suggestions.end());
            continue;
        }
        ASSERT_NE(found, outcome.suggestions.end());
        EXPECT_EQ(found->turns, brute.turns);
        EXPECT_EQ(found->wire, brute.wire);
        EXPECT_EQ(found->strands, brute.strands);
        EXPECT_NEAR(found->totalLoss / brute.totalLoss, 1, 1E-12);
        bruteOrder.push_back({brute.totalLoss, part.part});
    }
    ASSERT_FALSE(bruteOrder.empty());
    std::sort(bruteOrder.begin(), bruteOrder.end());
    ASSERT_EQ(outcome.suggestions.size(), bruteOrder.size());
    for (std::size_t i = 0; i < bruteOrder.size(); ++i) {
        EXPECT_EQ(outcome.suggestions[i].part, bruteOrder[i].second);
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, BruteForceTest, ::testing::Values("6,000"),
                         [](const auto&) { return std::string("FullLoad"); });

// A tab holding its own ring and wire (typed dimensions, A_e, A_s, A_L and its
// tolerance, a wire and a typed one): each suggestion's edits clear what it
// does not set, so that put into that tab it gives its own figures, found
// for that tab.
TEST(SuggestTest, ASuggestionClearsTheTabsOwnRingAndWire) {
    worksheet::Workbook typed = DefaultBook();
    for (const auto& [field, text] : std::initializer_list<std::pair<CoreField, const char*>>{
             {CoreField::OuterDiameter, "30"},
             {CoreField::InnerDiameter, "20"},
             {CoreField::Height, "10"},
             {CoreField::Area, "48"},
             {CoreField::Surface, "20"},
             {CoreField::InductanceFactor, "50"},
             {CoreField::InductanceTolerance, "3"},
             {CoreField::Shape, "T 25/15/10"},
             {CoreField::Wire, "Round 1.00 - Grade 1"},
             {CoreField::Conductor, "0,5"},
             {CoreField::WireOuter, "0,55"}}) {
        typed[Tab::Down].Core(field) = text;
    }
    Progress progress;
    Options options;
    options.top = 3;
    const Outcome outcome = Suggest(typed, Tab::Down, Shipped(), options, progress);
    ASSERT_FALSE(outcome.suggestions.empty());
    for (const Suggestion& s : outcome.suggestions) {
        SCOPED_TRACE(s.part);
        worksheet::Workbook book = typed;
        ApplyEdits(book, Tab::Down, s.edits, Shipped());
        const worksheet::Sheet& sheet = book[Tab::Down];
        for (CoreField field :
             {CoreField::OuterDiameter, CoreField::InnerDiameter, CoreField::Height,
              CoreField::Surface, CoreField::InductanceTolerance, CoreField::Shape,
              CoreField::Conductor, CoreField::WireOuter}) {
            EXPECT_EQ(sheet.Core(field), "") << worksheet::CoreFieldKey(field);
        }
        EXPECT_EQ(sheet.Core(CoreField::Part), s.part);
        EXPECT_EQ(sheet.Core(CoreField::Wire), s.wire);
        const analysis::Result r = analysis::Analyse(sheet, Tab::Down, Shipped());
        ASSERT_TRUE(Passes(r));
        // The ring's own A_e, not the one typed for the tab's ring.
        EXPECT_NE(sheet.Core(CoreField::Area), "48");
        EXPECT_NEAR(s.totalLoss, r.build->losses->Total(), 1E-9 * s.totalLoss);
    }
}

// Put into a fresh tab by its edits, each suggestion gives the tab its figures.
TEST(SuggestTest, ASuggestionPutIntoTheTabReproducesItsFigures) {
    Progress progress;
    Options options;
    options.top = 5;
    const Outcome outcome = Suggest(DefaultBook(), Tab::Down, Shipped(), options, progress);
    ASSERT_FALSE(outcome.suggestions.empty());
    for (const Suggestion& s : outcome.suggestions) {
        SCOPED_TRACE(s.part);
        worksheet::Workbook book = DefaultBook();
        ApplyEdits(book, Tab::Down, s.edits, Shipped());
        const analysis::Result r = analysis::Analyse(book[Tab::Down], Tab::Down, Shipped());
        ASSERT_TRUE(Passes(r));
        const auto& l = *r.build->losses;
        for (const auto& [suggested, tab] :
             {std::pair{s.totalLoss, l.Total()}, std::pair{s.coreLoss, l.core},
              std::pair{s.copperDc, l.copperDc}, std::pair{s.copperEddy, l.copperEddy},
              std::pair{s.temperatureRise, *l.temperature - r.build->ambient},
              std::pair{s.inductanceAtLoad, *r.core->inductanceAtLoad},
              std::pair{s.rippleMaxAtLoad, *r.core->rippleMaxAtLoad},
              std::pair{s.fluxPeakMax, *r.core->fluxPeakMax},
              std::pair{s.volume, r.build->winding.volume}}) {
            EXPECT_NEAR(suggested, tab, 1E-9 * std::fabs(tab));
        }
        // Within the default Down tab's limits: 0,600 A, the 30 % floor, 40 K.
        EXPECT_LE(s.rippleMaxAtLoad, 0.6 * 1.005);
        EXPECT_GE(s.permeabilityAtPeak, 30);
        EXPECT_LE(s.temperatureRise, 40);
    }
    // Ranked by total loss.
    EXPECT_TRUE(std::is_sorted(
        outcome.suggestions.begin(), outcome.suggestions.end(),
        [](const Suggestion& a, const Suggestion& b) { return a.totalLoss < b.totalLoss; }));
}

// Figures typed for the tab's own ring (a shape, A_s, A_L and its tolerance)
// judge no candidate: the suggestions are those of the bare tab, and their
// edits put into that tab reproduce them.
TEST(SuggestTest, TheTabsOwnRingFiguresJudgeNoCandidate) {
    worksheet::Workbook typed = DefaultBook();
    for (const auto& [field, text] :
         {std::pair{CoreField::Shape, "T 25/15/10"}, std::pair{CoreField::Surface, "1"},
          std::pair{CoreField::InductanceFactor, "50"},
          std::pair{CoreField::InductanceTolerance, "40"}}) {
        typed[Tab::Down].Core(field) = text;
    }
    Options options;
    options.top = 5;
    Progress a, b;
    const Outcome bare = Suggest(DefaultBook(), Tab::Down, Shipped(), options, a);
    const Outcome outcome = Suggest(typed, Tab::Down, Shipped(), options, b);
    ASSERT_EQ(outcome.suggestions.size(), bare.suggestions.size());
    for (std::size_t i = 0; i < bare.suggestions.size(); ++i) {
        const Suggestion& s = outcome.suggestions[i];
        EXPECT_EQ(s.part, bare.suggestions[i].part);
        EXPECT_EQ(s.turns, bare.suggestions[i].turns);
        EXPECT_EQ(s.wire, bare.suggestions[i].wire);
        EXPECT_NEAR(s.totalLoss, bare.suggestions[i].totalLoss, 1E-9 * s.totalLoss);
        worksheet::Workbook book = typed;
        ApplyEdits(book, Tab::Down, s.edits, Shipped());
        const analysis::Result r = analysis::Analyse(book[Tab::Down], Tab::Down, Shipped());
        ASSERT_TRUE(Passes(r)) << s.part;
        EXPECT_NEAR(r.build->losses->Total(), s.totalLoss, 1E-9 * s.totalLoss);
    }
}

// Nothing passes: every core is counted under the reason that rejected it.
struct NothingCase {
    const char* name;
    std::vector<std::pair<CoreField, const char*>> limits;
    Options options;
    Rejection reason;
};
void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }
class NothingPassesTest : public ::testing::TestWithParam<NothingCase> {};

TEST_P(NothingPassesTest, TheCountsSayWhy) {
    const NothingCase& c = GetParam();
    worksheet::Workbook book = DefaultBook();
    for (const auto& [field, text] : c.limits) book[Tab::Down].Core(field) = text;
    Progress progress;
    const Outcome outcome = Suggest(book, Tab::Down, Small(), c.options, progress);
    EXPECT_TRUE(outcome.suggestions.empty());
    std::size_t counted = 0;
    for (const std::size_t n : outcome.rejected) counted += n;
    EXPECT_EQ(counted, outcome.candidates);
    EXPECT_EQ(outcome.rejected[static_cast<std::size_t>(c.reason)], outcome.candidates);
}

Options Limited(double maxOuter) {
    Options options;
    options.maxOuter = maxOuter;
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, NothingPassesTest,
    ::testing::Values(
        // 0,1 K allowed: the copper alone heats every ring more.
        NothingCase{
            "TightRiseLimit", {{CoreField::RiseLimit, "0,1"}}, Options{}, Rejection::Temperature},
        // No wound ring within 30 mm: the rings themselves are larger.
        NothingCase{"SmallWoundDiameter", {}, Limited(30), Rejection::Window}),
    [](const auto& info) { return std::string(info.param.name); });

// The Pareto front: a suggestion is on it when none has both less loss and
// less volume; a design beside them is judged the same way.
TEST(SuggestTest, ParetoFrontOfLossAgainstVolume) {
    Progress progress;
    Options options;
    options.top = 1000;
    const Outcome outcome = Suggest(DefaultBook(), Tab::Down, Shipped(), options, progress);
    ASSERT_GE(outcome.suggestions.size(), 2u);
    for (const Suggestion& s : outcome.suggestions) {
        bool dominated = false;
        for (const Suggestion& o : outcome.suggestions) {
            dominated = dominated || (o.totalLoss <= s.totalLoss && o.volume <= s.volume &&
                                      (o.totalLoss < s.totalLoss || o.volume < s.volume));
        }
        EXPECT_EQ(s.pareto, !dominated) << s.part;
    }
    // The least loss is on the front, and so is the current design when it
    // is that suggestion put into the tab.
    const Suggestion& least = outcome.suggestions.front();
    EXPECT_TRUE(least.pareto);
    worksheet::Workbook book = DefaultBook();
    ApplyEdits(book, Tab::Down, least.edits, Shipped());
    const analysis::Result r = analysis::Analyse(book[Tab::Down], Tab::Down, Shipped());
    EXPECT_TRUE(
        OnParetoFront(r.build->losses->Total(), r.build->winding.volume, outcome.suggestions));
    // A design with more loss and more volume than the least-loss one is not.
    EXPECT_FALSE(OnParetoFront(least.totalLoss * 2, least.volume * 2, outcome.suggestions));
}

// Cancelled before it starts: nothing is tried and the outcome says so.
TEST(SuggestTest, CancelledSearchStops) {
    Progress progress;
    progress.cancel = true;
    const Outcome outcome = Suggest(DefaultBook(), Tab::Down, Shipped(), Options{}, progress);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(progress.done, 0u);
    EXPECT_TRUE(outcome.suggestions.empty());
}

}  // namespace
}  // namespace search
