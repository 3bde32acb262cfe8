#include "analysis/core_model.h"

#include "analysis/analysis.h"
#include "analysis/numerics.h"
#include "worksheet/conversions.h"
#include "worksheet/table_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace analysis {
namespace {

using worksheet::Cell;
using worksheet::CoreField;

// The choke under load may miss C16 by this share before the turns are named.
constexpr double kTurnsTolerance = 0.10;
// H14 may differ from the material's initial permeability by this share.
constexpr double kPermeabilityTolerance = 0.05;

// A number typed beside the worksheet: nullopt when empty, else the number
// when it is above zero, else NaN (typed, but unusable).
std::optional<double> Typed(const worksheet::Sheet& sheet, CoreField field) {
    const std::string& text = sheet.Core(field);
    if (text.empty()) return std::nullopt;
    const auto value = worksheet::ReadDouble(text);
    return value && std::isfinite(*value) && *value > 0 ? *value : std::nan("");
}

}  // namespace

namespace {

// Σ (−x)^n / (p + n·q) for 0 ≤ x ≤ 1/2: alternating, each term at most half
// the one before, summed until a term no longer changes the sum.
double AlternatingSeries(double x, double p, double q) {
    double sum = 0, power = 1;
    for (int n = 0; n < 200; ++n) {
        const double term = power / (p + n * q);
        sum += term;
        if (std::fabs(term) <= 1E-17 * std::fabs(sum)) break;
        power *= -x;
    }
    return sum;
}

}  // namespace

double SharedField(const magnetics::RollOff& fit, double field) {
    if (!(field > 0)) return 0;
    const double a = fit.a, b = fit.b, c = fit.c;
    if (b == 0) return field / (100 * a);
    // With u = (b/a)·H^c, ∫₀^H dh / (a + b·h^c) is (H/a)·Σ (−u)^n / (1 + n·c)
    // below u = 1/2; above u = 2 (and c > 1) it is the integral to infinity,
    // (a/b)^(1/c) / a · (π/c) / sin(π/c), less the tail
    // H^(1−c)/b · Σ (−1/u)^n / (c·(n + 1) − 1). In between, the series up to
    // u = 1/2 and adaptive quadrature of the smooth rest.
    const auto below = [&](double h) {
        const double u = b / a * std::pow(h, c);
        return h / a * AlternatingSeries(u, 1, c);
    };
    const double u = b / a * std::pow(field, c);
    constexpr double kPi = 3.14159265358979323846;
    double integral;
    if (u <= 0.5) {
        integral = below(field);
    } else if (u >= 2 && c >= 1.25) {
        const double whole = std::pow(a / b, 1 / c) / a * (kPi / c) / std::sin(kPi / c);
        integral = whole - std::pow(field, 1 - c) / b * AlternatingSeries(1 / u, c - 1, c);
    } else {
        const double split = std::pow(0.5 * a / b, 1 / c);
        integral = below(split) + Integral([&](double h) { return 1 / (a + b * std::pow(h, c)); },
                                           split, field, 1E-13);
    }
    return integral / 100;
}

namespace {

// The peak flux density (T) at a DC field (A/m, not negative): µ0·µ·∫₀^H p(h) dh,
// or µ0·µ·H without a roll-off fit.
double FluxAtField(const std::optional<magnetics::RollOff>& fit, double permeability,
                   double field) {
    return kMu0 * permeability * (fit ? SharedField(*fit, field) : field);
}

// The flux swing (T) of a ripple ΔI with N turns on l_e, where the bias
// leaves the share p: ΔB = µ0·µ·p·N·ΔI/l_e, the incremental permeability.
double SwingOf(double permeability, double share, double turns, double ripple, double length) {
    return kMu0 * permeability * turns * share * ripple / length;
}

// The choke of a material's core, over the converter's input range, with
// the DC field N·I(V)/l_e rolling its permeability off: L(V) = L·p(V).
struct Loaded {
    double lowestShare;         // the smallest share over the range (at the largest current)
    double inductanceAtLoad;    // H: the smallest L(V)
    double rippleMax;           // A
    double rippleInput;         // V
    double shareAtRipple;       // there
    double inductanceAtRipple;  // H: there
    double peakMax;             // A
    double peakInput;           // V: where it is reached
    double fieldPeak;           // A/m: at the largest peak current
    double shareAtPeak;         // there
    double fluxPeak;            // T: B from the integral of the incremental permeability
    double swing;               // T: the largest swing within a period
    double swingInput;          // V: where it is reached
};

struct ChokeOnCore {
    const Model& m;
    const std::optional<magnetics::RollOff>& fit;
    double permeability;  // H14
    double length;        // m: l_e
    double saturation;    // T: the material's level (a powder) or flux density (a ferrite)

