#pragma once

#include "magnetics/ring.h"
#include "magnetics/winding.h"

#include <deque>
#include <memory>
#include <vector>

namespace magnetics {

// A periodic current, piecewise linear and continuous: its corners as (time
// as a share of the period, from 0 and rising below 1; current in A); the
// last segment runs back to the first corner one period later.
struct CurrentWaveform {
    struct Corner {
        double time;
        double current;
    };
    std::vector<Corner> corners;

    // A continuous-mode triangle: from I − ΔI/2 up to I + ΔI/2 over D.
    static CurrentWaveform Continuous(double mean, double ripple, double duty);
    // A discontinuous one: from 0 up to the peak over D, down to 0 over D₂,
    // then idle.
    static CurrentWaveform Discontinuous(double peak, double duty, double fallShare);

    double Mean() const;
    // The mean of the square minus the square of the mean: the AC power.
    double AcSquare() const;
    // The RMS value of harmonic n ≥ 1: √2·|c_n|, with the Fourier coefficient
    // of a piecewise-linear wave c_n = −Σ_j Δm_j·e^(−jω t_j) / (T·ω²), Δm_j
    // the change of slope at corner j.
    double HarmonicRms(int n) const;
    // A bound on Σ I_m² over every m > n: I_m² ≤ A/m⁴ with
    // A = (T·Σ|Δm_j|)² / (8π⁴).
    double SquareBound() const;

    // The changes of slope Δm_j at the corners' times t_j, from which every
    // harmonic follows.
    struct SlopeChange {
        double time;
        double change;
    };
    std::vector<SlopeChange> SlopeChanges() const;
    static double HarmonicRms(const std::vector<SlopeChange>& changes, int n);

    bool operator==(const CurrentWaveform& other) const;
};

// Dowell's resistance factor of a harmonic for a layered winding:
// F_R = Δ·[(sinh 2Δ + sin 2Δ)/(cosh 2Δ − cos 2Δ)
//          + (2(m² − 1)/3)·(sinh Δ − sin Δ)/(cosh Δ + cos Δ)],
// Δ the equivalent conductor's height over the skin depth times √η, m the
// layers (not rounded). Near Δ = 0 its series 1 + (5m² − 1)·Δ⁴/45, far above
// 1 its limit Δ·(1 + 2(m² − 1)/3), where the exact form loses its digits.
double DowellFactor(double delta, double layers);

// The winding as Dowell sees it: the equivalent square conductor's height h
// (√π/2 times the copper diameter), the porosity η (h times the wires of
// layer 1 over the circumference they lie on, 2π·(R_i − r)) and the layers m
// (wires over the wires of layer 1). Litz: its strands, with m·√k layers and
// η·√k (ideal twisting; the bundle's own proximity is not counted).
struct DowellWinding {
    double height;    // mm
    double porosity;  // 0 to 1
    double layers;
};
DowellWinding DowellOf(const RingDimensions& ring, const WireGeometry& wire,
                       const Winding& winding);

// The skin depth (mm) in copper of resistivity ρ (Ω·mm²/m) at f (Hz):
// √(ρ / (π·f·µ0)).
double SkinDepth(double resistivity, double frequency);

// The copper loss (W) in three parts at the winding's resistance R (Ω, at its
// temperature): R·I_mean², the ripple's harmonics at that resistance,
// R·Σ I_n², and their eddy excess R·Σ I_n²·(F_R(n) − 1). Harmonics are summed
// until the bound on the rest's loss (with F_R growing no faster than n²)
// falls below 10⁻⁴ of the ripple and eddy loss so far.
struct CopperLoss {
    double dc = 0;
    double ripple = 0;
    double eddy = 0;
    int harmonics = 0;
    double Total() const { return dc + ripple + eddy; }
};
CopperLoss CopperLossOf(const CurrentWaveform& current, double frequency, double resistance,
                        double resistivity, const DowellWinding& dowell);

// The harmonics of one wave, kept for loss after loss at other temperatures
// (they do not depend on it): computed as far as a sum has needed them.
class Spectrum {
  public:
    explicit Spectrum(CurrentWaveform wave);
    double Mean() const { return mean_; }
    double Bound() const { return bound_; }
    double Square(int n) const;  // I_n², n ≥ 1

    const CurrentWaveform& Wave() const { return wave_; }

  private:
    CurrentWaveform wave_;
    std::vector<CurrentWaveform::SlopeChange> changes_;
    double mean_, bound_;
    mutable std::vector<double> squares_;
};

// Dowell's factors F_R(n) of one winding at one temperature (the same Δ₁ and
// layers), kept while the losses of several waves are figured there: the
// factors do not depend on the wave.
class DowellFactors {
  public:
    double At(int n, double delta1, double layers);  // n ≥ 1

  private:
    double delta1_ = -1, layers_ = -1;
    std::vector<double> factors_;
};

// The spectra of waves figured before, for figuring many windings of one
// core and turn count in turn (their waves are the same): a wave met again
// reuses its harmonics. One thread's.
class SpectrumCache {
  public:
    std::shared_ptr<const Spectrum> Of(CurrentWaveform wave);

  private:
    static constexpr std::size_t kKept = 64;
    std::deque<std::shared_ptr<const Spectrum>> spectra_;
};

// With `factors`, Dowell's factors are taken from (and kept in) it: the same
// figures, computed once for every wave at one temperature.
CopperLoss CopperLossOf(const Spectrum& spectrum, double frequency, double resistance,
                        double resistivity, const DowellWinding& dowell,
                        DowellFactors* factors = nullptr);

}  // namespace magnetics
