#include "analysis/analysis.h"

#include "analysis/numerics.h"
#include "worksheet/conversions.h"
#include "worksheet/table_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace analysis {
namespace {

using worksheet::Cell;
using worksheet::Tab;

// The entered ripple may be exceeded by this share before it is reported: the
// recommended inductance itself is rounded to 15 digits.
constexpr double kRippleTolerance = 0.005;

struct CheckRow {
    CheckId id;
    std::string_view name;
    Severity severity;
};

constexpr auto kChecks = std::to_array<CheckRow>({
    {CheckId::RippleAboveEntered, "ripple-above-entered", Severity::Warning},
    {CheckId::Discontinuous, "discontinuous", Severity::Warning},
    {CheckId::NoRegulation, "no-regulation", Severity::Error},
    {CheckId::FluxSwingTwoPoints, "flux-swing-two-points", Severity::Info},
    {CheckId::RollOff, "roll-off", Severity::Warning},
    {CheckId::Saturation, "saturation", Severity::Error},
    {CheckId::FluxMargin, "flux-margin", Severity::Warning},
    {CheckId::TemperatureRise, "temperature-rise", Severity::Warning},
    {CheckId::Turns, "turns", Severity::Info},
    {CheckId::MaterialPermeability, "material-permeability", Severity::Warning},
    {CheckId::NotChecked, "not-checked", Severity::Info},
});

constexpr bool ChecksInOrder() {
    for (std::size_t i = 0; i < kChecks.size(); ++i) {
        if (static_cast<std::size_t>(kChecks[i].id) != i) return false;
    }
    return true;
}
static_assert(ChecksInOrder(), "row i describes check i");
static_assert(kChecks.size() == kCheckCount, "one row per check");

constexpr auto kPointNames = std::to_array<std::pair<PointKind, std::string_view>>({
    {PointKind::Low, "low"},
    {PointKind::Worst, "worst"},
    {PointKind::Peak, "peak"},
    {PointKind::High, "high"},
});
static_assert(kPointNames.size() == static_cast<std::size_t>(PointKind::Count));
static_assert(worksheet::InEnumOrder(kPointNames), "row i names point kind i");

}  // namespace

std::string_view PointName(PointKind kind) {
    return kPointNames[static_cast<std::size_t>(kind)].second;
}

std::string_view CheckName(CheckId id) { return kChecks[static_cast<std::size_t>(id)].name; }

Severity SeverityOf(CheckId id) { return kChecks[static_cast<std::size_t>(id)].severity; }

// s = C6 + C10 (the output side), x = V − C9 (the input side); the choke sees
// x while it charges (Up) or x − s (Down), and s − x (Up) or s (Down) while it
// discharges.
double Model::OutputSide() const { return output + dropD; }

double Model::ContinuousDuty(double v) const {
    const double x = v - dropT;
    const double s = OutputSide();
    return tab == Tab::Up ? 1 - x / s : s / x;
}

double Model::Current(double v) const {
    const double x = v - dropT;
    return tab == Tab::Up ? current * OutputSide() / x : current;
}

double Model::ContinuousRipple(double v) const {
    const double x = v - dropT;
    const double s = OutputSide();
    const double volts = tab == Tab::Up ? x : x - s;  // across the choke while it charges
    return volts * ContinuousDuty(v) / (inductance * frequency);
}

bool Model::Continuous(double v) const { return Current(v) >= ContinuousRipple(v) / 2; }

double Model::DiscontinuousPeak(double v) const {
    const double x = v - dropT;
    const double s = OutputSide();
    const double lf = inductance * frequency;
    return tab == Tab::Up ? std::sqrt(2 * current * (s - x) / lf)
                          : std::sqrt(2 * current * s * (x - s) / (lf * x));
}