    double ShareAt(double field) const {
        return fit ? magnetics::PermeabilityShare(*fit, field) : 1.0;
    }

    // With `turns` turns and inductance `inductance` (H) at no load; the peak
    // flux density (an integral) only where asked for.
    Loaded Under(double turns, double inductance, bool withFlux = true) const {
        const double n = turns, le = length;
        const auto dcShare = [&](double v) { return ShareAt(n * m.Current(v) / le); };
        const auto atInput = [&](double v) {
            Model loaded = m;
            loaded.inductance = inductance * dcShare(v);
            return loaded;
        };
        Loaded out{};
        // The mean current is largest at the low limit (Up) or the same everywhere (Down).
        out.lowestShare = dcShare(m.low);
        out.inductanceAtLoad = inductance * out.lowestShare;
        double rippleInput, peakInput, swingInput;
        if (!fit || m.tab == worksheet::Tab::Down || m.low == m.high) {
            // One share over the whole range: the analysis's exact maxima with L·p.
            const Extremes extremes = ExtremesOf(atInput(m.low));
            rippleInput = swingInput = extremes.rippleInput;
            peakInput = extremes.peakInput;
        } else {
            rippleInput =
                GoldenArgMax(m.low, m.high, [&](double v) { return atInput(v).Ripple(v); });
            peakInput = GoldenArgMax(m.low, m.high, [&](double v) { return atInput(v).Peak(v); });
            swingInput = GoldenArgMax(m.low, m.high,
                                      [&](double v) { return dcShare(v) * atInput(v).Ripple(v); });
        }
        out.rippleMax = atInput(rippleInput).Ripple(rippleInput);
        out.rippleInput = rippleInput;
        out.shareAtRipple = dcShare(rippleInput);
        out.inductanceAtRipple = inductance * out.shareAtRipple;
        out.peakMax = atInput(peakInput).Peak(peakInput);
        out.peakInput = peakInput;
        out.fieldPeak = n * out.peakMax / le;
        out.shareAtPeak = ShareAt(out.fieldPeak);
        if (withFlux) out.fluxPeak = FluxAtField(fit, permeability, out.fieldPeak);
        out.swing = SwingOf(permeability, dcShare(swingInput), n,
                            atInput(swingInput).Ripple(swingInput), le);
        out.swingInput = swingInput;
        return out;
    }

    // The field (A/m) at the largest peak current with `turns` turns and
    // inductance `inductance` (H) at no load: Under's fieldPeak alone, for the
    // searches that only ask whether a count stays within the core's limits.
    double FieldAtPeak(double turns, double inductance) const {
        const auto atInput = [&](double v) {
            Model loaded = m;
            loaded.inductance = inductance * ShareAt(turns * m.Current(v) / length);
            return loaded;
        };
        const double peakInput =
            !fit || m.tab == worksheet::Tab::Down || m.low == m.high
                ? ExtremesOf(atInput(m.low)).peakInput
                : GoldenArgMax(m.low, m.high, [&](double v) { return atInput(v).Peak(v); });
        return turns * atInput(peakInput).Peak(peakInput) / length;
    }

    // The inductance (H) at the largest mean current with `turns` turns on a
    // core of L/N² = perTurn (H).
    double AtLoad(double turns, double perTurn) const {
        return perTurn * turns * turns * ShareAt(turns * m.Current(m.low) / length);
    }
};

// A powder core is saturated below the floor share at its largest peak
// current, or where its flux density reaches the material's saturation level;
// a gapped ferrite at its saturation flux density, with a margin warning above
// kFluxMargin of it.
void CheckSaturation(const magnetics::Material& material, const CoreResult& core,
                     std::vector<Check>& checks) {
    if (!core.fluxPeakMax || !core.saturation) return;
    const bool beyondLevel = *core.fluxPeakMax >= *core.saturation;
    const bool belowFloor =
        material.rollOff && core.permeabilityAtPeak && *core.permeabilityAtPeak < kSaturationShare;
    if (beyondLevel || belowFloor) {
        checks.push_back({CheckId::Saturation, SeverityOf(CheckId::Saturation)});
    } else if (!material.Powder() && *core.fluxPeakMax >= kFluxMargin * *core.saturation) {
        checks.push_back({CheckId::FluxMargin, SeverityOf(CheckId::FluxMargin)});
    }
}

// Whether the field at a choke's largest peak current keeps its core within
// the limits its checks set: a powder at or above the floor share and below
// its saturation level, a gapped ferrite below kFluxMargin of its saturation
// flux density (where no check fires).
bool WithinLimits(const ChokeOnCore& choke, double fieldPeak) {
    if (!choke.fit) {
        return FluxAtField(choke.fit, choke.permeability, fieldPeak) <
               kFluxMargin * choke.saturation;
    }
    return magnetics::PermeabilityShare(*choke.fit, fieldPeak) * 100 >= kSaturationShare &&
           FluxAtField(choke.fit, choke.permeability, fieldPeak) < choke.saturation;
}
bool WithinLimits(const ChokeOnCore& choke, double turns, double perTurn) {
    return WithinLimits(choke, choke.FieldAtPeak(turns, perTurn * turns * turns));
}

// The two ends of A_L's tolerance the advice is judged at, as the checks
// judge the choke as built: the ripple at A_L − tolerance, the core's limits
// at A_L + tolerance (µ and L/N² scaled alike).
// The nominal choke's limits are judged as well: a powder's floor share at
// the peak current is nearer at the nominal A_L than at the high end, whose
// smaller ripple lowers the peak.
struct Ends {
    ChokeOnCore nominal, low, high;
    double perTurn, lowPerTurn, highPerTurn;  // L / N² (H)

