#include "search/suggest.h"

#include "analysis/analysis.h"
#include "analysis/choke_build.h"
#include "analysis/core_model.h"
#include "magnetics/catalogue.h"
#include "magnetics/copper.h"
#include "magnetics/ring.h"
#include "magnetics/winding.h"
#include "worksheet/conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace search {
namespace {

using analysis::CheckId;
using worksheet::Cell;
using worksheet::CoreField;

constexpr std::array<std::string_view, kFamilyCount> kFamilyNames{"iron-powder", "mpp", "high-flux",
                                                                  "sendust", "ferrite"};
constexpr std::array<std::string_view, kWireKindCount> kWireKindNames{"grade1", "grade2", "heavy",
                                                                      "litz"};
constexpr std::array<std::string_view, static_cast<std::size_t>(SortBy::Count)> kSortNames{
    "loss", "volume", "diameter"};
constexpr std::array<std::string_view, kRejectionCount> kRejectionNames{"saturation", "window",
                                                                        "temperature", "unjudged"};

// The most turns tried on a core: far beyond any ring's room for one wire.
constexpr int kMostTurns = 3000;
// Turns beyond the fewest that pass, tried while the loss may still fall.
constexpr int kMostExtraTurns = 60;
// Every count is tried this far above the fewest; further up, where the loss
// changes slowly with the turns, every second count, then every third...
constexpr int kDenseCounts = 10;
// Counts tried past the one of least loss so far before the search ends.
constexpr int kCountsPastTheLeast = 4;
// Where more turns only creep the loss down (at light load the core's swing
// hardly falls with them, and the copper's loss is next to none), the scan
// ends once this many counts have lowered the best total by less than
// kLeastGain of it: an engineer would not wind them for that.
constexpr std::size_t kGainWindow = 10;
constexpr double kLeastGain = 0.01;

// The fields of the tab's own ring and wire that a suggestion clears.
constexpr CoreField kOwnRingAndWire[] = {CoreField::Part,
                                         CoreField::Shape,
                                         CoreField::OuterDiameter,
                                         CoreField::InnerDiameter,
                                         CoreField::Height,
                                         CoreField::InductanceFactor,
                                         CoreField::InductanceTolerance,
                                         CoreField::InductanceFactorSource,
                                         CoreField::Area,
                                         CoreField::Surface,
                                         CoreField::Wire,
                                         CoreField::Conductor,
                                         CoreField::WireOuter};

// A core to try: a part with its material, or a shape with a material.
struct Core {
    const magnetics::Part* part;  // null: the shape alone
    const magnetics::Shape* shape;
    const magnetics::Material* material;
};

// A wire to try, of one allowed kind; each kind thickest copper first.
struct WireChoice {
    const magnetics::Wire* wire;
    double copperArea;  // mm², one strand of the choice
};
using WireKinds = std::vector<std::vector<WireChoice>>;

// The kind of a catalogue wire, where it is one the search knows.
std::optional<WireKind> KindOf(const magnetics::Wire& w) {
    if (w.kind == magnetics::WireKind::Litz) return WireKind::Litz;
    if (w.standard == "IEC 60317" && w.grade == "grade 1") return WireKind::Grade1;
    if (w.standard == "IEC 60317" && w.grade == "grade 2") return WireKind::Grade2;
    if (w.grade == "heavy") return WireKind::Heavy;
    return std::nullopt;
}

bool Fired(const analysis::Result& result, CheckId id) {
    return std::any_of(result.checks.begin(), result.checks.end(),
                       [id](const analysis::Check& c) { return c.id == id; });
}

// The text a figure is typed with, as a choice writes it.
std::string Typed(double value) { return analysis::OwnedText(value); }

// Applies one edit as typing it does: the text, the choices it moves, the
// recalculation.
void Apply(worksheet::Workbook& book, worksheet::Tab tab, const Edit& edit,
           const magnetics::MaterialSource& source) {
    worksheet::Sheet& sheet = book[tab];
    const worksheet::Sheet before = sheet;
    const auto cell = worksheet::CellByName(edit.first);
    if (cell) {
        sheet[*cell] = edit.second;
    } else if (const auto field = worksheet::CoreFieldByKey(edit.first)) {
        sheet.Core(*field) = edit.second;
    }
    analysis::FollowChoices(before, sheet, source);
    if (cell || sheet.cells != before.cells) worksheet::Recalculate(book);
}

// What one core gives: its best suggestion, or why none.
struct CoreOutcome {
    std::optional<Suggestion> best;
    std::optional<Rejection> rejection;
};

class CoreSearch {
  public:
    CoreSearch(const worksheet::Workbook& book, worksheet::Tab tab,
               const magnetics::MaterialSource& source, const Options& options,
               const WireKinds& wires, const Core& core)
        : tab_(tab), source_(source), options_(options), wires_(wires), core_(core), book_(book) {}

