#include "magnetics/core_loss.h"

#include <cmath>
#include <numbers>

namespace magnetics {

using std::numbers::pi;

double IgseCoefficient(const Steinmetz& fit) {
    const double integral =
        2 * std::sqrt(pi) * std::tgamma((fit.alpha + 1) / 2) / std::tgamma(fit.alpha / 2 + 1);
    return fit.k /
           (std::pow(2 * pi, fit.alpha - 1) * integral * std::pow(2.0, fit.beta - fit.alpha));
}

double IgseDensity(const Steinmetz& fit, double swing, const std::vector<FluxSegment>& segments,
                   double frequency) {
    double sum = 0;
    for (const FluxSegment& s : segments) {
        if (s.change == 0 || s.duration <= 0) continue;
        sum += std::pow(std::abs(s.change), fit.alpha) * std::pow(s.duration, 1 - fit.alpha);
    }
    return IgseCoefficient(fit) * std::pow(swing, fit.beta - fit.alpha) * frequency * sum;
}

double FirstOrderDensity(const Steinmetz& fit, double swing, double frequency) {
    return fit.k * std::pow(frequency, fit.alpha) * std::pow(swing / 2, fit.beta);
}

double IronPowderDensity(const IronPowderFit& fit, double swing,
                         const std::vector<FluxSegment>& segments, double frequency) {
    const double peak = swing / 2;
    if (!(peak > 0)) return 0;
    const double hysteresis = frequency / (fit.a / std::pow(peak, 3) + fit.b / std::pow(peak, 2.3) +
                                           fit.c / std::pow(peak, 1.65));
    double meanSquareRate = 0;
    for (const FluxSegment& s : segments) {
        if (s.duration > 0) meanSquareRate += s.change * s.change / s.duration;
    }
    meanSquareRate *= frequency;
    return hysteresis + fit.d * meanSquareRate / (2 * pi * pi);
}

}  // namespace magnetics
