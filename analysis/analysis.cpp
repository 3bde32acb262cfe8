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
    {CheckId::WindingFit, "winding-fit", Severity::Error},
    {CheckId::ThermalRunaway, "thermal-runaway", Severity::Error},
    {CheckId::AcLoss, "ac-loss", Severity::Info},
    {CheckId::CoatedEstimate, "coated-estimate", Severity::Info},
    {CheckId::Ageing, "ageing", Severity::Info},
    {CheckId::ResistanceMismatch, "resistance-mismatch", Severity::Warning},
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

// The converter of a tab from C4 to C11, or the first cell that keeps it out
// (a ripple or frequency of zero leaves nothing to compute; a negative one,
// which no cell can be typed to hold but a file or the command line can,
// would turn every maximum into a minimum).
std::variant<Model, Cell> ReadModel(const worksheet::Sheet& sheet, Tab tab) {
    constexpr std::array kInputs{Cell::C4, Cell::C5, Cell::C6,  Cell::C7,
                                 Cell::C8, Cell::C9, Cell::C10, Cell::C11};
    std::array<double, kInputs.size()> in{};
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        const auto value = worksheet::ReadSingle(sheet[kInputs[i]]);
        const bool mustBePositive = kInputs[i] == Cell::C8 || kInputs[i] == Cell::C11;
        if (!value || (mustBePositive && !(*value > 0))) return kInputs[i];
        in[i] = *value;
    }
    return Model{tab,
                 std::min(in[0], in[1]),
                 std::max(in[0], in[1]),
                 in[2],
                 in[3],
                 in[4],
                 in[5],
                 in[6],
                 in[7] * 1000 /* C11 is in kHz */,
                 0,
                 std::nullopt};
}

// Where the current stops each period at the entered load (Up: between the
// boundaries ExtremesOf found; Down: from the voltage where the ripple reaches
// twice the load, where it does).
std::optional<std::pair<double, double>> DiscontinuousSpan(const Model& m,
                                                           const std::vector<double>& boundaries) {
    const double s = m.OutputSide();
    if (m.tab == Tab::Up) {
        if (boundaries.size() != 2) return std::nullopt;
        const double from = std::max(boundaries[0], m.low), to = std::min(boundaries[1], m.high);
        if (from <= to) return std::pair{from, to};
        return std::nullopt;
    }
    // (A buck with s ≤ 2LfI: its continuous ripple never reaches twice the
    // load, so the current never stops.)
    if (!(s > 2 * m.inductance * m.frequency * m.current)) return std::nullopt;
    const double from =
        std::max(m.dropT + s * s / (s - 2 * m.inductance * m.frequency * m.current), m.low);
    if (from <= m.high) return std::pair{from, m.high};
    return std::nullopt;
}

// The operating points, each in the mode that holds there: the low limit, the
// worst point, the largest peak (where it differs) and the high limit.
std::vector<OperatingPoint> OperatingPoints(const Model& m, double worst, double peakV) {
    const auto point = [&m](PointKind kind, double v) {
        OperatingPoint p{kind,        v,         m.Duty(v),   m.Continuous(v), m.Current(v),
                         m.Ripple(v), m.Peak(v), m.Valley(v), std::nullopt,    std::nullopt};
        if (m.core) {
            p.fluxPeak = m.Flux(p.peak);
            p.fluxSwing = m.Flux(p.ripple);
        }
        return p;
    };
    std::vector<OperatingPoint> points{point(PointKind::Low, m.low),
                                       point(PointKind::Worst, worst)};
    if (peakV != m.low && peakV != m.high && peakV != worst) {
        points.push_back(point(PointKind::Peak, peakV));
    }
    if (m.high != m.low) points.push_back(point(PointKind::High, m.high));
    return points;
}

// Where the inductance the entered ripple needs is largest over the range,
// exactly as the ripple and peak in ExtremesOf: Up, at x = s / 2 or where its
// form changes (where C8 = 2 I s / x); Down, every figure grows with the input.
double WorstInput(const Model& m) {
    std::vector<double> neededAt;
    if (m.tab == Tab::Up) {
        const double s = m.OutputSide();
        neededAt = {m.dropT + s / 2};
        if (m.ripple > 0) neededAt.push_back(m.dropT + 2 * m.current * s / m.ripple);
    }
    return ArgMax(m.low, m.high, neededAt, [&m](double v) { return m.Needed(v); });
}