    CoreOutcome Run(const std::atomic<bool>& cancel);

  private:
    // The core's edits: the ring, the material, A_L where reduced, µ.
    std::vector<Edit> CoreEdits() const;
    // The tab with the core, N turns and no wire: the ripple and the core at
    // their limits (A_L's tolerance both ways), as the tab's checks judge them.
    enum class Turns { Pass, RippleAbove, CoreBeyond, Unknown };
    Turns JudgeTurns(int turns) const;
    // The tab with the core, N turns and a wire of `strands` parallel wires.
    struct Trial {
        std::vector<Edit> edits;
        analysis::Result result;
    };
    Trial Wound(int turns, const magnetics::Wire& wire, int strands);
    // Whether a winding fits the bore within the fill limit and the wound size.
    bool Fits(const magnetics::Winding& w) const;
    // A floor under a winding's copper loss: its R_DC at the ambient
    // temperature (the choke is no cooler) times the least mean current over
    // the range, squared; within one count, the least RMS current's square
    // where it is known (at light load the ripple's RMS, which does not vanish
    // with the mean).
    double CopperFloor(const magnetics::Winding& w, double currentSquared) const;
    // The least floor of the wires that fit N turns.
    double LeastCopperLoss(int turns) const;
    // The wire of least copper loss at temperature for N turns; null when none fits.
    std::optional<Trial> BestWire(int turns, const std::atomic<bool>& cancel);
    Suggestion Describe(const Trial& trial, int turns) const;

    worksheet::Tab tab_;
    const magnetics::MaterialSource& source_;
    const Options& options_;
    const WireKinds& wires_;
    Core core_;
    worksheet::Workbook book_;  // the tab with the core's edits
    std::vector<Edit> coreEdits_;
    double fillLimit_ = worksheet::kDefaultFillLimit;
    double ambient_ = worksheet::kDefaultAmbient;  // °C
    double leastCurrent_ = 0;                      // A: the least mean current over the range
    // Per wire kind and strand count, the index of the wire of least copper
    // loss at the count wound last (where a scan of the next count starts).
    std::vector<std::optional<std::size_t>> leastWires_;
    // The waves of the core's counts: every wire of a count has the same.
    magnetics::SpectrumCache spectra_;
};

// The least square of the choke's RMS current (A²) over the points of the
// range where the losses are figured, with the choke under load of a tab's
// analysis: I² + ΔI²/12 where the current flows throughout, I_p²·(D + D₂)/3
// where it stops; 0 where the choke under load is not known. The harmonics
// the losses sum leave out less than 10⁻⁴ of the ripple's loss: the floor
// keeps a percent below.
double LeastRmsSquared(const analysis::Result& r) {
    if (!r.model || !r.core || !r.core->choke) return 0;
    const analysis::Model& m = *r.model;
    const analysis::ChokeUnderLoad& choke = *r.core->choke;
    const auto [from, to] = r.regulatingSpan.value_or(std::pair{m.low, m.high});
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < analysis::kRangePoints; ++i) {
        const double v = from == to ? from : from + (to - from) * i / (analysis::kRangePoints - 1);
        analysis::Model loaded = m;
        loaded.inductance = choke.InductanceAt(m.Current(v));
        const double ripple = loaded.Ripple(v), mean = loaded.Current(v);
        const double square = loaded.Continuous(v)
                                  ? mean * mean + ripple * ripple / 12
                                  : ripple * ripple * (loaded.Duty(v) + loaded.FallDuty(v)) / 3;
        least = std::min(least, square);
        if (from == to) break;
    }
    return std::isfinite(least) ? 0.99 * least : 0;
}