double Model::Duty(double v) const {
    if (Continuous(v)) return ContinuousDuty(v);
    const double x = v - dropT;
    const double s = OutputSide();
    const double lf = inductance * frequency;
    return tab == Tab::Up ? std::sqrt(2 * current * lf * (s - x)) / x
                          : std::sqrt(2 * current * lf * s / (x * (x - s)));
}

double Model::FallDuty(double v) const {
    if (Continuous(v)) return 1 - ContinuousDuty(v);
    const double x = v - dropT;
    const double s = OutputSide();
    const double volts = tab == Tab::Up ? s - x : s;  // across the choke while it discharges
    return DiscontinuousPeak(v) * inductance * frequency / volts;
}

double Model::Ripple(double v) const {
    return Continuous(v) ? ContinuousRipple(v) : DiscontinuousPeak(v);
}

double Model::Peak(double v) const {
    return Continuous(v) ? Current(v) + ContinuousRipple(v) / 2 : DiscontinuousPeak(v);
}

double Model::Valley(double v) const {
    return Continuous(v) ? Current(v) - ContinuousRipple(v) / 2 : 0;
}

double Model::Needed(double v) const {
    const double x = v - dropT;
    const double s = OutputSide();
    // The mode at the needed inductance: continuous while the entered ripple
    // is at most twice the mean current (the two forms meet there).
    if (ripple <= 2 * Current(v)) {
        const double volts = tab == Tab::Up ? x : x - s;
        return volts * ContinuousDuty(v) / (ripple * frequency) * 1E6;
    }
    const double rr = ripple * ripple;
    return (tab == Tab::Up ? 2 * current * (s - x) / (frequency * rr)
                           : 2 * current * s * (x - s) / (frequency * x * rr)) *
           1E6;
}

double Model::Flux(double amps) const {
    // H = I · N / le · 1000 (A/m), B = µ · 4 · 3,14159 · 1E-07 · H · 1000 (mT).
    const double field = amps * core->turns / core->length * 1000;
    return core->permeability * 4 * 3.14159 * 1E-07 * field * 1000;
}

double Model::ConvertsFrom() const {
    const double s = OutputSide();
    return tab == Tab::Up ? dropT : dropT + s;
}

double Model::ConvertsTo() const {
    const double s = OutputSide();
    // The buck converts at any input above its output; the plots end at twice
    // the high limit.
    return tab == Tab::Up ? dropT + s : std::max(2 * high, dropT + 2 * s);
}

Extremes ExtremesOf(const Model& m) {
    // The maxima are exact: each figure is smooth within a conduction mode,
    // so its largest value over the range lies at an end of the range, at a
    // mode boundary or where it is stationary within a mode, and those are
    // the candidates. Up: the continuous ripple is largest at x = s / 2
    // (D = 0,5); the discontinuous forms fall as x rises. Down: every figure
    // grows with the input.
    const double s = m.OutputSide();
    std::vector<double> rippleAt, peakAt;
    std::vector<double> boundaries;  // Up: where the current starts and stops being continuous
    const double k = 2 * m.inductance * m.frequency * m.current * s * s;
    if (m.tab == Tab::Up) {
        // The current is discontinuous where x²(s − x) > 2 L f I s²: between
        // the two roots on each side of the maximum at 2s/3.
        auto boundary = [s, k](double x) { return x * x * (s - x) - k; };
        if (boundary(2 * s / 3) > 0) {
            boundaries.push_back(m.dropT + Bisect(0, 2 * s / 3, boundary));
            boundaries.push_back(m.dropT + Bisect(2 * s / 3, s, boundary));
        }
        rippleAt = boundaries;
        rippleAt.push_back(m.dropT + s / 2);
        // The continuous peak I·s/x + x(1 - x/s)/(2Lf) is stationary where
        // 2x³ - s x² + 2 L f I s² = 0: below s/3 and above it, where the cubic
        // changes sign on each side of its minimum at s/3.
        auto cubic = [s, k](double x) { return 2 * x * x * x - s * x * x + k; };
        peakAt = boundaries;
        if (cubic(s / 3) < 0) {
            peakAt.push_back(m.dropT + Bisect(0, s / 3, cubic));
            peakAt.push_back(m.dropT + Bisect(s / 3, s, cubic));
        }
    }
    return {ArgMax(m.low, m.high, rippleAt, [&m](double v) { return m.Ripple(v); }),
            ArgMax(m.low, m.high, peakAt, [&m](double v) { return m.Peak(v); }),
            std::move(boundaries)};
}

