#pragma once

#include "magnetics/ring.h"

#include <vector>

namespace magnetics {

// A wire as wound: round enamelled wire, or litz of strands of one diameter
// (mm). A turn of `parallel` wires wound side by side takes that many places.
struct WireGeometry {
    double conductor = 0;  // round: copper diameter d_c
    double outer = 0;      // over the enamel, or over the litz bundle: d_o
    int litzStrands = 0;   // 0: round wire
    double strandConductor = 0;

    bool Litz() const { return litzStrands > 0; }
    // Copper cross-section of one wire (mm²).
    double CopperArea() const;
    // A wire that can be computed: see FaultOf.
    bool Valid() const;
};

// The diameters (mm) and litz strands a wire's figures are computed for: well
// beyond any wire made either way.
inline constexpr double kWireDiameterRange[] = {0.005, 50};
inline constexpr int kMostLitzStrands = 10000;

// What keeps a wire from being computed: a diameter or the strand count out
// of its range (or not finite), the copper wider than the wire, or a litz
// bundle whose strands' copper alone would not fit within its outer diameter.
enum class WireFault {
    None,
    Conductor,        // d_c (round) out of range
    StrandConductor,  // a litz strand's d_c out of range
    Strands,          // litz strands out of range
    Outer,            // d_o out of range
    ConductorAboveOuter,
    StrandsAboveOuter,
};
WireFault FaultOf(const WireGeometry& wire);

// The winding on a ring, layers from the core outward. Layer k in the bore
// holds ⌊π / asin(r / (R_i − (2k − 1)·r))⌋ wires (r = d_o/2, R_i = ID/2; a
// layer whose centre circle is nearer the axis than r holds none), whole turns
// of `parallel` wires each, layer 1 filled first. A turn of layer k runs
// t_k = (k − ½)·d_o off the core inside, on top and below: (OD − ID) + 2h +
// 2π·t_k long; leads are not counted.
struct Winding {
    bool fits = false;               // every turn found a place in the bore
    std::vector<int> turnsPerLayer;  // whole turns, layer 1 first
    int firstLayerWires = 0;         // n₁: wires side by side in layer 1
    double wires = 0;                // turns × parallel wires
    double fill = 0;                 // copper over the window area (0 to 1)
    double meanTurnLength = 0;       // mm, over the turns placed
    double wireLength = 0;           // one conductor, turns × mean turn, mm
    double resistance20 = 0;         // Ω, the parallel wires together, at 20 °C
    // The build in the bore and outside, mm: the full layers and the share of
    // the last one wound (its turns over its room), times d_o.
    double innerBuild = 0;
    double outerBuild = 0;
    // The envelope, each begun layer whole: OD + 2·layers outside·d_o,
    // ID − 2·layers·d_o (0 at the least), h + 2·layers·d_o; its volume
    // π/4·OD_w²·h_w (mm³).
    double woundOuter = 0;
    double woundInner = 0;
    double woundHeight = 0;
    double volume = 0;
    // The surface that sheds the heat, from the builds (so growing with each
    // turn): π/2·(OD_s² − ID_s²) + π·h_s·(OD_s + ID_s) with OD_s = OD + 2·outer
    // build, ID_s = ID − 2·inner build, h_s = h + 2·inner build, mm².
    double surface = 0;

    int Layers() const { return static_cast<int>(turnsPerLayer.size()); }
};

// The wires layer k (from 1) holds around a circle of radius `radius`: 0 where
// the circle is smaller than the wire's radius.
int LayerCapacity(double radius, double wireRadius);

// Winds `turns` (rounded up to whole places; the lengths take the turns as
// given) of `parallel` wires on the ring. Requires a valid ring and wire,
// parallel ≥ 1 and turns > 0.
Winding Wind(const RingDimensions& ring, const WireGeometry& wire, int parallel, double turns);

}  // namespace magnetics
