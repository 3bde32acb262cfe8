#include "magnetics/thermal.h"

#include <algorithm>
#include <cmath>

namespace magnetics {

double RiseByTheRule(double loss, double surface) {
    // mW over cm²: 1000 mW per W, 100 mm² per cm².
    const double density = loss * 1000 / (surface / 100);
    if (std::isnan(density)) return density;
    return density > 0 ? std::pow(density, 0.833) : 0;
}

namespace {

// The lowest solution from `start` (where g ≥ 0 is not known to fail) up to
// `ceiling`, stepping at most `widest` kelvin at a time.
std::optional<double> Steady(double ambient, double surface,
                             const std::function<double(double)>& lossAt, double start,
                             double ceiling, double widest) {
    // g(T) = ambient + ΔT(T) − T is at least 0 at the ambient; the lowest
    // solution is where it first turns negative.
    const auto excess = [&](double t) { return ambient + RiseByTheRule(lossAt(t), surface) - t; };
    constexpr double kWidth = 0.01;  // K: the bracket the solution is narrowed to
    constexpr double kProbe = kWidth / 2;
    double low = start;
    double gLow = excess(low);
    // A loss that cannot be figured (NaN) has no steady state to report.
    if (std::isnan(gLow)) return std::nullopt;
    if (gLow <= 0) return low;
    // Upward by fixed-point steps a little past where the rise at the last
    // temperature puts the choke, `widest` at most: while the loss rises with
    // the temperature such a step ends at most that little past the lowest
    // solution, and one that ends where g < 0 brackets it; a loss that falls
    // with the temperature cannot hide a second crossing in a step wider than
    // a plain scan at that width would take. Near runaway the steps shrink:
    // after many, full steps.
    double high = low, gHigh = gLow;
    for (int step = 0;; ++step) {
        if (low >= ceiling) return std::nullopt;
        const double reach = step < 64 ? std::min(gLow * 1.05 + kProbe, widest) : widest;
        high = std::min(low + reach, ceiling);
        gHigh = excess(high);
        if (std::isnan(gHigh)) return std::nullopt;
        if (gHigh <= 0) break;
        low = high;
        gLow = gHigh;
    }
    // Narrowed by false position, each estimate probed a half-width either
    // side, so that a smooth g is bracketed to the width in a step or two;
    // halving where an estimate does not narrow the bracket.
    while (high - low > kWidth) {
        const double estimate = low + gLow * (high - low) / (gLow - gHigh);
        const double below = std::max(low, estimate - kProbe);
        const double above = std::min(high, estimate + kProbe);
        const double oldWidth = high - low;
        for (const double t : {below, above}) {
            if (t <= low || t >= high) continue;
            const double g = excess(t);
            if (std::isnan(g)) return std::nullopt;
            (g > 0 ? low : high) = t;
            (g > 0 ? gLow : gHigh) = g;
        }
        if (high - low > oldWidth / 2 && high - low > kWidth) {
            const double middle = (low + high) / 2;
            const double g = excess(middle);
            if (std::isnan(g)) return std::nullopt;
            (g > 0 ? low : high) = middle;
            (g > 0 ? gLow : gHigh) = g;
        }
    }
    // Where g crosses zero within the bracket, by false position: a rise far
    // below the bracket's width is not shown as half of it.
    return std::clamp(low + gLow * (high - low) / (gLow - gHigh), low, high);
}

}  // namespace

std::optional<double> SteadyTemperature(double ambient, double surface,
                                        const std::function<double(double)>& lossAt) {
    return Steady(ambient, surface, lossAt, ambient, kRunawayTemperature, 2);
}

std::optional<double> SteadyTemperatureAbove(double ambient, double surface,
                                             const std::function<double(double)>& lossAt) {
    // Only telling too hot from running away: coarser steps serve.
    return Steady(ambient, surface, lossAt, std::max(ambient, kRunawayTemperature), kHottestSteady,
                  10);
}

}  // namespace magnetics
