#pragma once

namespace magnetics {

// A ring (toroidal) core of rectangular section, in millimetres.
struct RingDimensions {
    double outer = 0;   // OD
    double inner = 0;   // ID
    double height = 0;  // h

    // A ring that can be computed: 0 < ID < OD and h > 0, all finite.
    bool Valid() const;
};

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
