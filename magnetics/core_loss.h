#pragma once

#include <vector>

namespace magnetics {

// The flux in the core over a period, piecewise linear: each segment's
// change (T, signed) and duration (s); an idle interval is a segment with no
// change.
struct FluxSegment {
    double change;
    double duration;
};

// A Steinmetz fit at one frequency and temperature: Pv = k·f^α·B̂^β (W/m³,
// f in Hz, B̂ the peak in T).
struct Steinmetz {
    double k, alpha, beta;
};

// The improved generalised Steinmetz equation's coefficient:
// k_i = k / ((2π)^(α−1)·∫₀^{2π}|cos θ|^α dθ·2^(β−α)), the integral
// 2√π·Γ((α+1)/2)/Γ(α/2 + 1).
double IgseCoefficient(const Steinmetz& fit);

// The iGSE loss density (W/m³) of a piecewise-linear flux of peak-to-peak
// swing ΔB at frequency f: k_i·ΔB^(β−α)·f·Σ_j |ΔB_j|^α·t_j^(1−α) (an idle
// segment adds nothing).
double IgseDensity(const Steinmetz& fit, double swing, const std::vector<FluxSegment>& segments,
                   double frequency);

// The first-order figure the makers' charts give: the fit at half the swing,
// k·f^α·(ΔB/2)^β.
double FirstOrderDensity(const Steinmetz& fit, double swing, double frequency);

// The iron-powder fit f/(a/B̂³ + b/B̂^2,3 + c/B̂^1,65) + d·f²·B̂² split into its
// mechanisms for a non-sinusoidal flux: the hysteresis term at B̂ = ΔB/2 as it
// stands (it grows with f alone), and the eddy term d·⟨(dB/dt)²⟩/(2π²) with
// ⟨(dB/dt)²⟩ = f·Σ_j ΔB_j²/t_j, which for a sine is the fit's d·f²·B̂².
struct IronPowderFit {
    double a, b, c, d;
};
double IronPowderDensity(const IronPowderFit& fit, double swing,
                         const std::vector<FluxSegment>& segments, double frequency);

}  // namespace magnetics