std::vector<Edit> CoreSearch::CoreEdits() const {
    const worksheet::Sheet& tab = book_[tab_];
    std::vector<Edit> edits;
    // Whatever the tab holds of its own ring and wire would outrank the
    // suggestion or judge it (a part before a shape, a typed A_e, the wound
    // surface, A_L and its tolerance): cleared first, so that the choke is
    // the suggestion's alone.
    for (CoreField field : kOwnRingAndWire) {
        if (!tab.Core(field).empty()) {
            edits.push_back({std::string(worksheet::CoreFieldKey(field)), ""});
        }
    }
    if (core_.part) {
        edits.push_back({"part", core_.part->part});
    } else {
        edits.push_back({"shape", core_.shape->id});
    }
    edits.push_back({"material", core_.material->id});
    // A powder maker's ring carries after-coating limits: its geometry's A_L
    // runs above the maker's, so the search takes it reduced.
    const bool coated = core_.material->Powder() && source_.Cores().Coated(core_.shape->id);
    if (coated) {
        const double factor = magnetics::InductanceFactor(
            magnetics::RingEffective(core_.shape->ring), core_.material->initialPermeability);
        edits.push_back({"al", Typed(factor * (1 - kCoatedReduction))});
        edits.push_back({std::string(worksheet::CoreFieldKey(CoreField::InductanceFactorSource)),
                         std::string(worksheet::kCoatedEstimate)});
    }
    // H14 the permeability the choke has: the material's µi, or on a coated
    // ring the one its reduced A_L implies, so that the sheet's own figures
    // (H, B, ΔB) are the choke's.
    const double mu = core_.material->initialPermeability * (coated ? 1 - kCoatedReduction : 1);
    edits.push_back({"H14", Typed(mu)});
    return edits;
}

CoreSearch::Turns CoreSearch::JudgeTurns(int turns) const {
    worksheet::Workbook book = book_;
    // The core's figures alone: no wire, so that no losses are solved.
    for (CoreField field : {CoreField::Wire, CoreField::Conductor, CoreField::WireOuter}) {
        book[tab_].Core(field).clear();
    }
    Apply(book, tab_, {"H15", std::to_string(turns)}, source_);
    const worksheet::Sheet& sheet = book[tab_];
    const analysis::Result result = analysis::Analyse(sheet, tab_, source_);
    const auto cases = analysis::WorstCasesOf(sheet, result);
    if (!cases || !result.core || !result.model || !result.core->rippleMaxAtLoad) {
        return Turns::Unknown;
    }
    const analysis::CoreResult& core = *result.core;
    const magnetics::Material& material = *core.data;
    const double saturation = core.saturation.value_or(std::numeric_limits<double>::infinity());
    const bool beyond =
        (core.fluxPeakMax && *core.fluxPeakMax >= saturation) || cases->fluxPeakMax >= saturation ||
        (material.rollOff && core.permeabilityAtPeak &&
         *core.permeabilityAtPeak < analysis::kSaturationShare) ||
        (!material.Powder() && cases->fluxPeakMax >= analysis::kFluxMargin * saturation);
    if (beyond) return Turns::CoreBeyond;
    const double limit = result.model->ripple * (1 + analysis::kRollOffTolerance);
    if (cases->rippleMax > limit || *core.rippleMaxAtLoad > limit) return Turns::RippleAbove;
    return Turns::Pass;
}

bool CoreSearch::Fits(const magnetics::Winding& w) const {
    if (!w.fits || w.fill * 100 > fillLimit_) return false;
    if (options_.maxOuter && w.woundOuter > *options_.maxOuter) return false;
    if (options_.maxHeight && w.woundHeight > *options_.maxHeight) return false;
    return true;
}

double CoreSearch::CopperFloor(const magnetics::Winding& w, double currentSquared) const {
    return w.resistance20 * magnetics::CopperResistivity(ambient_) /
           magnetics::kCopperResistivity20 * currentSquared;
}

CoreSearch::Trial CoreSearch::Wound(int turns, const magnetics::Wire& wire, int strands) {
    Trial trial;
    trial.edits = {
        {"wire", wire.id}, {"strands", std::to_string(strands)}, {"H15", std::to_string(turns)}};
    worksheet::Workbook book = book_;
    for (const Edit& edit : trial.edits) Apply(book, tab_, edit, source_);
    trial.result = analysis::Analyse(book[tab_], tab_, source_, &spectra_);
    return trial;
}

