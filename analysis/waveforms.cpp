#include "analysis/waveforms.h"

#include <algorithm>

namespace analysis {
namespace {

template <typename F>
Curve Sample(double from, double to, int count, F f) {
    Curve curve;
    curve.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double v = from + (to - from) * i / (count - 1);
        curve.emplace_back(v, f(v));
    }
    return curve;
}

}  // namespace

Curve CurrentOverTwoPeriods(const Model& m, double v) {
    const double period = 1E6 / m.frequency;  // µs
    const double rise = m.Duty(v) * period;
    const double valley = m.Valley(v), peak = m.Peak(v);
    return {
        {0, valley}, {rise, peak}, {period, valley}, {period + rise, peak}, {2 * period, valley}};
}

Curve NeededInductanceOver(const Model& m, double from, double to, int count) {
    return Sample(from, to, count, [&m](double v) { return m.Needed(v); });
}

Curve RippleOver(const Model& m, double from, double to, int count) {
    return Sample(from, to, count, [&m](double v) { return m.Ripple(v); });
}

std::pair<double, double> PlotSpan(const Model& m) {
    // The needed inductance falls to zero at the ends where D reaches 0 or 1;
    // a margin of 2 % keeps the plot off the poles of the current.
    const double from = m.ConvertsFrom(), to = m.ConvertsTo();
    const double margin = (to - from) * 0.02;
    return {std::min(from + margin, m.low), std::max(to - margin, m.high)};
}

}  // namespace analysis
