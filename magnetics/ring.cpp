#include "magnetics/ring.h"

#include <cmath>
#include <numbers>

namespace magnetics {

RingFault FaultOf(const RingDimensions& ring) {
    const auto within = [](double mm) {
        return mm >= kRingDimensionRange[0] && mm <= kRingDimensionRange[1];
    };
    if (!within(ring.outer)) return RingFault::Outer;
    if (!within(ring.inner)) return RingFault::Inner;
    if (!within(ring.height)) return RingFault::Height;
    if (!(ring.inner < ring.outer)) return RingFault::InnerNotBelowOuter;
    return RingFault::None;
}

bool RingDimensions::Valid() const { return FaultOf(*this) == RingFault::None; }

RingParameters RingEffective(const RingDimensions& ring) {
    using std::numbers::pi;
    const double logRatio = std::log(ring.outer / ring.inner);
    const double c1 = 2 * pi / (ring.height * logRatio);
    const double c2 = 4 * pi * (1 / ring.inner - 1 / ring.outer) /
                      (ring.height * ring.height * logRatio * logRatio * logRatio);
    const double pathLength = c1 * c1 / c2;
    const double area = c1 / c2;
    return {pathLength, area, pathLength * area, pi * ring.inner * ring.inner / 4};
}

double InductanceFactor(const RingParameters& ring, double permeability) {
    constexpr double kMu0 = 4E-7 * std::numbers::pi;  // H/m
    // A_e in mm² over l_e in mm is 10⁻³ m; the henries in nanohenries.
    return kMu0 * permeability * ring.area / ring.pathLength * 1E-3 * 1E9;
}

}  // namespace magnetics