namespace {

// The analysis over the input range, without the core.
Result AnalyseRange(const worksheet::Sheet& sheet, Tab tab) {
    Result result;
    constexpr std::array kInputs{Cell::C4, Cell::C5, Cell::C6,  Cell::C7,
                                 Cell::C8, Cell::C9, Cell::C10, Cell::C11};
    std::array<double, kInputs.size()> in{};
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        const auto value = worksheet::ReadSingle(sheet[kInputs[i]]);
        // A ripple or frequency of zero leaves nothing to compute; a negative
        // one (which no cell can be typed to hold, but a file or the command
        // line can) would turn every maximum into a minimum.
        const bool mustBePositive = kInputs[i] == Cell::C8 || kInputs[i] == Cell::C11;
        if (!value || (mustBePositive && !(*value > 0))) {
            result.unavailable = kInputs[i];
            return result;
        }
        in[i] = *value;
    }
    Model m{tab,
            std::min(in[0], in[1]),
            std::max(in[0], in[1]),
            in[2],
            in[3],
            in[4],
            in[5],
            in[6],
            in[7] * 1000,
            0,
            std::nullopt};  // C11 is in kHz

    // Regulation: the duty cycle strictly between 0 and 1 over the whole range.
    const double s = m.output + m.dropD;
    const double xLow = m.low - m.dropT, xHigh = m.high - m.dropT;
    const bool regulates = tab == Tab::Up ? s > 0 && xLow > 0 && xHigh < s : s > 0 && xLow > s;
    // Where the converter regulates at all, the plots still show it.
    if (s > 0) result.model = m;
    if (!regulates) {
        // Where regulation stops: a boost's input reaching its output, a
        // buck's input falling below it.
        if (s > 0 && (tab == Tab::Down || xLow > 0)) result.regulationLimit = m.dropT + s;
        result.checks.push_back({CheckId::NoRegulation, SeverityOf(CheckId::NoRegulation)});
        return result;
    }

    const auto recommended = worksheet::ReadDouble(sheet[Cell::C16]);
    if (!recommended || !(*recommended > 0)) {
        result.unavailable = Cell::C16;
        return result;
    }
    m.inductance = *recommended * 1E-6;

    // The flux density of a current, as the worksheet computes B from H.
    const auto mu = worksheet::ReadSingle(sheet[Cell::H14]);
    const auto turns = worksheet::ReadSingle(sheet[Cell::H15]);
    const auto length = worksheet::ReadSingle(sheet[Cell::H16]);
    if (mu && turns && length && *length != 0) m.core = Model::Core{*mu, *turns, *length};

    // The needed inductance and the critical current, exactly as the ripple
    // and peak in ExtremesOf: Up, the needed inductance is largest at x = s / 2
    // or where its form changes; Down, every figure grows with the input.
    std::vector<double> neededAt;
    double critical = m.ContinuousRipple(m.high) / 2;
    if (tab == Tab::Up) {
        const double twoThirds[] = {m.dropT + 2 * s / 3};
        const double criticalAt = ArgMax(m.low, m.high, twoThirds, [&](double v) {
            return m.ContinuousRipple(v) * (v - m.dropT) / (2 * s);
        });
        critical = m.ContinuousRipple(criticalAt) * (criticalAt - m.dropT) / (2 * s);
        // The needed inductance changes form where C8 = 2 I s / x.
        neededAt = {m.dropT + s / 2};
        if (m.ripple > 0) neededAt.push_back(m.dropT + 2 * m.current * s / m.ripple);
    }
    const double worst = ArgMax(m.low, m.high, neededAt, [&m](double v) { return m.Needed(v); });
    const Extremes extremes = ExtremesOf(m);
    const std::vector<double>& boundaries = extremes.boundaries;
    const double rippleInput = extremes.rippleInput;
    const double peakInput = extremes.peakInput;