std::optional<CoreSearch::Trial> CoreSearch::BestWire(int turns, const std::atomic<bool>& cancel) {
    std::optional<Trial> best;
    // The least RMS current's square of this count, known once a wire is wound.
    double leastRmsSquared = 0;
    const auto copper = [](const Trial& t) {
        const auto& losses = t.result.build ? t.result.build->losses : std::nullopt;
        return losses ? losses->Copper() : std::numeric_limits<double>::infinity();
    };
    const auto strandCounts = static_cast<std::size_t>(options_.maxStrands);
    if (leastWires_.size() != wires_.size() * strandCounts) {
        leastWires_.assign(wires_.size() * strandCounts, std::nullopt);
    }
    for (std::size_t k = 0; k < wires_.size(); ++k) {
        const std::vector<WireChoice>& kind = wires_[k];
        for (int strands = 1; strands <= options_.maxStrands; ++strands) {
            std::optional<std::size_t>& least =
                leastWires_[k * strandCounts + static_cast<std::size_t>(strands - 1)];
            // Within a kind, toward thinner wires while the copper loss falls
            // (with AC loss a thinner wire can lose less): from the thickest
            // that fits, or from the wire of least loss at the count before
            // (the least moves by a size or so from one count to the next),
            // and then toward thicker ones while the loss falls.
            const std::size_t from = least && *least < kind.size() ? *least : 0;
            std::optional<double> previous, atFrom;
            bool thinnerLost = false;  // a thinner wire than `from` lost less
            least.reset();
            for (std::size_t i = from; i < kind.size(); ++i) {
                if (cancel) return best;
                const WireChoice& choice = kind[i];
                const magnetics::Winding w =
                    magnetics::Wind(core_.shape->ring, choice.wire->geometry, strands, turns);
                if (!Fits(w)) continue;
                // Its DC loss alone at the ambient temperature is no less than
                // the best's whole copper loss: so are the thinner ones'.
                if (best && CopperFloor(w, std::max(leastCurrent_ * leastCurrent_,
                                                    leastRmsSquared)) >= copper(*best)) {
                    break;
                }
                Trial trial = Wound(turns, *choice.wire, strands);
                if (leastRmsSquared == 0) leastRmsSquared = LeastRmsSquared(trial.result);
                const double loss = copper(trial);
                if (previous && loss > *previous) break;
                if (previous) thinnerLost = true;
                if (!atFrom && i == from) atFrom = loss;
                previous = loss;
                least = i;
                if (!best || loss < copper(*best)) best = std::move(trial);
            }
            if (thinnerLost) continue;
            // From the count before's least: thicker ones while the loss falls
            // (also where the floor stopped the scan at it: a thicker wire's
            // floor is lower); a thicker wire that does not fit is followed by
            // none that does.
            double thicker = atFrom.value_or(std::numeric_limits<double>::infinity());
            for (std::size_t i = from; i-- > 0;) {
                if (cancel) return best;
                const WireChoice& choice = kind[i];
                const magnetics::Winding w =
                    magnetics::Wind(core_.shape->ring, choice.wire->geometry, strands, turns);
                if (!Fits(w)) break;
                Trial trial = Wound(turns, *choice.wire, strands);
                const double loss = copper(trial);
                if (loss > thicker) break;
                thicker = loss;
                least = i;
                if (!best || loss < copper(*best)) best = std::move(trial);
            }
        }
    }
    return best;
}

double CoreSearch::LeastCopperLoss(int turns) const {
    double least = std::numeric_limits<double>::infinity();
    for (const std::vector<WireChoice>& kind : wires_) {
        for (int strands = 1; strands <= options_.maxStrands; ++strands) {
            for (const WireChoice& choice : kind) {
                const magnetics::Winding w =
                    magnetics::Wind(core_.shape->ring, choice.wire->geometry, strands, turns);
                if (!Fits(w)) continue;
                // The mean's floor: it only rises with the turns.
                least = std::min(least, CopperFloor(w, leastCurrent_ * leastCurrent_));
                break;  // thinner wires of the kind have more resistance
            }
        }
    }
    return least;
}

