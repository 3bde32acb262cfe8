#include "analysis/analysis.h"

#include "worksheet/conversions.h"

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
});

constexpr bool ChecksInOrder() {
    for (std::size_t i = 0; i < kChecks.size(); ++i) {
        if (static_cast<std::size_t>(kChecks[i].id) != i) return false;
    }
    return true;
}
static_assert(ChecksInOrder(), "row i describes check i");
static_assert(kChecks.size() == kCheckCount, "one row per check");

// The largest x in [from, to] of a function, given the points where its
// derivative may vanish; the ends are always candidates.
template <typename F>
double ArgMax(double from, double to, std::span<const double> stationary, F f) {
    double best = from;
    double bestValue = f(from);
    auto consider = [&](double x) {
        if (x < from || x > to) return;
        const double value = f(x);
        if (value > bestValue) {
            best = x;
            bestValue = value;
        }
    };
    consider(to);
    for (double x : stationary) consider(x);
    return best;
}

// A root of an increasing or decreasing g between a and b (g(a), g(b) of
// opposite signs), to the last bit.
template <typename G>
double Bisect(double a, double b, G g) {
    const bool rising = g(a) < g(b);
    for (int i = 0; i < 200; ++i) {
        const double mid = a + (b - a) / 2;
        if (mid <= a || mid >= b) break;
        if ((g(mid) < 0) == rising) {
            a = mid;
        } else {
            b = mid;
        }
    }
    return a + (b - a) / 2;
}

}  // namespace

std::string_view CheckName(CheckId id) { return kChecks[static_cast<std::size_t>(id)].name; }

Severity SeverityOf(CheckId id) { return kChecks[static_cast<std::size_t>(id)].severity; }

double Model::Duty(double v) const {
    const double x = v - dropT;
    const double s = output + dropD;
    return tab == Tab::Up ? 1 - x / s : s / x;
}

double Model::Current(double v) const { return tab == Tab::Up ? current / (1 - Duty(v)) : current; }

double Model::Ripple(double v) const {
    const double x = v - dropT;
    const double s = output + dropD;
    const double volts = tab == Tab::Up ? x : x - s;  // across the choke while it charges
    return volts * Duty(v) / (inductance * frequency);
}

double Model::Needed(double v) const {
    const double x = v - dropT;
    const double s = output + dropD;
    const double volts = tab == Tab::Up ? x : x - s;
    return volts * Duty(v) / (ripple * frequency) * 1E6;
}

double Model::Flux(double amps) const {
    // H = I · N / le · 1000 (A/m), B = µ · 4 · 3,14159 · 1E-07 · H · 1000 (mT).
    const double field = amps * core->turns / core->length * 1000;
    return core->permeability * 4 * 3.14159 * 1E-07 * field * 1000;
}

double Model::ConvertsFrom() const {
    const double s = output + dropD;
    return tab == Tab::Up ? dropT : dropT + s;
}

double Model::ConvertsTo() const {
    const double s = output + dropD;
    // The buck converts at any input above its output; the plots end at twice
    // the high limit.
    return tab == Tab::Up ? dropT + s : std::max(2 * high, dropT + 2 * s);
}

Result Analyse(const worksheet::Sheet& sheet, Tab tab) {
    Result result;
    constexpr std::array kInputs{Cell::C4, Cell::C5, Cell::C6,  Cell::C7,
                                 Cell::C8, Cell::C9, Cell::C10, Cell::C11};
    std::array<double, kInputs.size()> in{};
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        const auto value = worksheet::ReadSingle(sheet[kInputs[i]]);
        // A ripple or frequency of zero leaves nothing to compute; a negative
        // one (which no cell can be typed to hold, but a file or the command
        // line can) would turn every maximum into a minimum.
        const bool positive = kInputs[i] != Cell::C8 && kInputs[i] != Cell::C11;
        if (!value || (!positive && !(*value > 0))) {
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

    // Up: the needed inductance and the ripple peak at x = s / 2 (D = 0,5); the
    // valley touches zero first at x = 2s / 3. Down: both grow with the input.
    double worst = m.high;
    double critical = m.Ripple(m.high) / 2;
    double peakAt = m.high;
    if (tab == Tab::Up) {
        const double half[] = {m.dropT + s / 2};
        worst = ArgMax(m.low, m.high, half, [&m](double v) { return m.Needed(v); });
        const double twoThirds[] = {m.dropT + 2 * s / 3};
        const double criticalAt = ArgMax(m.low, m.high, twoThirds, [&](double v) {
            return m.Ripple(v) * (v - m.dropT) / (2 * s);
        });
        critical = m.Ripple(criticalAt) * (criticalAt - m.dropT) / (2 * s);
        // The peak current I·s/x + x(1 - x/s)/(2Lf) is stationary where
        // 2x³ - s x² + 2 L f I s² = 0: below s/3 and above it, where the cubic
        // changes sign on each side of its minimum at s/3.
        const double k = 2 * m.inductance * m.frequency * m.current * s * s;
        auto cubic = [s, k](double x) { return 2 * x * x * x - s * x * x + k; };
        std::vector<double> stationary;
        if (cubic(s / 3) < 0) {
            stationary.push_back(m.dropT + Bisect(0, s / 3, cubic));
            stationary.push_back(m.dropT + Bisect(s / 3, s, cubic));
        }
        peakAt = ArgMax(m.low, m.high, stationary, [&m](double v) { return m.Peak(v); });
    }

    // Every figure leaves the analysis through this one check: a figure that
    // overflowed or lost its meaning (an infinity, a NaN) is null, never a
    // number that a text, a CSV field or a plot would have to guard against.
    const auto finite = [](double value) {
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    };
    result.worstInput = finite(worst);
    result.inductanceNeeded = finite(m.Needed(worst));
    result.rippleMax = finite(m.Ripple(worst));
    result.peakCurrentMax = finite(m.Peak(peakAt));
    result.criticalCurrent = finite(critical);
    if (m.core && result.rippleMax) result.fluxSwingMax = finite(m.Flux(*result.rippleMax));

    if (result.rippleMax && *result.rippleMax > m.ripple * (1 + kRippleTolerance)) {
        result.checks.push_back(
            {CheckId::RippleAboveEntered, SeverityOf(CheckId::RippleAboveEntered)});
    }
    if (result.criticalCurrent && m.current < *result.criticalCurrent) {
        result.checks.push_back({CheckId::Discontinuous, SeverityOf(CheckId::Discontinuous)});
    }
    if (tab == Tab::Up && m.low != m.high && result.fluxSwingMax) {
        result.checks.push_back(
            {CheckId::FluxSwingTwoPoints, SeverityOf(CheckId::FluxSwingTwoPoints)});
    }
    result.model = m;
    return result;
}

}  // namespace analysis
