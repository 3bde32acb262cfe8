#include "analysis/waveforms.h"

#include <algorithm>

namespace analysis {

Curve CurrentOverTwoPeriods(const Model& m, double v) {
    const double period = 1E6 / m.frequency;  // µs
    const double rise = m.Duty(v) * period;
    const double valley = m.Valley(v), peak = m.Peak(v);
    if (m.Continuous(v)) {
        return {{0, valley},
                {rise, peak},
                {period, valley},
                {period + rise, peak},
                {2 * period, valley}};
    }
    // Discontinuous: up from zero, down to zero, then zero until the period ends.
    const double zero = std::min(rise + m.FallDuty(v) * period, period);
    return {{0, 0},         {rise, peak},          {zero, 0},
            {period, 0},    {period + rise, peak}, {period + zero, 0},
            {2 * period, 0}};
}

std::pair<double, double> PlotSpan(const Model& m) {
    // The needed inductance falls to zero at the ends where D reaches 0 or 1;
    // a margin of 2 % keeps the plot off the poles of the current.
    const double from = m.ConvertsFrom(), to = m.ConvertsTo();
    const double margin = (to - from) * 0.02;
    return {std::min(from + margin, m.low), std::max(to - margin, m.high)};
}

Curve RollOffCurve(const magnetics::RollOff& fit, double maxField, int points) {
    Curve curve;
    curve.reserve(static_cast<std::size_t>(points) + 1);
    for (int i = 0; i <= points; ++i) {
        const double field = maxField * i / points;
        curve.emplace_back(field, magnetics::PermeabilityShare(fit, field) * 100);
    }
    return curve;
}

}  // namespace analysis
