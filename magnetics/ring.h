#pragma once

namespace magnetics {

// A ring (toroidal) core of rectangular section, in millimetres.
struct RingDimensions {
    double outer = 0;   // OD
    double inner = 0;   // ID
    double height = 0;  // h

    // A ring that can be computed: each dimension within kRingDimensionRange
    // and ID < OD.
    bool Valid() const;
};

// The dimensions (mm) a ring's figures are computed for: well beyond any ring
// made either way, and where l_e, A_e and V_e stay finite.
inline constexpr double kRingDimensionRange[] = {0.1, 1000};

// What keeps a ring from being computed: a dimension out of the range (or not
// finite), or the inner diameter not below the outer one.
enum class RingFault { None, Outer, Inner, Height, InnerNotBelowOuter };
RingFault FaultOf(const RingDimensions& ring);

// Its effective parameters by IEC 60205 for a rectangular section with sharp
// edges, and the window it leaves for the winding.
struct RingParameters {
    double pathLength;  // l_e, mm
    double area;        // A_e, mm²
    double volume;      // V_e = l_e·A_e, mm³
    double window;      // π·ID²/4, mm²
};

// IEC 60205: C1 = 2π / (h·ln(OD/ID)), C2 = 4π·(1/ID − 1/OD) / (h²·ln³(OD/ID)),
// l_e = C1²/C2, A_e = C1/C2. Requires a valid ring.
RingParameters RingEffective(const RingDimensions& ring);

// A_L (nH/N²) of a ring of these parameters at a relative permeability:
// µ0·µ·A_e/l_e.
double InductanceFactor(const RingParameters& ring, double permeability);

}  // namespace magnetics