    bool Within(double turns) const {
        return WithinLimits(nominal, turns, perTurn) && WithinLimits(high, turns, highPerTurn);
    }
};

Ends EndsOf(const Model& m, const magnetics::Material& material, double mu, double le,
            double perTurn, double tolerance) {
    const double down = 1 - tolerance / 100, up = 1 + tolerance / 100;
    return {ChokeOnCore{m, material.rollOff, mu, le, material.saturation},
            ChokeOnCore{m, material.rollOff, mu * down, le, material.saturation},
            ChokeOnCore{m, material.rollOff, mu * up, le, material.saturation},
            perTurn,
            perTurn * down,
            perTurn * up};
}

// The turns that keep C16 at the largest load current: the fewest N' with
// L(N') = µ0·H14·N'²·A_e/l_e·p(N'·I/l_e) = C16 whose core stays within its
// limits at the largest peak current (WithinLimits). N'²·p(N'·I/l_e) grows
// with N' while c ≤ 2; for c > 2 it peaks where b·H^c = 2a/(c − 2), and no
// count beyond reaches more. Where no count within the limits reaches C16,
// the largest inductance at load within them and its turns instead.
void AdviseTurns(const Ends& ends, double wanted, CoreResult& core) {
    const ChokeOnCore& choke = ends.low;
    const double perTurn = ends.lowPerTurn;
    const Model& m = choke.m;
    const double largestCurrent = m.Current(m.low);
    const auto gap = [&](double turns) { return choke.AtLoad(turns, perTurn) - wanted; };
    const auto within = [&](double turns) { return ends.Within(turns); };
    const std::optional<magnetics::RollOff>& fit = choke.fit;
    std::optional<double> fewest;  // the fewest turns that reach C16, within the floor or not
    double mostUseful = std::numeric_limits<double>::infinity();  // where L at load peaks
    if (!fit || fit->b == 0 || !(largestCurrent > 0)) {
        // No roll-off: L = (L/N²)·N² at A_L's low end.
        fewest = std::sqrt(wanted / perTurn);
    } else {
        double upper = std::max(core.turnsNoLoad.value_or(1), 1.0);
        if (fit->c > 2) {
            const double peakField = std::pow(2 * fit->a / ((fit->c - 2) * fit->b), 1 / fit->c);
            mostUseful = upper = peakField * choke.length / largestCurrent;
        } else {
            for (int i = 0; i < 64 && gap(upper) < 0; ++i) upper *= 2;
        }
        if (gap(upper) >= 0) fewest = Bisect(0, upper, gap);
    }
    if (fewest && std::isfinite(*fewest) && within(*fewest)) {
        core.turnsAtLoad = Finite(*fewest);
        return;
    }
    core.turnsAtLoadReason = TurnsReason::BeyondFloor;
    // The field at the peak current never falls as turns are added (in either
    // conduction mode), so the counts within the limits run from none up to
    // one: step down from a count beyond it and narrow the step where it is
    // crossed.
    double outside = fewest && std::isfinite(*fewest) ? *fewest : std::min(mostUseful, 1E9);
    double inside = outside;
    bool found = false;
    for (int i = 0; i < 400 && inside > 1E-6; ++i) {
        inside /= 1.25;
        if (within(inside)) {
            found = true;
            break;
        }
        outside = inside;
    }
    if (!found) return;
    for (int i = 0; i < 60 && outside - inside > 1E-9 * outside; ++i) {
        const double mid = inside + (outside - inside) / 2;
        (within(mid) ? inside : outside) = mid;
    }
    const double best = std::min(inside, mostUseful);
    core.turnsAtLoadBest = Finite(best);
    // At A_L's low end, as the aim is judged.
    core.inductanceAtLoadBest = Finite(choke.AtLoad(best, perTurn) * 1E6);
}

// The whole counts beside each count advised (no load, at load): the
// inductance at load and the largest ripple each gives; the one that keeps
// C8 within the floor with the least loss (core loss at its swing, copper
// loss as typed for H15 turns, growing with the turns) is chosen.
void WholeTurnChoices(const ChokeOnCore& choke, const Ends& ends,
                      const magnetics::Material& material, double perTurn, double typedTurns,
                      CoreResult& core) {
    std::vector<double> counts;
    for (const auto& advised : {core.turnsNoLoad, core.turnsAtLoad, core.turnsAtLoadBest}) {
        if (!advised || !(*advised < 1E6)) continue;
        for (double count : {std::floor(*advised), std::ceil(*advised)}) {
            count = std::max(count, 1.0);
            if (std::find(counts.begin(), counts.end(), count) == counts.end()) {
                counts.push_back(count);
            }
        }
    }
    std::sort(counts.begin(), counts.end());
    const Model& m = choke.m;
    const double ae = core.area.value_or(0) * 1E-6;
    std::optional<double> leastLoss;
    for (double count : counts) {
        const Loaded loaded = choke.Under(count, perTurn * count * count, false);
        // Judged at the ends of A_L's tolerance, as the checks judge it.
        const Loaded low = ends.low.Under(count, ends.lowPerTurn * count * count, false);
        TurnsChoice choice{count, loaded.inductanceAtLoad * 1E6, low.rippleMax, false, false};
        choice.meets = low.rippleMax <= m.ripple * (1 + kRollOffTolerance) &&
                       loaded.rippleMax <= m.ripple * (1 + kRollOffTolerance) &&
                       WithinLimits(choke, loaded.fieldPeak) &&
                       WithinLimits(ends.high, count, ends.highPerTurn);
        const auto density =
            magnetics::LossDensity(material.coreLoss, m.frequency, loaded.swing / 2);
        const double loss = density.value_or(0) * ae * choke.length +
                            core.copperLoss.value_or(0) * count / typedTurns;
        if (choice.meets && (!leastLoss || loss < *leastLoss)) {
            leastLoss = loss;
            for (TurnsChoice& other : core.turnsChoices) other.chosen = false;
            choice.chosen = true;
        }
        core.turnsChoices.push_back(choice);
    }
}

// The inputs of a tab's core as read: H14 to H16, C16 and the texts typed
// beside the worksheet. The first that keeps figures out is named in the
// core's result.
struct CoreInputs {
    std::optional<double> permeability, turns, length;  // H14, H15, H16 (mm)
    bool areaUsable = true;                             // none typed, or a usable A_e
    std::optional<double> recommended;                  // µH: C16, when usable
};

CoreInputs ReadCoreInputs(const worksheet::Sheet& sheet, const Result& result,
                          const magnetics::Material& material, CoreResult& core) {
    const auto missing = [&core](std::string what) {
        if (!core.unavailable) core.unavailable = std::move(what);
    };
    CoreInputs in;
    core.saturation = material.saturation * 1000;
    // The worksheet's copper loss, where it holds (not over a range that does
    // not regulate, nor below zero).
    const bool copperHolds =
        std::none_of(result.invalid.begin(), result.invalid.end(),
                     [](const InvalidFigure& f) { return f.cell == Cell::L22; });
    if (const auto copper = worksheet::ReadDouble(sheet[Cell::L22]); copper && copperHolds)
        core.copperLoss = Finite(*copper);
    if (result.unavailable) missing(std::string(worksheet::CellName(*result.unavailable)));
    if (result.model) core.frequency = result.model->frequency / 1000;

    // The core: H14 to H16 above zero.
    for (auto [cell, value] : {std::pair{Cell::H14, &in.permeability},
                               std::pair{Cell::H15, &in.turns}, std::pair{Cell::H16, &in.length}}) {
        const auto read = worksheet::ReadSingle(sheet[cell]);
        if (read && std::isfinite(*read) && *read > 0) {
            *value = *read;
        } else {
            missing(std::string(worksheet::CellName(cell)));
        }
    }

    const auto area = Typed(sheet, CoreField::Area);
    const auto surface = Typed(sheet, CoreField::Surface);
    const auto riseLimit = Typed(sheet, CoreField::RiseLimit);
    in.areaUsable = !area || !std::isnan(*area);
    if (!in.areaUsable) missing(std::string(worksheet::CoreFieldKey(CoreField::Area)));
    // Typed figures beyond any core's (the figures would overflow or vanish)
    // are named as such, and nothing is computed from them.
    const auto beyondCores = [&](const std::optional<double>& typed, CoreField field,
                                 double smallest, double largest) {
        if (!typed || std::isnan(*typed) || (*typed >= smallest && *typed <= largest)) return false;
        if (!core.unavailable) core.outOfRange = true;
        missing(std::string(worksheet::CoreFieldKey(field)));
        return true;
    };
    if (beyondCores(area, CoreField::Area, kAreaRange[0], kAreaRange[1])) in.areaUsable = false;
    const bool surfaceInRange =
        !beyondCores(surface, CoreField::Surface, kSurfaceRange[0], kSurfaceRange[1]);
    if (area && in.areaUsable) core.area = area;
    // A datasheet A_L stands for µ0·µ·A_e/l_e: with A_e and l_e the choke's
    // permeability is the one it implies, in place of H14.
    const auto factor = Typed(sheet, CoreField::InductanceFactor);
    if (factor && *factor > 0 && core.area && in.length) {
        in.permeability = *factor * 1E-9 * (*in.length * 1E-3) / (kMu0 * *core.area * 1E-6);
        core.permeabilityFromFactor = true;
    }
    // Over the span that regulates, the inductance it needs stands for C16.
    const auto recommended = result.regulatingSpan && result.model
                                 ? std::optional(result.model->inductance * 1E6)
                                 : worksheet::ReadDouble(sheet[Cell::C16]);
    if (recommended && std::isfinite(*recommended) && *recommended > 0) {
        in.recommended = core.recommended = recommended;
    } else {
        missing(std::string(worksheet::CellName(Cell::C16)));
    }
    core.permeability = in.permeability;
    if (surface && std::isnan(*surface)) {
        missing(std::string(worksheet::CoreFieldKey(CoreField::Surface)));
    } else if (surfaceInRange) {
        core.surface = surface;
    }
    if (riseLimit && std::isnan(*riseLimit)) {
        missing(std::string(worksheet::CoreFieldKey(CoreField::RiseLimit)));
    } else {
        core.riseLimit = riseLimit.value_or(worksheet::kDefaultRiseLimit);
    }
    return in;
}

// The permeability the choke is given, against a powder material's.
void CheckPermeability(const CoreInputs& in, const magnetics::Material& material,
                       std::vector<Check>& checks) {
    if (in.permeability && material.Powder() &&
        std::fabs(*in.permeability - material.initialPermeability) >
            kPermeabilityTolerance * material.initialPermeability) {
        checks.push_back(
            {CheckId::MaterialPermeability, SeverityOf(CheckId::MaterialPermeability)});
    }
}

// The choke under load over the range, as the figures of the core's result.
void ShowUnderLoad(const Loaded& wound, const Model& m, double turns, double length,
                   CoreResult& core) {
    core.fieldDcLow = Finite(turns * m.Current(m.high) / length);
    core.fieldDcHigh = Finite(turns * m.Current(m.low) / length);
    core.permeabilityAtLoad = Finite(wound.lowestShare * 100);
    core.inductanceAtLoad = Finite(wound.inductanceAtLoad * 1E6);
    core.rippleMaxAtLoad = Finite(wound.rippleMax);
    core.rippleInputAtLoad = Finite(wound.rippleInput);
    core.permeabilityAtRipple = Finite(wound.shareAtRipple * 100);
    core.inductanceAtRipple = Finite(wound.inductanceAtRipple * 1E6);
    core.peakCurrentMaxAtLoad = Finite(wound.peakMax);
    core.peakInputAtLoad = Finite(wound.peakInput);
    core.fieldPeak = Finite(wound.fieldPeak);
    core.permeabilityAtPeak = Finite(wound.shareAtPeak * 100);
    core.fluxPeakMax = Finite(wound.fluxPeak * 1000);
    core.fluxSwingMaxAtLoad = Finite(wound.swing * 1000);
    core.swingInputAtLoad = Finite(wound.swingInput);
}

// With A_e: the core loss at the largest swing, and with A_s the temperature
// rise, and the check it fires.
void LossesAndRise(const magnetics::Material& material, const Loaded& wound, double frequency,
                   double length, CoreResult& core, std::vector<Check>& checks) {
    const double ae = *core.area * 1E-6;
    // The loss density rises with the flux density: its largest value is at
    // the largest swing.
    if (const auto density =
            magnetics::LossDensity(material.coreLoss, frequency, wound.swing / 2)) {
        core.lossDensity = Finite(*density / 1000);  // W/m³ = 1/1000 mW/cm³
        core.coreLossMax = Finite(*density * ae * length);
    } else {
        core.noLossRange = true;
        if (!core.unavailable) core.unavailable = std::string(worksheet::CellName(Cell::C11));
    }
    if (core.coreLossMax && core.copperLoss && core.surface) {
        const double milliwatts = (*core.copperLoss + *core.coreLossMax) * 1000;
        core.temperatureRise = Finite(std::pow(milliwatts / *core.surface, 0.833));
    }
    if (core.temperatureRise && core.riseLimit && *core.temperatureRise > *core.riseLimit) {
        checks.push_back({CheckId::TemperatureRise, SeverityOf(CheckId::TemperatureRise)});
    }
}

// Whether the choke under load misses C16 by more than the tolerance.
bool MissesRecommended(const CoreResult& core, double recommended) {
    return core.inductanceAtLoad &&
           std::fabs(*core.inductanceAtLoad - recommended) > kTurnsTolerance * recommended;
}

// The figures of a tab's core of a known material, and the checks they fire:
// the inputs, the choke as wound, under load over the range, its losses, and
// the turns to advise.
void CoreFigures(const worksheet::Sheet& sheet, const Result& result,
                 const magnetics::Material& material, CoreResult& core,
                 std::vector<Check>& checks) {
    const CoreInputs in = ReadCoreInputs(sheet, result, material, core);
    CheckPermeability(in, material, checks);
    if (!in.permeability || !in.turns || !in.length || !in.areaUsable) return;

    // The choke as wound (SI units from here on: H, m, m², A/m).
    const double mu = *in.permeability, n = *in.turns, le = *in.length * 1E-3;
    const double perTurnSquared = kMu0 * mu / le;  // L / (N²·A_e)
    double chokeL = 0;
    if (core.area) {
        const double ae = *core.area * 1E-6;
        chokeL = perTurnSquared * n * n * ae;
        if (in.recommended) {
            core.turnsNoLoad = Finite(std::sqrt(*in.recommended * 1E-6 / (perTurnSquared * ae)));
        }
    } else if (in.recommended) {
        chokeL = *in.recommended * 1E-6;
        core.areaImplied = Finite(chokeL / (perTurnSquared * n * n) * 1E6);
    } else {
        return;
    }
    core.inductanceNoLoad = Finite(chokeL * 1E6);

    // Over the input range: the analysis's model with L(V).
    if (!result.model || !result.worstInput || !(chokeL > 0)) return;
    const Model& m = *result.model;
    const ChokeOnCore choke{m, material.rollOff, mu, le, material.saturation};
    const Loaded wound = choke.Under(n, chokeL);
    core.choke = ChokeUnderLoad{chokeL, n, le, mu, material.rollOff};
    core.adviceTolerance = AlTolerance(sheet, material);
    ShowUnderLoad(wound, m, n, le, core);
    if (core.rippleMaxAtLoad && *core.rippleMaxAtLoad > m.ripple * (1 + kRollOffTolerance)) {
        checks.push_back({CheckId::RollOff, SeverityOf(CheckId::RollOff)});
    }
    CheckSaturation(material, core, checks);
    // The turns advice aims at what the whole range needs, at least C16.
    const std::optional<double> aimed =
        in.recommended ? std::optional(std::max(*in.recommended,
                                                result.inductanceNeeded.value_or(*in.recommended)))
                       : std::nullopt;
    // A gapped core near or beyond saturation: the turns and permeability
    // (gap) that give the recommended inductance at kFluxMargin of it, from
    // B = L·I/(N·A_e) and L = µ0·µ·N²·A_e/l_e.
    // (Near it also where A_L's high end, µ one tolerance up, may reach it.)
    if (!material.Powder() && core.fluxPeakMax && core.saturation && core.area && in.recommended &&
        *core.fluxPeakMax * (1 + *core.adviceTolerance / 100) >= kFluxMargin * *core.saturation) {
        // The largest peak current with C16, the model's inductance.
        const double peak = m.Peak(ExtremesOf(m).peakInput);
        // C16 (what the range needs) at A_L's low end, the flux density at
        // its high end: L·(1 + t)/(1 − t).
        // The remedy is a gapped core: its tolerance, unless one is typed.
        const double tolerance = AlTolerance(sheet, material, true) / 100;
        const double l = *aimed * 1E-6 / (1 - tolerance), ae = *core.area * 1E-6;
        // A whole count, the next above the one that reaches the margin, so
        // that the choke wound as advised stays below it.
        const double turns =
            std::floor(l * (1 + tolerance) * peak / (kFluxMargin * *core.saturation * 1E-3 * ae)) +
            1;
        core.turnsForFluxMargin = Finite(turns);
        core.permeabilityForFluxMargin = Finite(l * le / (kMu0 * turns * turns * ae));
    }

    if (!core.area) {
        if (!in.recommended) return;
        core.turnsAtLoadReason = TurnsReason::NoArea;
        // The choke wound for C16 misses it under load: A_e gives the turns.
        if (MissesRecommended(core, *in.recommended)) {
            checks.push_back({CheckId::Turns, SeverityOf(CheckId::Turns)});
        }
        return;
    }
    LossesAndRise(material, wound, m.frequency, le, core, checks);

    if (!in.recommended) return;
    const double ae = *core.area * 1E-6;
    const double perTurn = perTurnSquared * ae;  // L / N², as turnsNoLoad takes it
    // The advice aims at what the whole range needs (at least C16) with A_L
    // at its low end, and keeps the core within its limits at the high end.
    core.aimedInductance = aimed;
    const Ends ends = EndsOf(m, material, mu, le, perTurn, *core.adviceTolerance);
    AdviseTurns(ends, *core.aimedInductance * 1E-6, core);
    if (core.turnsNoLoad || core.turnsAtLoad || core.turnsAtLoadBest) {
        WholeTurnChoices(choke, ends, material, perTurn, n, core);
    }
    // Named where the choke under load misses C16, and where no count can be
    // advised within the core's limits.
    if (MissesRecommended(core, *in.recommended) ||
        core.turnsAtLoadReason == TurnsReason::BeyondFloor) {
        checks.push_back({CheckId::Turns, SeverityOf(CheckId::Turns)});
    }
}

// The shipped material of the same kind (the id without its permeability:
// "mpp" of "mpp-125") whose initial permeability is nearest to H14.
const magnetics::Material* NearestOfItsKind(const magnetics::MaterialLibrary& library,
                                            const magnetics::Material& chosen,
                                            double permeability) {
    const auto kind = [](std::string_view id) { return id.substr(0, id.rfind('-')); };
    const magnetics::Material* nearest = nullptr;
    for (const magnetics::Material& m : library.materials) {
        // One with the chosen one's own permeability would change nothing.
        if (m.user || kind(m.id) != kind(chosen.id) ||
            m.initialPermeability == chosen.initialPermeability) {
            continue;
        }
        if (!nearest || std::fabs(m.initialPermeability - permeability) <
                            std::fabs(nearest->initialPermeability - permeability)) {
            nearest = &m;
        }
    }
    return nearest;
}

// What the core checks could not judge, and why, so that no list of checks
// reads as if all had passed.
void NoteWhatWasNotJudged(CoreResult& core) {
    // Without the figures under load (an unusable input, or a converter that
    // does not regulate over the range) nothing was judged.
    if ((core.unavailable && !core.noLossRange) || !core.inductanceAtLoad) {
        core.notChecked.push_back(NotJudged::Everything);
        return;
    }
    if (!core.coreLossMax) {
        core.notChecked.push_back(core.noLossRange ? NotJudged::LossNoRange
                                                   : NotJudged::LossNoArea);
    }
    if (!core.temperatureRise) {
        core.notChecked.push_back(!core.coreLossMax ? NotJudged::RiseNoLoss
                                  : !core.surface   ? NotJudged::RiseNoSurface
                                                    : NotJudged::RiseNoCopperLoss);
    }
}

// One answer per figure: with the choke under load known, the operating
// points follow it (the low limit, the worst point and the high limit at
// their voltages, the largest peak where the choke under load has it).
void FollowCore(Result& result) {
    if (!result.core || !result.core->choke || !result.model || result.operatingPoints.empty() ||
        !result.core->peakCurrentMaxAtLoad || !result.core->peakInputAtLoad) {
        return;
    }
    const ChokeUnderLoad& choke = *result.core->choke;
    const Model& m = *result.model;
    const auto point = [&](PointKind kind, double v) {
        Model loaded = m;
        loaded.inductance = choke.InductanceAt(m.Current(v));
        OperatingPoint p{kind,
                         v,
                         loaded.Duty(v),
                         loaded.Continuous(v),
                         loaded.Current(v),
                         loaded.Ripple(v),
                         loaded.Peak(v),
                         loaded.Valley(v),
                         choke.FluxOf(loaded.Peak(v)),
                         std::nullopt};
        p.fluxSwing =
            SwingOf(choke.permeability, choke.Share(choke.turns * p.current / choke.length),
                    choke.turns, p.ripple, choke.length) *
            1000;
        return p;
    };
    result.peakCurrentMax = result.core->peakCurrentMaxAtLoad;
    result.peakInput = result.core->peakInputAtLoad;
    const double peakV = *result.peakInput;
    std::vector<OperatingPoint> points;
    for (const OperatingPoint& p : result.operatingPoints) {
        if (p.kind == PointKind::Peak) continue;
        if (p.kind == PointKind::High && peakV != m.low && peakV != m.high &&
            peakV != *result.worstInput) {
            points.push_back(point(PointKind::Peak, peakV));
        }
        points.push_back(point(p.kind, p.input));
    }
    if (points.back().kind == PointKind::Worst && peakV != m.low && peakV != *result.worstInput) {
        points.push_back(point(PointKind::Peak, peakV));
    }
    result.operatingPoints = std::move(points);
    result.followsCore = true;
    // The ripple is the choke's: the roll-off check judges it against C8,
    // not C16's ripple.
    if (result.core->rippleMaxAtLoad) {
        std::erase_if(result.checks,
                      [](const Check& c) { return c.id == CheckId::RippleAboveEntered; });
    }
}

}  // namespace

