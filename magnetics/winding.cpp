#include "magnetics/winding.h"

#include "magnetics/copper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace magnetics {

using std::numbers::pi;

double WireGeometry::CopperArea() const {
    const double d = Litz() ? strandConductor : conductor;
    return (Litz() ? litzStrands : 1) * pi * d * d / 4;
}

WireFault FaultOf(const WireGeometry& wire) {
    const auto within = [](double mm) {
        return mm >= kWireDiameterRange[0] && mm <= kWireDiameterRange[1];
    };
    if (wire.Litz()) {
        if (wire.litzStrands > kMostLitzStrands) return WireFault::Strands;
        if (!within(wire.strandConductor)) return WireFault::StrandConductor;
    } else {
        if (wire.litzStrands < 0) return WireFault::Strands;
        if (!within(wire.conductor)) return WireFault::Conductor;
    }
    if (!within(wire.outer)) return WireFault::Outer;
    const double copper = wire.Litz() ? wire.strandConductor : wire.conductor;
    if (copper > wire.outer) return WireFault::ConductorAboveOuter;
    // The strands' round copper cannot fill more than the bundle's circle.
    if (wire.Litz() && wire.litzStrands * copper * copper > wire.outer * wire.outer) {
        return WireFault::StrandsAboveOuter;
    }
    return WireFault::None;
}

bool WireGeometry::Valid() const { return FaultOf(*this) == WireFault::None; }

int LayerCapacity(double radius, double wireRadius) {
    if (!(radius >= wireRadius) || wireRadius <= 0) return 0;
    // A ring a billion wires round is no ring anyone winds: capped, not overflowed.
    if (radius / wireRadius > 1E8) return 300000000;
    // The small margin keeps an exact fit (six wires around one) from being
    // lost to rounding.
    return static_cast<int>(std::floor(pi / std::asin(wireRadius / radius) + 1E-9));
}

namespace {

// Whole turns per layer, layer 1 first, placing `turns` around circles of
// radius centre(k); stops where a layer holds none.
template <typename CentreOf>
std::vector<int> Layers(int turns, int parallel, double wireRadius, CentreOf centre,
                        int layerLimit) {
    std::vector<int> layers;
    int left = turns;
    for (int k = 1; left > 0 && k <= layerLimit; ++k) {
        const int perLayer = LayerCapacity(centre(k), wireRadius) / parallel;
        if (perLayer <= 0) break;
        layers.push_back(std::min(left, perLayer));
        left -= layers.back();
    }
    return layers;
}

}  // namespace

Winding Wind(const RingDimensions& ring, const WireGeometry& wire, int parallel, double turns) {
    Winding w;
    const double r = wire.outer / 2;
    const double ri = ring.inner / 2;
    const double ro = ring.outer / 2;
    const int places = std::max(1, static_cast<int>(std::ceil(turns - 1E-9)));
    constexpr int kManyLayers = 100000;
    w.turnsPerLayer = Layers(
        places, parallel, r, [&](int k) { return ri - (2 * k - 1) * r; }, kManyLayers);
    int placed = 0;
    double length = 0;
    const auto turnLength = [&](int k) {
        return (ring.outer - ring.inner) + 2 * ring.height + 2 * pi * (k - 0.5) * wire.outer;
    };
    for (int k = 1; k <= w.Layers(); ++k) {
        placed += w.turnsPerLayer[k - 1];
        length += w.turnsPerLayer[k - 1] * turnLength(k);
    }
    w.fits = placed >= places;
    w.firstLayerWires = w.turnsPerLayer.empty() ? 0 : w.turnsPerLayer.front() * parallel;
    w.wires = turns * parallel;
    w.fill = w.wires * wire.CopperArea() / (pi * ring.inner * ring.inner / 4);
    // Turns without a place in the bore are counted at the next layer's length.
    if (!w.fits) length += (places - placed) * turnLength(w.Layers() + 1);
    w.meanTurnLength = length / places;
    w.wireLength = turns * w.meanTurnLength;
    w.resistance20 = kCopperResistivity20 * (w.wireLength / 1000) / (parallel * wire.CopperArea());

    // The outside needs as many layers as the same turns take around the
    // outer rim.
    const auto outsideCentre = [&](int k) { return ro + (2 * k - 1) * r; };
    const auto outside = Layers(places, parallel, r, outsideCentre, kManyLayers);
    // A layer begun adds its share of the build: the wound size, its surface
    // and so its temperature grow with each turn rather than by a whole layer
    // at the first turn of a new one.
    const auto build = [&](const std::vector<int>& layers, auto centre) {
        if (layers.empty()) return 0.0;
        const int k = static_cast<int>(layers.size());
        const int room = LayerCapacity(centre(k), r) / parallel;
        const double share = room > 0 ? std::min(1.0, double(layers.back()) / room) : 1.0;
        return (k - 1 + share) * wire.outer;
    };
    w.innerBuild = build(w.turnsPerLayer, [&](int k) { return ri - (2 * k - 1) * r; });
    w.outerBuild = build(outside, outsideCentre);
    // The envelope a begun layer takes whole (what the wound size limits
    // judge); the surface that sheds the heat grows with the share.
    w.woundOuter = ring.outer + 2 * static_cast<double>(outside.size()) * wire.outer;
    w.woundInner = std::max(0.0, ring.inner - 2 * w.Layers() * wire.outer);
    w.woundHeight = ring.height + 2 * w.Layers() * wire.outer;
    w.volume = pi / 4 * w.woundOuter * w.woundOuter * w.woundHeight;
    const double od = ring.outer + 2 * w.outerBuild;
    const double id = std::max(0.0, ring.inner - 2 * w.innerBuild);
    const double h = ring.height + 2 * w.innerBuild;
    w.surface = pi / 2 * (od * od - id * id) + pi * h * (od + id);
    return w;
}

}  // namespace magnetics