Suggestion CoreSearch::Describe(const Trial& trial, int turns) const {
    const analysis::Result& r = trial.result;
    const analysis::CoreResult& core = *r.core;
    const analysis::ChokeBuild& build = *r.build;
    const analysis::ChokeBuild::Losses& losses = *build.losses;
    Suggestion s;
    if (core_.part) {
        s.maker = core_.part->maker;
        s.part = core_.part->part;
    }
    s.shape = core_.shape->id;
    s.material = core_.material->id;
    s.turns = turns;
    s.wire = build.wire;
    s.strands = build.strands;
    s.layers = build.winding.Layers();
    s.fill = build.winding.fill * 100;
    if (build.inductanceFactorTyped) s.reducedFactor = build.inductanceFactor;
    s.inductanceNoLoad = core.inductanceNoLoad.value_or(0);
    s.inductanceAtLoad = core.inductanceAtLoad.value_or(0);
    s.rippleMaxAtLoad = core.rippleMaxAtLoad.value_or(0);
    s.fluxPeakMax = core.fluxPeakMax.value_or(0);
    s.permeabilityAtPeak = core.permeabilityAtPeak.value_or(0);
    s.coreLoss = losses.core;
    s.copperDc = losses.copperDc;
    s.copperRipple = losses.copperRipple;
    s.copperEddy = losses.copperEddy;
    s.totalLoss = losses.Total();
    s.temperatureRise = losses.temperature ? *losses.temperature - build.ambient : 0;
    s.volume = build.winding.volume;
    s.woundOuter = build.winding.woundOuter;
    s.edits = coreEdits_;
    s.edits.insert(s.edits.end(), trial.edits.begin(), trial.edits.end());
    return s;
}

