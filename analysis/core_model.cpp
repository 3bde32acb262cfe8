#include "analysis/core_model.h"

#include "analysis/analysis.h"
#include "analysis/numerics.h"
#include "worksheet/conversions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace analysis {
namespace {

using worksheet::Cell;
using worksheet::CoreField;

// The ripple may exceed C8 by this share before the roll-off is reported, as
// for the range check.
constexpr double kRollOffTolerance = 0.005;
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

double SharedField(const RollOff& fit, double field) {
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

// The figures of a tab's core of a known material, and the checks they fire.
void CoreFigures(const worksheet::Sheet& sheet, const Result& result, const Material& material,
                 CoreResult& core, std::vector<Check>& checks) {
    const auto missing = [&core](std::string what) {
        if (!core.unavailable) core.unavailable = std::move(what);
    };
    core.saturation = material.saturation * 1000;
    if (const auto copper = worksheet::ReadDouble(sheet[Cell::L22]))
        core.copperLoss = Finite(*copper);
    if (result.unavailable) missing(std::string(worksheet::CellName(*result.unavailable)));
    if (result.model) core.frequency = result.model->frequency / 1000;

    // The core: H14 to H16 above zero.
    std::optional<double> mu, turns, length;
    for (auto [cell, value] :
         {std::pair{Cell::H14, &mu}, std::pair{Cell::H15, &turns}, std::pair{Cell::H16, &length}}) {
        const auto read = worksheet::ReadSingle(sheet[cell]);
        if (read && std::isfinite(*read) && *read > 0) {
            *value = *read;
        } else {
            missing(std::string(worksheet::CellName(cell)));
        }
    }
    // The permeability the choke is given, against the material's.
    if (mu && material.Powder() &&
        std::fabs(*mu - material.initialPermeability) >
            kPermeabilityTolerance * material.initialPermeability) {
        checks.push_back(
            {CheckId::MaterialPermeability, SeverityOf(CheckId::MaterialPermeability)});
    }

    const auto area = Typed(sheet, CoreField::Area);
    const auto surface = Typed(sheet, CoreField::Surface);
    const auto riseLimit = Typed(sheet, CoreField::RiseLimit);
    const bool areaUsable = !area || !std::isnan(*area);
    if (!areaUsable) missing(std::string(worksheet::CoreFieldKey(CoreField::Area)));
    // Typed figures beyond any core's (the figures would overflow or vanish)
    // are named as such, and nothing is computed from them.
    const auto beyondCores = [&](const std::optional<double>& typed, CoreField field,
                                 double smallest, double largest) {
        if (!typed || std::isnan(*typed) || (*typed >= smallest && *typed <= largest)) return false;
        if (!core.unavailable) core.outOfRange = true;
        missing(std::string(worksheet::CoreFieldKey(field)));
        return true;
    };
    const bool areaInRange = !beyondCores(area, CoreField::Area, kAreaRange[0], kAreaRange[1]);
    const bool surfaceInRange =
        !beyondCores(surface, CoreField::Surface, kSurfaceRange[0], kSurfaceRange[1]);
    if (area && areaUsable && areaInRange) core.area = area;
    const auto recommended = worksheet::ReadDouble(sheet[Cell::C16]);
    const bool recommendedUsable = recommended && std::isfinite(*recommended) && *recommended > 0;
    if (recommendedUsable) {
        core.recommended = recommended;
    } else {
        missing(std::string(worksheet::CellName(Cell::C16)));
    }
    core.permeability = mu;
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
    if (!mu || !turns || !length || !areaUsable || !areaInRange) return;

    // The choke as wound (SI units from here on: H, m, m², A/m).
    const double n = *turns, le = *length * 1E-3;
    const double perTurnSquared = kMu0 * *mu / le;  // L / (N²·A_e)
    double chokeL = 0;
    if (core.area) {
        const double ae = *core.area * 1E-6;
        chokeL = perTurnSquared * n * n * ae;
        if (recommendedUsable) {
            core.turnsNoLoad = Finite(std::sqrt(*recommended * 1E-6 / (perTurnSquared * ae)));
        }
    } else if (recommendedUsable) {
        chokeL = *recommended * 1E-6;
        core.areaImplied = Finite(chokeL / (perTurnSquared * n * n) * 1E6);
    } else {
        return;
    }
    core.inductanceNoLoad = Finite(chokeL * 1E6);

    // Over the input range: the analysis's model with L(V).
    if (!result.model || !result.worstInput || !(chokeL > 0)) return;
    const Model& m = *result.model;
    const std::optional<RollOff>& fit = material.rollOff;
    const auto shareAt = [&fit](double field) {
        return fit ? PermeabilityShare(*fit, field) : 1.0;
    };
    const auto dcShare = [&](double v) { return shareAt(n * m.Current(v) / le); };
    const auto atInput = [&](double v) {
        Model loaded = m;
        loaded.inductance = chokeL * dcShare(v);
        return loaded;
    };
    // The mean current is largest at the low limit (Up) or the same everywhere (Down).
    const double largestCurrent = m.Current(m.low);
    core.fieldDcLow = Finite(n * m.Current(m.high) / le);
    core.fieldDcHigh = Finite(n * largestCurrent / le);
    const double lowestShare = dcShare(m.low);
    core.permeabilityAtLoad = Finite(lowestShare * 100);
    core.inductanceAtLoad = Finite(chokeL * lowestShare * 1E6);

    double rippleInput, peakInput, swingInput;
    if (!fit || m.tab == worksheet::Tab::Down || m.low == m.high) {
        // One share over the whole range: the analysis's exact maxima with L·p.
        const Extremes extremes = ExtremesOf(atInput(m.low));
        rippleInput = swingInput = extremes.rippleInput;
        peakInput = extremes.peakInput;
    } else {
        rippleInput = GoldenArgMax(m.low, m.high, [&](double v) { return atInput(v).Ripple(v); });
        peakInput = GoldenArgMax(m.low, m.high, [&](double v) { return atInput(v).Peak(v); });
        swingInput = GoldenArgMax(m.low, m.high,
                                  [&](double v) { return dcShare(v) * atInput(v).Ripple(v); });
    }
    const double rippleMax = atInput(rippleInput).Ripple(rippleInput);
    core.rippleMaxAtLoad = Finite(rippleMax);
    core.rippleInputAtLoad = Finite(rippleInput);
    core.permeabilityAtRipple = Finite(dcShare(rippleInput) * 100);
    core.inductanceAtRipple = Finite(chokeL * dcShare(rippleInput) * 1E6);
    const double peakMax = atInput(peakInput).Peak(peakInput);
    core.peakCurrentMaxAtLoad = Finite(peakMax);
    const double peakField = n * peakMax / le;
    core.fieldPeak = Finite(peakField);
    core.permeabilityAtPeak = Finite(shareAt(peakField) * 100);
    const double sharedField = fit ? SharedField(*fit, peakField) : peakField;
    core.fluxPeakMax = Finite(kMu0 * *mu * sharedField * 1000);
    // The flux swing: ΔB = µ0·µ·p·N·ΔI/l_e, the incremental permeability at the bias.
    const double swing =
        kMu0 * *mu * n * dcShare(swingInput) * atInput(swingInput).Ripple(swingInput) / le;
    core.fluxSwingMaxAtLoad = Finite(swing * 1000);

    if (core.rippleMaxAtLoad && *core.rippleMaxAtLoad > m.ripple * (1 + kRollOffTolerance)) {
        checks.push_back({CheckId::RollOff, SeverityOf(CheckId::RollOff)});
    }
    const bool saturates =
        fit ? core.permeabilityAtPeak && *core.permeabilityAtPeak < kSaturationShare
            : core.fluxPeakMax && *core.fluxPeakMax >= *core.saturation;
    if (saturates) checks.push_back({CheckId::Saturation, SeverityOf(CheckId::Saturation)});

    if (!core.area) return;
    const double ae = *core.area * 1E-6;
    // The loss density rises with the flux density: its largest value is at
    // the largest swing.
    if (const auto density = LossDensity(material.coreLoss, m.frequency, swing / 2)) {
        core.coreLossMax = Finite(*density * ae * le);
    } else {
        core.noLossRange = true;
        missing(std::string(worksheet::CellName(Cell::C11)));
    }
    if (core.coreLossMax && core.copperLoss && core.surface) {
        const double milliwatts = (*core.copperLoss + *core.coreLossMax) * 1000;
        core.temperatureRise = Finite(std::pow(milliwatts / *core.surface, 0.833));
    }
    if (core.temperatureRise && core.riseLimit && *core.temperatureRise > *core.riseLimit) {
        checks.push_back({CheckId::TemperatureRise, SeverityOf(CheckId::TemperatureRise)});
    }

    // The turns that keep C16 at the largest load current: N'²·p(N'·I/l_e)
    // grows with N' while c ≤ 2; for c > 2 it peaks where b·H^c = 2a/(c − 2),
    // and beyond that peak no turn count reaches more.
    if (!recommendedUsable) return;
    const double wanted = *recommended * 1E-6;
    const auto inductanceWith = [&](double turnCount) {
        return perTurnSquared * ae * turnCount * turnCount *
               shareAt(turnCount * largestCurrent / le);
    };
    const auto gap = [&](double turnCount) { return inductanceWith(turnCount) - wanted; };
    if (!fit || fit->b == 0 || !(largestCurrent > 0)) {
        core.turnsAtLoad = core.turnsNoLoad;
    } else if (fit->c > 2) {
        const double peakField = std::pow(2 * fit->a / ((fit->c - 2) * fit->b), 1 / fit->c);
        const double mostTurns = peakField * le / largestCurrent;
        if (gap(mostTurns) < 0) {
            core.turnsUnreachable = true;
        } else {
            core.turnsAtLoad = Finite(Bisect(0, mostTurns, gap));
        }
    } else {
        double upper = std::max(core.turnsNoLoad.value_or(1), 1.0);
        for (int i = 0; i < 64 && gap(upper) < 0; ++i) upper *= 2;
        if (gap(upper) < 0) {
            core.turnsUnreachable = true;
        } else {
            core.turnsAtLoad = Finite(Bisect(0, upper, gap));
        }
    }
    if (core.inductanceAtLoad &&
        std::fabs(*core.inductanceAtLoad - *recommended) > kTurnsTolerance * *recommended) {
        checks.push_back({CheckId::Turns, SeverityOf(CheckId::Turns)});
    }
}

}  // namespace

void AnalyseCore(const worksheet::Sheet& sheet, Result& result, const MaterialLibrary& library) {
    const std::string& id = sheet.Core(CoreField::Material);
    if (id.empty()) return;
    CoreResult& core = result.core.emplace();
    core.material = id;
    core.data = library.Find(id);
    if (!core.data) {
        core.unavailable = "material";
        return;
    }
    std::vector<Check> checks;
    CoreFigures(sheet, result, *core.data, core, checks);
    // The core's checks join the tab's list after the analysis's, in the
    // order of CheckId.
    std::sort(checks.begin(), checks.end(),
              [](const Check& x, const Check& y) { return x.id < y.id; });
    result.checks.insert(result.checks.end(), checks.begin(), checks.end());
}

}  // namespace analysis