double AlTolerance(const worksheet::Sheet& sheet, const magnetics::Material& material,
                   bool gapped) {
    double tolerance = material.family == "alloy-powder" ? 8 : 10;
    if (!material.Powder()) {
        const auto mu = worksheet::ReadSingle(sheet[Cell::H14]);
        const bool ungapped =
            !gapped && mu &&
            std::fabs(*mu - material.initialPermeability) <= 1E-3 * material.initialPermeability;
        tolerance = ungapped ? 25 : 5;
    }
    const std::string& typedText = sheet.Core(CoreField::InductanceTolerance);
    if (const auto typed = worksheet::ReadDouble(typedText); !typedText.empty() && typed &&
                                                             *typed >= kAlToleranceRange[0] &&
                                                             *typed <= kAlToleranceRange[1]) {
        tolerance = *typed;
    }
    return tolerance;
}

double ChokeUnderLoad::Share(double field) const {
    return fit ? magnetics::PermeabilityShare(*fit, field) : 1.0;
}

double ChokeUnderLoad::InductanceAt(double meanCurrent) const {
    return inductance * Share(turns * meanCurrent / length);
}

double ChokeUnderLoad::FluxOf(double amps) const {
    return std::copysign(FluxAtField(fit, permeability, turns * std::fabs(amps) / length) * 1000,
                         amps);
}

