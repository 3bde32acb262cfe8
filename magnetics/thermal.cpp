#include "magnetics/thermal.h"

#include <cmath>

namespace magnetics {

double RiseByTheRule(double loss, double surface) {
    // mW over cm²: 1000 mW per W, 100 mm² per cm².
    const double density = loss * 1000 / (surface / 100);
    if (std::isnan(density)) return density;
    return density > 0 ? std::pow(density, 0.833) : 0;
}

std::optional<double> SteadyTemperature(double ambient, double surface,
                                        const std::function<double(double)>& lossAt) {
    // g(T) = ambient + ΔT(T) − T is at least 0 at the ambient; the first
    // step where it turns negative brackets the lowest solution.
    const auto excess = [&](double t) { return ambient + RiseByTheRule(lossAt(t), surface) - t; };
    constexpr double kStep = 2;  // K
    double low = ambient;
    // A loss that cannot be figured (NaN) has no steady state to report.
    const double first = excess(low);
    if (std::isnan(first)) return std::nullopt;
    if (first <= 0) return low;
    for (double high = ambient + kStep; low < kRunawayTemperature; high += kStep) {
        high = std::min(high, kRunawayTemperature);
        const double g = excess(high);
        if (std::isnan(g)) return std::nullopt;
        if (g <= 0) {
            while (high - low > 0.01 / 2) {
                const double middle = (low + high) / 2;
                (excess(middle) > 0 ? low : high) = middle;
            }
            return (low + high) / 2;
        }
        low = high;
    }
    return std::nullopt;
}

}  // namespace magnetics