CoreOutcome CoreSearch::Run(const std::atomic<bool>& cancel) {
    coreEdits_ = CoreEdits();
    for (const Edit& edit : coreEdits_) Apply(book_, tab_, edit, source_);
    const worksheet::Sheet& sheet = book_[tab_];
    fillLimit_ = analysis::FillLimitOf(sheet);
    // The fewest turns: from below those that give the inductance needed at
    // no load with A_L at its nominal figure (the tolerance and the roll-off
    // only ask for more), upward.
    const analysis::Result bare = analysis::Analyse(sheet, tab_, source_);
    if (!bare.model) return {std::nullopt, Rejection::Unjudged};
    const auto factorText = sheet.Core(CoreField::InductanceFactor);
    const double factor = !factorText.empty() ? worksheet::ReadDouble(factorText).value_or(1)
                                              : magnetics::InductanceFactor(
                                                    magnetics::RingEffective(core_.shape->ring),
                                                    core_.material->initialPermeability);
    const double fewestAtNominal = std::sqrt(bare.model->inductance / (factor * 1E-9 * 1.01));
    if (!std::isfinite(fewestAtNominal)) return {std::nullopt, Rejection::Unjudged};
    int turns = std::max(
        1, static_cast<int>(std::floor(std::min<double>(fewestAtNominal, kMostTurns + 1))));
    const int start = turns;
    std::optional<int> fewest;
    Turns judged = Turns::RippleAbove;
    for (; turns <= kMostTurns && !cancel; ++turns) {
        judged = JudgeTurns(turns);
        if (judged == Turns::Pass) {
            fewest = turns;
            break;
        }
        if (judged == Turns::CoreBeyond || judged == Turns::Unknown) break;
    }
    // Where the inductance the range needs is no floor (light load, the
    // current stopping each period), the start may already pass, or drive
    // the core beyond its limits where fewer turns would not: downward, while
    // fewer turns pass.
    if (turns == start && (judged == Turns::Pass || judged == Turns::CoreBeyond)) {
        for (int n = start - 1; n >= 1 && !cancel; --n) {
            const Turns below = JudgeTurns(n);
            if (below == Turns::Pass) {
                fewest = n;
            } else if (fewest || below != Turns::CoreBeyond) {
                break;
            }
        }
    }
    if (cancel) return {};
    if (!fewest) {
        return {std::nullopt,
                judged == Turns::Unknown ? Rejection::Unjudged : Rejection::Saturation};
    }

    // The least total loss over the counts from the fewest up, each with its
    // best wire; a count whose copper loss cannot be below the best total
    // found ends the search (the copper's floor only rises with the turns).
    const analysis::Model& m = *bare.model;
    leastCurrent_ = std::min(m.Current(m.low), m.Current(m.high));
    ambient_ = analysis::AmbientOf(sheet);
    CoreOutcome outcome{std::nullopt, std::nullopt};
    // Counts tried since the least total loss of any count so far (passing
    // or not: past it, more turns only add loss, and heat and saturation).
    int sinceLeast = 0;
    double leastTotal = std::numeric_limits<double>::infinity();
    std::vector<double> bestTotals;  // the best passing total after each count
    for (int n = *fewest; n <= *fewest + kMostExtraTurns && !cancel;
         n += 1 + (n - *fewest) / kDenseCounts, ++sinceLeast) {
        if (outcome.best && LeastCopperLoss(n) >= outcome.best->totalLoss) break;
        // The loss steps up where the best wire steps down a size, and may
        // fall again over the next counts: a few are tried past a rise.
        if (sinceLeast > kCountsPastTheLeast) break;
        if (bestTotals.size() > kGainWindow) {
            const double now = bestTotals.back();
            const double before = bestTotals[bestTotals.size() - 1 - kGainWindow];
            if (std::isfinite(before) && now > (1 - kLeastGain) * before) break;
        }
        if (n > *fewest && JudgeTurns(n) != Turns::Pass) break;
        const auto trial = BestWire(n, cancel);
        if (!trial) {
            // No wire fits: more turns fit no better.
            if (!outcome.best && !outcome.rejection) outcome.rejection = Rejection::Window;
            break;
        }
        const analysis::Result& r = trial->result;
        // No losses, or no core loss (a ferrite beyond its fits): no total to
        // rank and no temperature to judge.
        if (!r.build || !r.build->losses || !r.build->losses->coreFigured) {
            if (!outcome.best && !outcome.rejection) {
                outcome.rejection =
                    r.build && r.build->losses ? Rejection::Unjudged : Rejection::Temperature;
            }
            break;
        }
        if (r.build->losses->Total() < leastTotal) {
            leastTotal = r.build->losses->Total();
            sinceLeast = 0;
        }
        const auto reason = [&]() -> std::optional<Rejection> {
            if (Fired(r, CheckId::RollOff) || Fired(r, CheckId::Saturation) ||
                Fired(r, CheckId::FluxMargin)) {
                return Rejection::Saturation;
            }
            if (Fired(r, CheckId::WindingFit)) return Rejection::Window;
            if (!r.build || !r.build->losses || !r.build->losses->temperature ||
                Fired(r, CheckId::ThermalRunaway) || Fired(r, CheckId::TemperatureRise)) {
                return Rejection::Temperature;
            }
            return std::nullopt;
        }();
        if (reason) {
            if (!outcome.best && !outcome.rejection) outcome.rejection = reason;
        } else if (!outcome.best || r.build->losses->Total() < outcome.best->totalLoss) {
            outcome.best = Describe(*trial, n);
            outcome.rejection.reset();
        }
        bestTotals.push_back(outcome.best ? outcome.best->totalLoss
                                          : std::numeric_limits<double>::infinity());
    }
    if (cancel) return {};
    if (!outcome.best && !outcome.rejection) outcome.rejection = Rejection::Window;
    return outcome;
}

// Every candidate core in the catalogue's order.
std::vector<Core> Candidates(const magnetics::MaterialSource& source, const Options& options) {
    const auto allowed = [&](const magnetics::Material& m) {
        const auto family = FamilyOf(m);
        return family && options.families[static_cast<std::size_t>(*family)];
    };
    std::vector<Core> cores;
    const magnetics::CoreCatalogue& catalogue = source.Cores();
    const magnetics::MaterialLibrary& library = source.Library();
    if (options.allShapes) {
        for (const magnetics::Shape& shape : catalogue.shapes) {
            for (const magnetics::Material& m : library.materials) {
                if (allowed(m)) cores.push_back({nullptr, &shape, &m});
            }
        }
        return cores;
    }
    for (const magnetics::Part& part : catalogue.parts) {
        const magnetics::Material* m =
            part.materialId.empty() ? nullptr : library.Find(part.materialId);
        const magnetics::Shape* shape = catalogue.FindShape(part.shape);
        if (m && shape && allowed(*m)) cores.push_back({&part, shape, m});
    }
    return cores;
}