    // Every figure of the result leaves the analysis through this one check: a
    // figure that overflowed or lost its meaning (an infinity, a NaN) is null.
    // (The operating points, the span and the regulation limit are computed
    // from finite figures; JSON checks them again.)
    result.worstInput = Finite(worst);
    result.inductanceNeeded = Finite(m.Needed(worst));
    result.rippleInput = Finite(rippleInput);
    result.rippleMax = Finite(m.Ripple(rippleInput));
    result.peakInput = Finite(peakInput);
    result.peakCurrentMax = Finite(m.Peak(peakInput));
    result.criticalCurrent = Finite(critical);
    if (m.core && result.rippleMax) result.fluxSwingMax = Finite(m.Flux(*result.rippleMax));

    if (result.rippleMax && *result.rippleMax > m.ripple * (1 + kRippleTolerance)) {
        result.checks.push_back(
            {CheckId::RippleAboveEntered, SeverityOf(CheckId::RippleAboveEntered)});
    }
    if (result.criticalCurrent && m.current < *result.criticalCurrent) {
        result.checks.push_back({CheckId::Discontinuous, SeverityOf(CheckId::Discontinuous)});
    }
    // Where the current stops each period at the entered load.
    if (tab == Tab::Up) {
        if (boundaries.size() == 2) {
            const double from = std::max(boundaries[0], m.low),
                         to = std::min(boundaries[1], m.high);
            if (from <= to) result.discontinuousSpan = std::pair{from, to};
        }
    } else if (s > 2 * m.inductance * m.frequency * m.current) {
        const double from =
            std::max(m.dropT + s * s / (s - 2 * m.inductance * m.frequency * m.current), m.low);
        if (from <= m.high) result.discontinuousSpan = std::pair{from, m.high};
    }
    // (A buck with s ≤ 2LfI: its continuous ripple never reaches twice the
    // load, so the current never stops.)
    // The operating points, each in the mode that holds there.
    const auto point = [&m](PointKind kind, double v) {
        OperatingPoint p{kind,        v,         m.Duty(v),   m.Continuous(v), m.Current(v),
                         m.Ripple(v), m.Peak(v), m.Valley(v), std::nullopt,    std::nullopt};
        if (m.core) {
            p.fluxPeak = m.Flux(p.peak);
            p.fluxSwing = m.Flux(p.ripple);
        }
        return p;
    };
    if (result.worstInput && result.peakInput) {
        result.operatingPoints.push_back(point(PointKind::Low, m.low));
        result.operatingPoints.push_back(point(PointKind::Worst, *result.worstInput));
        const double peakV = *result.peakInput;
        if (peakV != m.low && peakV != m.high && peakV != *result.worstInput) {
            result.operatingPoints.push_back(point(PointKind::Peak, peakV));
        }
        if (m.high != m.low) result.operatingPoints.push_back(point(PointKind::High, m.high));
    }
    if (tab == Tab::Up && m.low != m.high && result.fluxSwingMax) {
        result.checks.push_back(
            {CheckId::FluxSwingTwoPoints, SeverityOf(CheckId::FluxSwingTwoPoints)});
    }
    result.model = m;
    return result;
}

}  // namespace

Result Analyse(const worksheet::Sheet& sheet, Tab tab, const MaterialSource& materials) {
    Result result = AnalyseRange(sheet, tab);
    // The material table is parsed when a material is first named.
    if (!sheet.Core(worksheet::CoreField::Material).empty()) {
        AnalyseCore(sheet, result, materials.Library());
    }
    return result;
}

}  // namespace analysis
