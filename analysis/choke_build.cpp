#include "analysis/choke_build.h"

#include "analysis/analysis.h"
#include "magnetics/copper.h"
#include "magnetics/copper_loss.h"
#include "magnetics/core_loss.h"
#include "magnetics/thermal.h"
#include "worksheet/conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>
#include <span>

namespace analysis {
namespace {

using worksheet::CoreField;

std::optional<double> Number(const worksheet::Sheet& sheet, CoreField field) {
    const std::string& text = sheet.Core(field);
    if (text.empty()) return std::nullopt;
    const auto value = worksheet::ReadDouble(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return *value;
}

std::string Key(CoreField field) { return std::string(worksheet::CoreFieldKey(field)); }

// The first problem found is the one named.
void Note(std::optional<BuildProblem>* problem, std::string input, BuildFault fault,
          BuildEffect effect = BuildEffect::NoChoke, std::string other = {}, double low = 0,
          double high = 0, std::string typed = {}) {
    if (problem && !*problem) {
        *problem = BuildProblem{std::move(input), fault, effect, std::move(other), low, high,
                                std::move(typed)};
    }
}

// A typed figure within [low, high]: nullopt where empty; where it is not a
// number or beyond the range, nullopt and the problem noted.
std::optional<double> Figure(const worksheet::Sheet& sheet, CoreField field,
                             const double (&range)[2], BuildEffect effect,
                             std::optional<BuildProblem>* problem) {
    if (sheet.Core(field).empty()) return std::nullopt;
    const auto value = Number(sheet, field);
    if (!value) {
        Note(problem, Key(field), BuildFault::NotANumber, effect);
        return std::nullopt;
    }
    if (!(*value >= range[0] && *value <= range[1])) {
        Note(problem, Key(field), BuildFault::OutOfRange, effect, {}, range[0], range[1]);
        return std::nullopt;
    }
    return value;
}

constexpr double kAmbientRange[] = {kLeastAmbient, kMostAmbient};

// The ring: a part's shape, a shape, or typed dimensions.
bool FindRing(const worksheet::Sheet& sheet, const magnetics::CoreCatalogue& cores,
              const magnetics::MaterialLibrary& library, ChokeBuild& build,
              std::optional<BuildProblem>* problem = nullptr) {
    const std::string& partNumber = sheet.Core(CoreField::Part);
    const std::string& shapeId = sheet.Core(CoreField::Shape);
    if (!partNumber.empty() || !shapeId.empty()) {
        const magnetics::Part* part = partNumber.empty() ? nullptr : cores.FindPart(partNumber);
        if (!partNumber.empty() && !part) {
            Note(problem, Key(CoreField::Part), BuildFault::NotInCatalogue, BuildEffect::NoChoke,
                 {}, 0, 0, partNumber);
            return false;
        }
        const magnetics::Shape* shape = cores.FindShape(part ? part->shape : shapeId);
        if (!shape) {
            Note(problem, Key(CoreField::Shape), BuildFault::NotInCatalogue, BuildEffect::NoChoke,
                 {}, 0, 0, part ? part->shape : shapeId);
            return false;
        }
        build.part = part ? part->part : std::string();
        if (part && (part->materialId.empty() || !library.Find(part->materialId))) {
            build.partMaterialNotInTable = part->material;
        }
        build.shape = shape->id;
        build.ring = shape->ring;
        build.coatedRing = build.coatedEstimate = cores.Coated(shape->id);
        return true;
    }
    std::optional<double> dimensions[3];
    const CoreField fields[] = {CoreField::OuterDiameter, CoreField::InnerDiameter,
                                CoreField::Height};
    for (int i = 0; i < 3; ++i) {
        if (sheet.Core(fields[i]).empty()) {
            Note(problem, Key(fields[i]), BuildFault::Missing);
            return false;
        }
        dimensions[i] =
            Figure(sheet, fields[i], magnetics::kRingDimensionRange, BuildEffect::NoChoke, problem);
        if (!dimensions[i]) return false;
    }
    build.ring = {*dimensions[0], *dimensions[1], *dimensions[2]};
    if (!build.ring.Valid()) {
        Note(problem, Key(CoreField::InnerDiameter), BuildFault::NotBelow, BuildEffect::NoChoke,
             Key(CoreField::OuterDiameter));
        return false;
    }
    return true;
}

bool FindWire(const worksheet::Sheet& sheet, const magnetics::WireCatalogue& wires,
              ChokeBuild& build, magnetics::WireGeometry& geometry,
              std::optional<BuildProblem>* problem = nullptr) {
    const std::string& id = sheet.Core(CoreField::Wire);
    if (!id.empty()) {
        const magnetics::Wire* wire = wires.Find(id);
        if (!wire) {
            Note(problem, Key(CoreField::Wire), BuildFault::NotInCatalogue, BuildEffect::NoChoke,
                 {}, 0, 0, id);
            return false;
        }
        build.wire = wire->id;
        geometry = wire->geometry;
        return geometry.Valid();
    }
    const bool conductorTyped = !sheet.Core(CoreField::Conductor).empty();
    const bool outerTyped = !sheet.Core(CoreField::WireOuter).empty();
    // No wire chosen yet: nothing to name.
    if (!conductorTyped && !outerTyped) return false;
    for (auto [field, typed] : {std::pair{CoreField::Conductor, conductorTyped},
                                std::pair{CoreField::WireOuter, outerTyped}}) {
        if (!typed) {
            Note(problem, Key(field), BuildFault::Missing);
            return false;
        }
    }
    const auto conductor = Figure(sheet, CoreField::Conductor, magnetics::kWireDiameterRange,
                                  BuildEffect::NoChoke, problem);
    const auto outer = Figure(sheet, CoreField::WireOuter, magnetics::kWireDiameterRange,
                              BuildEffect::NoChoke, problem);
    if (!conductor || !outer) return false;
    geometry = {*conductor, *outer};
    if (!geometry.Valid()) {
        Note(problem, Key(CoreField::Conductor), BuildFault::Above, BuildEffect::NoChoke,
             Key(CoreField::WireOuter));
        return false;
    }
    return true;
}

// The choke's current and flux at one input voltage, under load.
struct PointWave {
    double input;
    std::shared_ptr<const magnetics::Spectrum> current;
    std::vector<magnetics::FluxSegment> flux;
    double swing;  // T
};

PointWave WaveAt(const Model& m, const ChokeUnderLoad& choke, double v,
                 magnetics::SpectrumCache& spectra) {
    Model loaded = m;
    loaded.inductance = choke.InductanceAt(m.Current(v));
    const double duty = loaded.Duty(v);
    const double fall = loaded.FallDuty(v);
    const double ripple = loaded.Ripple(v);
    PointWave wave{
        v,
        spectra.Of(loaded.Continuous(v)
                       ? magnetics::CurrentWaveform::Continuous(loaded.Current(v), ripple, duty)
                       : magnetics::CurrentWaveform::Discontinuous(ripple, duty, fall)),
        {},
        0};
    const double share = choke.Share(choke.turns * loaded.Current(v) / choke.length);
    wave.swing = kMu0 * choke.permeability * choke.turns * share * ripple / choke.length;
    const double period = 1 / m.frequency;
    wave.flux = {{wave.swing, duty * period}, {-wave.swing, fall * period}};
    return wave;
}

// The core loss density (W/m³) of a wave at a temperature, by iGSE and by the
// first-order method; null where the fit has no range for the frequency.
std::optional<std::pair<double, double>> CoreDensity(const magnetics::Material& material,
                                                     const PointWave& wave, double frequency,
                                                     double temperature) {
    const magnetics::CoreLoss& loss = material.coreLoss;
    if (loss.form == magnetics::LossForm::IronPowder) {
        const magnetics::IronPowderFit fit{loss.a, loss.b, loss.c, loss.d};
        const auto first = magnetics::LossDensity(loss, frequency, wave.swing / 2);
        return std::pair{magnetics::IronPowderDensity(fit, wave.swing, wave.flux, frequency),
                         first.value_or(0)};
    }
    const double t = material.Powder() ? magnetics::kLossTemperature : temperature;
    const auto terms = magnetics::SteinmetzAt(loss, frequency, t);
    if (!terms) return std::nullopt;
    const magnetics::Steinmetz fit{terms->k, terms->alpha, terms->beta};
    return std::pair{magnetics::IgseDensity(fit, wave.swing, wave.flux, frequency),
                     magnetics::FirstOrderDensity(fit, wave.swing, frequency)};
}

// Where a choke of the range loses most is sought at these inputs: points
// across the range (its ends among them), where the loaded choke's ripple,
// peak current and flux swing are largest, and where its current starts to
// stop each period (found by bisection between points of either mode).
std::vector<double> LossInputs(const Model& m, const CoreResult& core, double from, double to) {
    std::vector<double> inputs;
    for (int i = 0; i < kRangePoints; ++i) {
        inputs.push_back(from == to ? from : from + (to - from) * i / (kRangePoints - 1));
        if (from == to) return inputs;
    }
    for (const auto& named :
         {core.rippleInputAtLoad, core.peakInputAtLoad, core.swingInputAtLoad}) {
        if (named && *named > from && *named < to) inputs.push_back(*named);
    }
    if (core.choke) {
        const ChokeUnderLoad& choke = *core.choke;
        const auto continuous = [&](double v) {
            Model loaded = m;
            loaded.inductance = choke.InductanceAt(m.Current(v));
            return loaded.Continuous(v);
        };
        for (int i = 0; i + 1 < kRangePoints; ++i) {
            double a = inputs[i], b = inputs[i + 1];
            const bool modeA = continuous(a);
            if (modeA == continuous(b)) continue;
            for (int step = 0; step < 40 && b - a > 1E-9 * std::fabs(b); ++step) {
                const double middle = (a + b) / 2;
                (continuous(middle) == modeA ? a : b) = middle;
            }
            inputs.push_back((a + b) / 2);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    inputs.erase(std::unique(inputs.begin(), inputs.end()), inputs.end());
    return inputs;
}

// Near the largest of a sampled f (the point m, its neighbours a and b, a
// bracket where m is inside), the argument of a larger value where there is
// one: the vertex of the parabola through the three, a few times, the bracket
// kept around the largest so far (a golden-section step where the vertex
// falls outside it or on its point). At an end of the samples (m equal to a
// or b) the middle towards the neighbour is tried first.
template <typename F>
double RefinedMaximum(F f, double a, double m, double b, double fa, double fm, double fb) {
    constexpr double kGolden = 0.381966;
    if (m == a || m == b) {
        const double other = m == a ? b : a;
        const double fOther = m == a ? fb : fa;
        const double middle = (m + other) / 2;
        const double fMiddle = f(middle);
        if (!(fMiddle > fm)) return m;
        a = std::min(m, other);
        b = std::max(m, other);
        fa = a == m ? fm : fOther;
        fb = b == m ? fm : fOther;
        m = middle;
        fm = fMiddle;
    }
    for (int step = 0; step < 5 && b - a > 1E-9 * std::fabs(m); ++step) {
        const double p = (m - a) * (m - a) * (fm - fb) - (m - b) * (m - b) * (fm - fa);
        const double q = (m - a) * (fm - fb) - (m - b) * (fm - fa);
        double x = q != 0 ? m - p / (2 * q) : m;
        const double least = 1E-6 * (b - a);
        if (!(x > a + least && x < b - least) || std::fabs(x - m) < least) {
            x = m - a > b - m ? m - kGolden * (m - a) : m + kGolden * (b - m);
        }
        const double fx = f(x);
        if (fx > fm) {
            (x < m ? b : a) = m;
            (x < m ? fb : fa) = fm;
            m = x;
            fm = fx;
        } else {
            (x < m ? a : b) = x;
            (x < m ? fa : fb) = fx;
        }
    }
    return m;
}

constexpr CoreField kRingFields[] = {CoreField::Shape, CoreField::Part, CoreField::OuterDiameter,
                                     CoreField::InnerDiameter, CoreField::Height};
constexpr CoreField kWireFields[] = {CoreField::Wire, CoreField::Conductor, CoreField::WireOuter,
                                     CoreField::Strands};

bool Differ(const worksheet::Sheet& a, const worksheet::Sheet& b,
            std::span<const CoreField> fields) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](CoreField f) { return a.Core(f) != b.Core(f); });
}

// H15's turns (at least one: a part of one has no winding to speak of) and
// the wires wound side by side (a whole number, 1 when empty), where usable.
std::optional<std::pair<double, int>> TurnsAndStrands(
    const worksheet::Sheet& sheet, std::optional<BuildProblem>* problem = nullptr) {
    const auto turns = worksheet::ReadSingle(sheet[worksheet::Cell::H15]);
    const std::string h15(worksheet::CellName(worksheet::Cell::H15));
    if (!turns || !std::isfinite(*turns)) {
        Note(problem, h15, BuildFault::NotANumber);
        return std::nullopt;
    }
    if (!(*turns >= kTurnsRange[0] && *turns <= kTurnsRange[1])) {
        Note(problem, h15, BuildFault::OutOfRange, BuildEffect::NoChoke, {}, kTurnsRange[0],
             kTurnsRange[1]);
        return std::nullopt;
    }
    double strands = 1;
    if (!sheet.Core(CoreField::Strands).empty()) {
        const auto typed =
            Figure(sheet, CoreField::Strands, kStrandsRange, BuildEffect::NoChoke, problem);
        if (!typed) return std::nullopt;
        if (*typed != std::floor(*typed)) {
            Note(problem, Key(CoreField::Strands), BuildFault::NotWhole);
            return std::nullopt;
        }
        strands = *typed;
    }
    return std::pair{static_cast<double>(*turns), static_cast<int>(strands)};
}

// R_DC at 20 °C of the tab's ring, wire, strands and H15, where all are known.
std::optional<double> OwnedResistance(const worksheet::Sheet& sheet,
                                      const magnetics::MaterialSource& source) {
    ChokeBuild build;
    magnetics::WireGeometry wire;
    if (!FindRing(sheet, source.Cores(), source.Library(), build) ||
        !FindWire(sheet, source.Wires(), build, wire)) {
        return std::nullopt;
    }
    const auto winding = TurnsAndStrands(sheet);
    if (!winding) return std::nullopt;
    return magnetics::Wind(build.ring, wire, winding->second, winding->first).resistance20;
}

}  // namespace

std::optional<ToleranceCases> WorstCasesOf(const worksheet::Sheet& sheet, const Result& result) {
    if (!result.core || !result.core->choke || !result.core->data || !result.model) {
        return std::nullopt;
    }
    const Model& m = *result.model;
    const ChokeUnderLoad& choke = *result.core->choke;
    const magnetics::Material& material = *result.core->data;
    const auto [from, to] = result.regulatingSpan.value_or(std::pair{m.low, m.high});
    const double tolerance = AlTolerance(sheet, material);
    ToleranceCases cases{tolerance, 0, from, 0, from};
    ChokeUnderLoad low = choke, high = choke;
    for (auto [scaled, factor] :
         {std::pair{&low, 1 - tolerance / 100}, std::pair{&high, 1 + tolerance / 100}}) {
        scaled->inductance *= factor;
        scaled->permeability *= factor;
    }
    for (int i = 0; i < kRangePoints; ++i) {
        const double v = from == to ? from : from + (to - from) * i / (kRangePoints - 1);
        Model loaded = m;
        loaded.inductance = low.InductanceAt(m.Current(v));
        if (const double r = loaded.Ripple(v); r > cases.rippleMax) {
            cases.rippleMax = r;
            cases.rippleInput = v;
        }
        loaded.inductance = high.InductanceAt(m.Current(v));
        if (const double b = high.FluxOf(loaded.Peak(v)); b > cases.fluxPeakMax) {
            cases.fluxPeakMax = b;
            cases.fluxInput = v;
        }
        if (from == to) break;
    }
    return cases;
}

namespace {

bool Fired(const Result& result, CheckId id) {
    return std::any_of(result.checks.begin(), result.checks.end(),
                       [id](const Check& c) { return c.id == id; });
}

// A_L's tolerance judged: the ripple at its low end against C8, the peak flux
// density at its high end against the saturation level (and a gapped
// ferrite's margin). A check the nominal A_L already fires stays as it is.
void JudgeTolerance(Result& result, ChokeBuild& b, std::vector<Check>& checks) {
    if (!b.tolerance || !result.model || !result.core) return;
    const CoreResult& core = *result.core;
    if (b.rippleMaxWorstCase && !Fired(result, CheckId::RollOff) &&
        *b.rippleMaxWorstCase > result.model->ripple * (1 + kRollOffTolerance)) {
        b.rollOffAtTolerance = true;
        checks.push_back({CheckId::RollOff, SeverityOf(CheckId::RollOff)});
    }
    if (!b.fluxPeakMaxWorstCase || !core.saturation || !core.data ||
        Fired(result, CheckId::Saturation)) {
        return;
    }
    if (*b.fluxPeakMaxWorstCase >= *core.saturation) {
        b.saturationAtTolerance = true;
        std::erase_if(result.checks, [](const Check& c) { return c.id == CheckId::FluxMargin; });
        checks.push_back({CheckId::Saturation, SeverityOf(CheckId::Saturation)});
    } else if (!core.data->Powder() && !Fired(result, CheckId::FluxMargin) &&
               *b.fluxPeakMaxWorstCase >= kFluxMargin * *core.saturation) {
        b.fluxMarginAtTolerance = true;
        checks.push_back({CheckId::FluxMargin, SeverityOf(CheckId::FluxMargin)});
    }
}

}  // namespace

void JudgeBuild(Result& result) {
    // A ring named whose choke cannot be figured: the rise waits for it, not
    // for a typed A_s.
    if (result.buildProblem && result.core &&
        result.buildProblem->effect != BuildEffect::DefaultUsed) {
        const NotJudged why = result.buildProblem->effect == BuildEffect::NoChoke
                                  ? NotJudged::RiseNoBuild
                                  : NotJudged::RiseNoBuildLosses;
        for (NotJudged& n : result.core->notChecked) {
            if (n == NotJudged::RiseNoSurface) n = why;
        }
    }
    if (!result.build) return;
    ChokeBuild& b = *result.build;
    std::vector<Check> checks;
    JudgeTolerance(result, b, checks);
    if (b.coatedRing && b.inductanceFactorTyped && b.impliedPermeability && result.core &&
        result.core->data && result.core->data->Powder()) {
        const double share = *b.impliedPermeability / result.core->data->initialPermeability;
        if (share >= kCoatedShare[0] * 0.95 && share <= kCoatedShare[1] * 1.05) {
            std::erase_if(result.checks,
                          [](const Check& c) { return c.id == CheckId::MaterialPermeability; });
        }
    }
    if (!b.winding.fits) {
        checks.push_back({CheckId::WindingFit, Severity::Error});
    } else if (b.winding.fill * 100 > b.fillLimit) {
        checks.push_back({CheckId::WindingFit, Severity::Warning});
    }
    const bool powder = result.core && result.core->data && result.core->data->Powder();
    if (b.coatedEstimate && powder) {
        checks.push_back({CheckId::CoatedEstimate, SeverityOf(CheckId::CoatedEstimate)});
    }
    if (b.resistanceTyped) {
        checks.push_back({CheckId::ResistanceMismatch, SeverityOf(CheckId::ResistanceMismatch)});
    }
    if (b.losses) {
        const ChokeBuild::Losses& l = *b.losses;
        if (!l.temperature) {
            checks.push_back({CheckId::ThermalRunaway, SeverityOf(CheckId::ThermalRunaway)});
        }
        if (l.copperEddy > 0.2 * l.Copper()) {
            checks.push_back({CheckId::AcLoss, SeverityOf(CheckId::AcLoss)});
        }
        if (result.core) {
            // The temperature from the choke as built (or its runaway) replaces
            // the first-order rise.
            CoreResult& core = *result.core;
            std::erase_if(result.checks,
                          [](const Check& c) { return c.id == CheckId::TemperatureRise; });
            // Without the core loss the copper's temperature is a lower bound:
            // it judges a rise above the limit, not one within it.
            const bool riseAbove =
                l.temperature && core.riseLimit && *l.temperature - b.ambient > *core.riseLimit;
            const bool riseJudged = l.coreFigured || riseAbove;
            std::erase_if(core.notChecked, [&](NotJudged n) {
                return (n == NotJudged::RiseNoLoss && riseJudged) ||
                       n == NotJudged::RiseNoSurface || n == NotJudged::RiseNoBuild ||
                       n == NotJudged::RiseNoBuildLosses || n == NotJudged::RiseNoCopperLoss;
            });
            if (!riseJudged && std::find(core.notChecked.begin(), core.notChecked.end(),
                                         NotJudged::RiseNoLoss) == core.notChecked.end()) {
                core.notChecked.push_back(NotJudged::RiseNoLoss);
            }
            if (core.notChecked.empty()) {
                std::erase_if(result.checks,
                              [](const Check& c) { return c.id == CheckId::NotChecked; });
            }
            if (riseAbove) {
                checks.push_back({CheckId::TemperatureRise, SeverityOf(CheckId::TemperatureRise)});
            }
            if (l.temperature && core.data && core.data->family == "iron-powder" &&
                *l.temperature > 100) {
                checks.push_back({CheckId::Ageing, SeverityOf(CheckId::Ageing)});
            }
        }
    }
    std::sort(checks.begin(), checks.end(),
              [](const Check& x, const Check& y) { return x.id < y.id; });
    result.checks.insert(result.checks.end(), checks.begin(), checks.end());
}

std::string OwnedText(double value) {
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || (magnitude > 0 && (magnitude < 1E-15 || magnitude > 1E15))) {
        return {};
    }
    const int decimals =
        magnitude > 0 ? std::clamp(3 - static_cast<int>(std::floor(std::log10(magnitude))), 0, 18)
                      : 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // As a person types it: no trailing zeros after the comma.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

namespace {

// Where A_L came from follows its edits: an A_L typed over the estimate is
// the person's; a new ring takes the estimate made for the old one away.
void FollowFactorSource(const worksheet::Sheet& before, worksheet::Sheet& after, bool ringChanged) {
    std::string& source = after.Core(CoreField::InductanceFactorSource);
    if (source.empty() || source != before.Core(CoreField::InductanceFactorSource)) return;
    if (before.Core(CoreField::InductanceFactor) != after.Core(CoreField::InductanceFactor)) {
        source.clear();
    } else if (ringChanged && source == worksheet::kCoatedEstimate) {
        after.Core(CoreField::InductanceFactor).clear();
        source.clear();
    }
}

// A new material moves H14 along where it held the old material's µi; a µ
// typed otherwise stays. True where H14 changed.
bool FollowMaterial(const worksheet::Sheet& before, worksheet::Sheet& after,
                    const magnetics::MaterialLibrary& library) {
    const std::string& was = before.Core(CoreField::Material);
    const std::string& is = after.Core(CoreField::Material);
    if (was == is) return false;
    const magnetics::Material* old = library.Find(was);
    const magnetics::Material* chosen = library.Find(is);
    if (!old || !chosen) return false;
    const auto h14 = worksheet::ReadDouble(before[worksheet::Cell::H14]);
    if (!h14 || OwnedText(*h14) != OwnedText(old->initialPermeability)) return false;
    std::string text = OwnedText(chosen->initialPermeability);
    if (text.empty() || after[worksheet::Cell::H14] == text) return false;
    after[worksheet::Cell::H14] = std::move(text);
    return true;
}

}  // namespace

bool FollowChoices(const worksheet::Sheet& before, worksheet::Sheet& after,
                   const magnetics::MaterialSource& source) {
    const bool ringChanged = Differ(before, after, kRingFields);
    const bool wireChanged = Differ(before, after, kWireFields);
    const bool turnsChanged = before[worksheet::Cell::H15] != after[worksheet::Cell::H15];
    FollowFactorSource(before, after, ringChanged);
    bool cells = FollowMaterial(before, after, source.Library());
    if (!ringChanged && !wireChanged && !turnsChanged) return cells;
    const bool chosen = std::any_of(std::begin(kRingFields), std::end(kRingFields),
                                    [&](CoreField f) { return !after.Core(f).empty(); });
    if (!chosen) return cells;
    const auto write = [&](worksheet::Cell cell, std::string text) {
        if (text.empty() || after[cell] == text) return;
        after[cell] = std::move(text);
        cells = true;
    };
    ChokeBuild ring;
    if (ringChanged && FindRing(after, source.Cores(), source.Library(), ring)) {
        const magnetics::RingParameters p = magnetics::RingEffective(ring.ring);
        write(worksheet::Cell::H16, OwnedText(p.pathLength));
        if (std::string area = OwnedText(p.area); !area.empty()) {
            after.Core(CoreField::Area) = std::move(area);
        }
        const magnetics::Part* part =
            ring.part.empty() ? nullptr : source.Cores().FindPart(ring.part);
        if (part) {
            // The part's material, or none where the table does not hold it:
            // the material chosen before is not this part's.
            const magnetics::Material* m =
                part->materialId.empty() ? nullptr : source.Library().Find(part->materialId);
            after.Core(CoreField::Material) = m ? m->id : std::string();
            if (m) write(worksheet::Cell::H14, OwnedText(m->initialPermeability));
        }
    }
    const auto resistance = OwnedResistance(after, source);
    if (!resistance) return cells;
    if (ringChanged || wireChanged) {
        write(worksheet::Cell::H17, OwnedText(*resistance));
    } else {
        // New turns: H17 follows while it holds the wire's figure.
        const auto was = OwnedResistance(before, source);
        if (was && before[worksheet::Cell::H17] == OwnedText(*was)) {
            write(worksheet::Cell::H17, OwnedText(*resistance));
        }
    }
    return cells;
}

std::optional<ChokeBuild> BuildChoke(const worksheet::Sheet& sheet, const Result& result,
                                     const magnetics::MaterialSource& source,
                                     std::optional<BuildProblem>& problem,
                                     magnetics::SpectrumCache* spectra) {
    problem.reset();
    const bool named = std::any_of(std::begin(kRingFields), std::end(kRingFields),
                                   [&](CoreField f) { return !sheet.Core(f).empty(); });
    if (!named) return std::nullopt;
    ChokeBuild build;
    if (!FindRing(sheet, source.Cores(), source.Library(), build, &problem)) return std::nullopt;
    magnetics::WireGeometry geometry;
    if (!FindWire(sheet, source.Wires(), build, geometry, &problem)) return std::nullopt;
    build.wireGeometry = geometry;
    const auto turnsAndStrands = TurnsAndStrands(sheet, &problem);
    if (!turnsAndStrands) return std::nullopt;
    build.strands = turnsAndStrands->second;
    // Copper's linear resistivity and the rule hold around room and equipment
    // temperatures; beyond them no losses are figured.
    const bool ambientTyped = !sheet.Core(CoreField::Ambient).empty();
    const auto ambient =
        Figure(sheet, CoreField::Ambient, kAmbientRange, BuildEffect::NoLosses, &problem);
    build.ambient = ambient.value_or(worksheet::kDefaultAmbient);
    const bool ambientUsable = !ambientTyped || ambient.has_value();
    build.fillLimit =
        Figure(sheet, CoreField::FillLimit, kFillLimitRange, BuildEffect::DefaultUsed, &problem)
            .value_or(worksheet::kDefaultFillLimit);
    Figure(sheet, CoreField::InductanceTolerance, kToleranceRange, BuildEffect::DefaultUsed,
           &problem);
    build.parameters = magnetics::RingEffective(build.ring);
    build.winding = magnetics::Wind(build.ring, geometry, build.strands, turnsAndStrands->first);
    if (const auto h17 = worksheet::ReadDouble(sheet[worksheet::Cell::H17]);
        h17 && std::isfinite(*h17) && build.winding.resistance20 > 0 &&
        std::fabs(*h17 / build.winding.resistance20 - 1) > kResistanceMismatch) {
        build.resistanceTyped = *h17;
    }
    const auto typedFactor = Number(sheet, CoreField::InductanceFactor);
    build.inductanceFactorTyped = typedFactor && *typedFactor > 0 && std::isfinite(*typedFactor);
    // The figures' A_e and l_e: A_e beside the sheet and H16, as the core
    // figures take them, else the ring's.
    build.figuresArea =
        result.core && result.core->area ? *result.core->area : build.parameters.area;
    build.figuresPathLength = result.core && result.core->choke ? result.core->choke->length * 1E3
                                                                : build.parameters.pathLength;
    // A coated ring's geometry gives A_e (so ΔB and the core loss) above the
    // maker's until the datasheet's A_e is typed; an A_L typed alone fixes L.
    const std::string& areaText = sheet.Core(CoreField::Area);
    const bool areaTyped = !areaText.empty() && areaText != OwnedText(build.parameters.area);
    build.coatedEstimate = build.coatedRing && !areaTyped;
    build.inductanceFactorEstimated =
        build.inductanceFactorTyped &&
        sheet.Core(CoreField::InductanceFactorSource) == worksheet::kCoatedEstimate;
    if (build.inductanceFactorTyped) {
        build.inductanceFactor = *typedFactor;
        build.impliedPermeability =
            result.core && result.core->permeabilityFromFactor
                ? result.core->permeability
                : std::optional(*typedFactor * 1E-9 * build.parameters.pathLength * 1E-3 /
                                (kMu0 * build.parameters.area * 1E-6));
    } else if (const auto mu = worksheet::ReadSingle(sheet[worksheet::Cell::H14])) {
        build.inductanceFactor = magnetics::InductanceFactor(build.parameters, *mu);
    }

    // The losses, with the material's choke under load over the range.
    if (!result.core || !result.core->choke || !result.core->data || !result.model) {
        return build;
    }
    const Model& m = *result.model;
    const ChokeUnderLoad& choke = *result.core->choke;
    const magnetics::Material& material = *result.core->data;
    const auto [from, to] = result.regulatingSpan.value_or(std::pair{m.low, m.high});
    if (const auto cases = WorstCasesOf(sheet, result)) {
        build.tolerance = cases->tolerance;
        build.rippleMaxWorstCase = cases->rippleMax;
        build.rippleWorstInput = cases->rippleInput;
        build.fluxPeakMaxWorstCase = cases->fluxPeakMax;
        build.fluxWorstInput = cases->fluxInput;
    }
    if (!build.winding.fits || !ambientUsable) return build;
    build.frequency = m.frequency;
    magnetics::SpectrumCache ownSpectra;
    magnetics::SpectrumCache& cache = spectra ? *spectra : ownSpectra;
    std::vector<PointWave> waves;
    for (const double v : LossInputs(m, *result.core, from, to)) {
        waves.push_back(WaveAt(m, choke, v, cache));
    }
    const magnetics::DowellWinding dowell =
        magnetics::DowellOf(build.ring, geometry, build.winding);
    // The core's volume as its other figures take it: A_e beside the sheet
    // times H16's l_e, else the ring's.
    const double volume = result.core->area ? *result.core->area * 1E-6 * choke.length
                                            : build.parameters.volume * 1E-9;  // m³
    const double resistance20 = build.winding.resistance20;
    // Dowell's factors at one temperature serve every wave figured there.
    magnetics::DowellFactors factors;
    const auto lossesAt = [&](const PointWave& wave,
                              double t) -> std::optional<ChokeBuild::Losses> {
        // Beyond every range of a ferrite's fits the copper is still figured.
        const auto density = CoreDensity(material, wave, m.frequency, t);
        const bool coreFigured = density.has_value();
        const double rho = magnetics::CopperResistivity(t);
        const double hot = resistance20 * rho / magnetics::kCopperResistivity20;
        const magnetics::CopperLoss copper =
            magnetics::CopperLossOf(*wave.current, m.frequency, hot, rho, dowell, &factors);
        const double core = coreFigured ? density->first * volume : 0;
        const double coreFirstOrder = coreFigured ? density->second * volume : 0;
        if (!std::isfinite(copper.Total() + core + coreFirstOrder)) return std::nullopt;
        return ChokeBuild::Losses{
            wave.input,  copper.dc,    copper.ripple, copper.eddy, core,  coreFirstOrder,
            hot,         std::nullopt, std::nullopt,  0,           false, copper.harmonics,
            coreFigured, std::nullopt};
    };
    // The wound surface estimate, unless A_s is typed (cm²).
    const std::optional<double> typedSurface = result.core->surface;
    const double surface = typedSurface ? *typedSurface * 100 : build.winding.surface;
    // Where the total is largest at a temperature; then that point's steady
    // temperature; once more at that temperature, should the point move.
    const auto worstAt = [&](double t) -> std::optional<ChokeBuild::Losses> {
        std::optional<ChokeBuild::Losses> worst;
        for (const PointWave& wave : waves) {
            const auto at = lossesAt(wave, t);
            if (!at) return std::nullopt;
            if (!worst || at->Total() > worst->Total()) worst = at;
        }
        return worst;
    };
    std::optional<ChokeBuild::Losses> worst = worstAt(build.ambient);
    if (!worst) return build;
    // Between its neighbours the largest loss may lie off every named input:
    // sought there.
    if (waves.size() > 1) {
        std::vector<double> inputs;
        for (const PointWave& w : waves) inputs.push_back(w.input);
        std::sort(inputs.begin(), inputs.end());
        const auto at = std::find(inputs.begin(), inputs.end(), worst->input);
        const double a = at == inputs.begin() ? *at : *(at - 1);
        const double b = at + 1 == inputs.end() ? *at : *(at + 1);
        const auto totalAt = [&](double v) {
            const auto l = lossesAt(WaveAt(m, choke, v, cache), build.ambient);
            return l ? l->Total() : -1.0;
        };
        const auto totalOf = [&](double v) {
            const auto wave = std::find_if(waves.begin(), waves.end(),
                                           [&](const PointWave& w) { return w.input == v; });
            const auto l = lossesAt(*wave, build.ambient);
            return l ? l->Total() : -1.0;
        };
        const double best =
            RefinedMaximum(totalAt, a, worst->input, b, totalOf(a), worst->Total(), totalOf(b));
        if (best != worst->input) {
            waves.push_back(WaveAt(m, choke, best, cache));
            worst = lossesAt(waves.back(), build.ambient);
        }
    }
    // The steady temperature of the worst point; should another point be the
    // worst at that temperature, its own steady temperature, a few times at
    // most. The figures are always one point's at its own temperature.
    std::optional<ChokeBuild::Losses> losses;
    for (int pass = 0; pass < 3; ++pass) {
        const double input = worst->input;
        const auto wave = std::find_if(waves.begin(), waves.end(),
                                       [&](const PointWave& w) { return w.input == input; });
        const auto lossAt = [&](double t) {
            const auto at = lossesAt(*wave, t);
            return at ? at->Total() : std::numeric_limits<double>::quiet_NaN();
        };
        const auto temperature = magnetics::SteadyTemperature(build.ambient, surface, lossAt);
        losses = lossesAt(*wave, temperature.value_or(magnetics::kRunawayTemperature));
        if (!losses) return build;
        losses->temperature = temperature;
        if (!temperature) {
            // Too hot either way; but settling above the limit is not running away.
            losses->steadyAbove = magnetics::SteadyTemperatureAbove(build.ambient, surface, lossAt);
            break;
        }
        worst = worstAt(*temperature);
        if (!worst || worst->input == input) break;
    }
    losses->surface = surface;
    losses->surfaceTyped = typedSurface.has_value();
    if (const auto wave =
            std::find_if(waves.begin(), waves.end(),
                         [&](const PointWave& w) { return w.input == losses->input; });
        wave != waves.end() && losses->coreFigured) {
        const auto disagreement = magnetics::BlendedFitsDisagreement(
            material.coreLoss, m.frequency, wave->swing / 2,
            losses->temperature.value_or(magnetics::kRunawayTemperature));
        if (disagreement && disagreement->ratio > kBlendedFitsDisagree) {
            losses->fitsDisagree = disagreement;
        }
    }
    build.losses = losses;
    return build;
}

double AmbientOf(const worksheet::Sheet& sheet) {
    return Figure(sheet, CoreField::Ambient, kAmbientRange, BuildEffect::NoLosses, nullptr)
        .value_or(worksheet::kDefaultAmbient);
}

double FillLimitOf(const worksheet::Sheet& sheet) {
    return Figure(sheet, CoreField::FillLimit, kFillLimitRange, BuildEffect::DefaultUsed, nullptr)
        .value_or(worksheet::kDefaultFillLimit);
}

std::string_view BuildFaultName(BuildFault fault) {
    constexpr auto kNames = std::to_array<std::pair<BuildFault, std::string_view>>({
        {BuildFault::NotInCatalogue, "notInCatalogue"},
        {BuildFault::Missing, "missing"},
        {BuildFault::NotANumber, "notANumber"},
        {BuildFault::OutOfRange, "outOfRange"},
        {BuildFault::NotWhole, "notWhole"},
        {BuildFault::NotBelow, "notBelow"},
        {BuildFault::Above, "above"},
    });
    static_assert(kNames.size() == static_cast<std::size_t>(BuildFault::Count));
    static_assert(worksheet::InEnumOrder(kNames), "row i names fault i");
    return kNames[static_cast<std::size_t>(fault)].second;
}

}  // namespace analysis