double RankedBy(const Suggestion& s, SortBy sort) {
    switch (sort) {
        case SortBy::Loss:
            return s.totalLoss;
        case SortBy::Volume:
            return s.volume;
        case SortBy::Diameter:
        case SortBy::Count:
            break;
    }
    return s.woundOuter;
}

}  // namespace

std::string_view FamilyName(Family family) {
    return kFamilyNames[static_cast<std::size_t>(family)];
}

std::optional<Family> FamilyOf(const magnetics::Material& material) {
    if (material.family == "iron-powder") return Family::IronPowder;
    if (material.family == "ferrite") return Family::Ferrite;
    for (Family f : {Family::Mpp, Family::HighFlux, Family::Sendust}) {
        const std::string prefix = std::string(FamilyName(f)) + "-";
        if (material.id.rfind(prefix, 0) == 0) return f;
    }
    return std::nullopt;
}

std::string_view WireKindName(WireKind kind) {
    return kWireKindNames[static_cast<std::size_t>(kind)];
}

std::string_view SortName(SortBy sort) { return kSortNames[static_cast<std::size_t>(sort)]; }

std::string_view RejectionName(Rejection rejection) {
    return kRejectionNames[static_cast<std::size_t>(rejection)];
}

bool OnParetoFront(double totalLoss, double volume, const std::vector<Suggestion>& suggestions) {
    return std::none_of(suggestions.begin(), suggestions.end(), [&](const Suggestion& o) {
        return (o.totalLoss < totalLoss && o.volume <= volume) ||
               (o.totalLoss <= totalLoss && o.volume < volume);
    });
}

void ApplyEdits(worksheet::Workbook& book, worksheet::Tab tab, const std::vector<Edit>& edits,
                const magnetics::MaterialSource& source) {
    for (const Edit& edit : edits) Apply(book, tab, edit, source);
}

Outcome Suggest(const worksheet::Workbook& book, worksheet::Tab tab,
                const magnetics::MaterialSource& source, const Options& options, Progress& progress,
                unsigned threads) {
    // Read before the threads start: the source parses on first use.
    source.Library();
    source.Cores();
    source.Wires();
    const std::vector<Core> cores = Candidates(source, options);
    WireKinds wires(kWireKindCount);
    for (const magnetics::Wire& w : source.Wires().wires) {
        const auto kind = KindOf(w);
        if (kind && options.wires[static_cast<std::size_t>(*kind)] && w.geometry.Valid()) {
            wires[static_cast<std::size_t>(*kind)].push_back({&w, w.geometry.CopperArea()});
        }
    }
    for (auto& kind : wires) {
        std::stable_sort(kind.begin(), kind.end(), [](const WireChoice& a, const WireChoice& b) {
            return a.copperArea > b.copperArea;
        });
    }

    Outcome outcome;
    outcome.candidates = cores.size();
    progress.total = cores.size();
    progress.done = 0;
    std::vector<CoreOutcome> results(cores.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < cores.size() && !progress.cancel; i = next++) {
            CoreSearch search(book, tab, source, options, wires, cores[i]);
            results[i] = search.Run(progress.cancel);
            ++progress.done;
        }
    };
    if (threads == 0) threads = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    outcome.cancelled = progress.cancel;

    std::vector<Suggestion> kept;
    for (CoreOutcome& r : results) {
        if (r.best) {
            kept.push_back(std::move(*r.best));
        } else if (r.rejection) {
            ++outcome.rejected[static_cast<std::size_t>(*r.rejection)];
        }
    }
    for (Suggestion& s : kept) s.pareto = OnParetoFront(s.totalLoss, s.volume, kept);
    std::stable_sort(kept.begin(), kept.end(), [&](const Suggestion& a, const Suggestion& b) {
        return RankedBy(a, options.sort) < RankedBy(b, options.sort);
    });
    if (kept.size() > static_cast<std::size_t>(std::max(0, options.top))) {
        kept.resize(static_cast<std::size_t>(std::max(0, options.top)));
    }
    outcome.suggestions = std::move(kept);
    return outcome;
}

}  // namespace search