std::string_view TurnsReasonName(TurnsReason reason) {
    constexpr auto kNames = std::to_array<std::pair<TurnsReason, std::string_view>>({
        {TurnsReason::NoArea, "noArea"},
        {TurnsReason::BeyondFloor, "beyondFloor"},
    });
    static_assert(kNames.size() == static_cast<std::size_t>(TurnsReason::Count));
    static_assert(worksheet::InEnumOrder(kNames), "row i names reason i");
    return kNames[static_cast<std::size_t>(reason)].second;
}

void AnalyseCore(const worksheet::Sheet& sheet, Result& result,
                 const magnetics::MaterialLibrary& library) {
    const std::string& id = sheet.Core(CoreField::Material);
    if (id.empty()) return;
    CoreResult& core = result.core.emplace();
    core.material = id;
    core.data = library.Find(id);
    if (!core.data) {
        core.unavailable = "material";
        core.notChecked.push_back(NotJudged::Everything);
        result.checks.push_back({CheckId::NotChecked, SeverityOf(CheckId::NotChecked)});
        return;
    }
    std::vector<Check> checks;
    CoreFigures(sheet, result, *core.data, core, checks);
    if (std::any_of(checks.begin(), checks.end(),
                    [](const Check& c) { return c.id == CheckId::MaterialPermeability; })) {
        core.nearestMaterial = NearestOfItsKind(library, *core.data, core.permeability.value_or(0));
    }
    NoteWhatWasNotJudged(core);
    if (!core.notChecked.empty()) {
        checks.push_back({CheckId::NotChecked, SeverityOf(CheckId::NotChecked)});
    }
    // The core's checks join the tab's list after the analysis's, in the
    // order of CheckId.
    std::sort(checks.begin(), checks.end(),
              [](const Check& x, const Check& y) { return x.id < y.id; });
    result.checks.insert(result.checks.end(), checks.begin(), checks.end());
    FollowCore(result);
}

}  // namespace analysis