// The figures over the range with the recommended inductance, and the checks
// they fire.
void FiguresOverRange(const Model& m, Result& result) {
    const double s = m.OutputSide();
    // The critical current, exactly as the other maxima.
    double critical = m.ContinuousRipple(m.high) / 2;
    if (m.tab == Tab::Up) {
        const double twoThirds[] = {m.dropT + 2 * s / 3};
        const double criticalAt = ArgMax(m.low, m.high, twoThirds, [&](double v) {
            return m.ContinuousRipple(v) * (v - m.dropT) / (2 * s);
        });
        critical = m.ContinuousRipple(criticalAt) * (criticalAt - m.dropT) / (2 * s);
    }
    const double worst = WorstInput(m);
    const Extremes extremes = ExtremesOf(m);

    // Every figure of the result leaves the analysis through this one check: a
    // figure that overflowed or lost its meaning (an infinity, a NaN) is null.
    // (The operating points, the span and the regulation limit are computed
    // from finite figures; JSON checks them again.)
    result.worstInput = Finite(worst);
    result.inductanceNeeded = Finite(m.Needed(worst));
    result.rippleInput = Finite(extremes.rippleInput);
    result.rippleMax = Finite(m.Ripple(extremes.rippleInput));
    result.peakInput = Finite(extremes.peakInput);
    result.peakCurrentMax = Finite(m.Peak(extremes.peakInput));
    result.criticalCurrent = Finite(critical);
    if (m.core && result.rippleMax) result.fluxSwingMax = Finite(m.Flux(*result.rippleMax));

    if (result.rippleMax && *result.rippleMax > m.ripple * (1 + kRippleTolerance)) {
        result.checks.push_back(
            {CheckId::RippleAboveEntered, SeverityOf(CheckId::RippleAboveEntered)});
    }
    if (result.criticalCurrent && m.current < *result.criticalCurrent) {
        result.checks.push_back({CheckId::Discontinuous, SeverityOf(CheckId::Discontinuous)});
    }
    result.discontinuousSpan = DiscontinuousSpan(m, extremes.boundaries);
    if (result.worstInput && result.peakInput) {
        result.operatingPoints = OperatingPoints(m, *result.worstInput, *result.peakInput);
    }
    if (m.tab == Tab::Up && m.low != m.high && result.fluxSwingMax) {
        result.checks.push_back(
            {CheckId::FluxSwingTwoPoints, SeverityOf(CheckId::FluxSwingTwoPoints)});
    }
}

// The part of the entered range where the converter regulates, where it
// starts at the entered limit the converter is designed from: a boost from its
// low limit up to where its input reaches the output, a buck from where its
// input clears the output up to its high limit. Null where no such span is.
std::optional<std::pair<double, double>> RegulatingSpan(const Model& m) {
    const double s = m.OutputSide();
    if (!(s > 0)) return std::nullopt;
    const double limit = m.dropT + s;
    if (m.tab == Tab::Up) {
        if (m.low - m.dropT > 0 && m.low < limit && m.high > limit) return std::pair{m.low, limit};
    } else if (m.low < limit && m.high > limit) {
        return std::pair{limit, m.high};
    }
    return std::nullopt;
}

// The core as the worksheet gives it (H14 to H16), for the flux density of a
// current, where it can be read.
void ReadCore(const worksheet::Sheet& sheet, Model& m) {
    const auto mu = worksheet::ReadSingle(sheet[Cell::H14]);
    const auto turns = worksheet::ReadSingle(sheet[Cell::H15]);
    const auto length = worksheet::ReadSingle(sheet[Cell::H16]);
    if (mu && turns && length && *length != 0) m.core = Model::Core{*mu, *turns, *length};
}

// The analysis over the input range, without the core: the converter, whether
// it regulates, the recommended inductance, then the figures over the range.
Result AnalyseRange(const worksheet::Sheet& sheet, Tab tab) {
    Result result;
    auto read = ReadModel(sheet, tab);
    if (const Cell* unusable = std::get_if<Cell>(&read)) {
        result.unavailable = *unusable;
        return result;
    }
    Model m = std::get<Model>(read);

    // Regulation: the duty cycle strictly between 0 and 1 over the whole range.
    const double s = m.OutputSide();
    const double xLow = m.low - m.dropT, xHigh = m.high - m.dropT;
    const bool regulates = tab == Tab::Up ? s > 0 && xLow > 0 && xHigh < s : s > 0 && xLow > s;
    // Where the converter regulates at all, the plots still show it.
    if (s > 0) result.model = m;
    result.enteredRange = std::pair{m.low, m.high};
    if (!regulates) {
        // Where regulation stops: a boost's input reaching its output, a
        // buck's input falling below it.
        if (s > 0 && (tab == Tab::Down || xLow > 0)) result.regulationLimit = m.dropT + s;
        result.checks.push_back({CheckId::NoRegulation, SeverityOf(CheckId::NoRegulation)});
        // Where part of the range regulates, the figures cover that part, with
        // the inductance it needs: the worksheet's L_max comes from the whole
        // range and does not hold.
        const auto span = RegulatingSpan(m);
        if (!span) return result;
        result.regulatingSpan = span;
        m.low = span->first;
        m.high = span->second;
        m.inductance = m.Needed(WorstInput(m)) * 1E-6;
        if (!(m.inductance > 0) || !std::isfinite(m.inductance)) return result;
        ReadCore(sheet, m);
        FiguresOverRange(m, result);
        result.model = m;
        return result;
    }

    const auto recommended = worksheet::ReadDouble(sheet[Cell::C16]);
    if (!recommended || !(*recommended > 0)) {
        result.unavailable = Cell::C16;
        return result;
    }
    m.inductance = *recommended * 1E-6;
    ReadCore(sheet, m);

    FiguresOverRange(m, result);
    result.model = m;
    return result;
}

}  // namespace

Result Analyse(const worksheet::Sheet& sheet, Tab tab, const magnetics::MaterialSource& materials,
               magnetics::SpectrumCache* spectra) {
    Result result = AnalyseRange(sheet, tab);
    const bool regulates =
        std::none_of(result.checks.begin(), result.checks.end(),
                     [](const Check& c) { return c.id == CheckId::NoRegulation; });
    result.invalid = InvalidFigures(sheet, regulates);
    // The material table is parsed when a material is first named.
    if (!sheet.Core(worksheet::CoreField::Material).empty()) {
        AnalyseCore(sheet, result, materials.Library());
    }
    result.build = BuildChoke(sheet, result, materials, result.buildProblem, spectra);
    JudgeBuild(result);
    return result;
}

}  // namespace analysis
