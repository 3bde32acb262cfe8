#include "magnetics/copper_loss.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace magnetics {

using std::numbers::pi;

namespace {

constexpr double kMu0 = 4E-7 * pi;  // H/m

struct Segment {
    double start, duration, slope;  // in periods, A per period
};

// The segments between the corners, the last one closing the period.
std::vector<Segment> Segments(const CurrentWaveform& wave) {
    std::vector<Segment> segments;
    const auto& c = wave.corners;
    for (std::size_t j = 0; j < c.size(); ++j) {
        const auto& next = c[(j + 1) % c.size()];
        const double end = j + 1 < c.size() ? next.time : next.time + 1;
        const double duration = end - c[j].time;
        segments.push_back(
            {c[j].time, duration, duration > 0 ? (next.current - c[j].current) / duration : 0});
    }
    return segments;
}

}  // namespace

CurrentWaveform CurrentWaveform::Continuous(double mean, double ripple, double duty) {
    return {{{0, mean - ripple / 2}, {duty, mean + ripple / 2}}};
}

CurrentWaveform CurrentWaveform::Discontinuous(double peak, double duty, double fallShare) {
    return {{{0, 0}, {duty, peak}, {duty + fallShare, 0}}};
}

double CurrentWaveform::Mean() const {
    double sum = 0;
    const auto segments = Segments(*this);
    for (std::size_t j = 0; j < segments.size(); ++j) {
        sum += segments[j].duration *
               (corners[j].current + segments[j].slope * segments[j].duration / 2);
    }
    return sum;
}

double CurrentWaveform::AcSquare() const {
    // Over a segment from a to b: (a² + a·b + b²)/3 of its duration.
    double square = 0;
    const auto segments = Segments(*this);
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const double a = corners[j].current;
        const double b = a + segments[j].slope * segments[j].duration;
        square += segments[j].duration * (a * a + a * b + b * b) / 3;
    }
    const double mean = Mean();
    return square - mean * mean;
}

std::vector<CurrentWaveform::SlopeChange> CurrentWaveform::SlopeChanges() const {
    // In units of the period: slopes in A per period.
    const auto segments = Segments(*this);
    std::vector<SlopeChange> changes;
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const double before = segments[(j + segments.size() - 1) % segments.size()].slope;
        changes.push_back({segments[j].start, segments[j].slope - before});
    }
    return changes;
}

double CurrentWaveform::HarmonicRms(const std::vector<SlopeChange>& changes, int n) {
    // T = 1, ω = 2πn.
    const double omega = 2 * pi * n;
    std::complex<double> sum = 0;
    for (const SlopeChange& c : changes) sum += c.change * std::polar(1.0, -omega * c.time);
    return std::sqrt(2.0) * std::abs(sum) / (omega * omega);
}

double CurrentWaveform::HarmonicRms(int n) const { return HarmonicRms(SlopeChanges(), n); }

bool CurrentWaveform::operator==(const CurrentWaveform& other) const {
    return std::equal(corners.begin(), corners.end(), other.corners.begin(), other.corners.end(),
                      [](const Corner& a, const Corner& b) {
                          return a.time == b.time && a.current == b.current;
                      });
}

double CurrentWaveform::SquareBound() const {
    double jumps = 0;
    const auto segments = Segments(*this);
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const double before = segments[(j + segments.size() - 1) % segments.size()].slope;
        jumps += std::abs(segments[j].slope - before);
    }
    return jumps * jumps / (8 * std::pow(pi, 4));
}

double DowellFactor(double delta, double layers) {
    const double m2 = layers * layers;
    if (delta < 1E-2) return 1 + (5 * m2 - 1) * std::pow(delta, 4) / 45;
    if (delta > 30) return delta * (1 + 2 * (m2 - 1) / 3);
    // From one exponential and one sine and cosine of Δ: with the double
    // angles cosh 2Δ − cos 2Δ = 2(sinh²Δ + sin²Δ), free of the cancellation
    // the difference has near Δ = 0, and sinh 2Δ + sin 2Δ = 2(sinh Δ·cosh Δ
    // + sin Δ·cos Δ).
    const double grown = std::expm1(delta);  // e^Δ − 1
    const double sinh = grown * (grown + 2) / (2 * (grown + 1));
    const double cosh = sinh + 1 / (grown + 1);
    const double sin = std::sin(delta), cos = std::cos(delta);
    const double skin = (sinh * cosh + sin * cos) / (sinh * sinh + sin * sin);
    const double proximity = (sinh - sin) / (cosh + cos);
    return delta * (skin + 2 * (m2 - 1) / 3 * proximity);
}

DowellWinding DowellOf(const RingDimensions& ring, const WireGeometry& wire,
                       const Winding& winding) {
    const double firstLayer = std::max(1, winding.firstLayerWires);
    const double circumference = 2 * pi * (ring.inner / 2 - wire.outer / 2);
    // No layer in the bore: no porosity to speak of (the winding does not fit).
    if (!(circumference > 0) || winding.firstLayerWires == 0) {
        return {std::sqrt(pi) / 2 * (wire.Litz() ? wire.strandConductor : wire.conductor), 0, 1};
    }
    const double layers = winding.wires / firstLayer;
    if (wire.Litz()) {
        const double root = std::sqrt(static_cast<double>(wire.litzStrands));
        const double height = std::sqrt(pi) / 2 * wire.strandConductor;
        return {height, std::min(1.0, height * root * firstLayer / circumference), layers * root};
    }
    const double height = std::sqrt(pi) / 2 * wire.conductor;
    return {height, std::min(1.0, height * firstLayer / circumference), layers};
}

double SkinDepth(double resistivity, double frequency) {
    // ρ in Ω·mm²/m is 10⁻⁶ Ω·m; the depth in metres, then in millimetres.
    return std::sqrt(resistivity * 1E-6 / (pi * frequency * kMu0)) * 1000;
}

Spectrum::Spectrum(CurrentWaveform wave)
    : wave_(std::move(wave)),
      changes_(wave_.SlopeChanges()),
      mean_(wave_.Mean()),
      bound_(wave_.SquareBound()) {}

double Spectrum::Square(int n) const {
    while (static_cast<int>(squares_.size()) < n) {
        const double rms =
            CurrentWaveform::HarmonicRms(changes_, static_cast<int>(squares_.size()) + 1);
        squares_.push_back(rms * rms);
    }
    return squares_[static_cast<std::size_t>(n) - 1];
}

std::shared_ptr<const Spectrum> SpectrumCache::Of(CurrentWaveform wave) {
    for (const auto& spectrum : spectra_) {
        if (spectrum->Wave() == wave) return spectrum;
    }
    if (spectra_.size() == kKept) spectra_.pop_front();
    spectra_.push_back(std::make_shared<const Spectrum>(std::move(wave)));
    return spectra_.back();
}

CopperLoss CopperLossOf(const CurrentWaveform& current, double frequency, double resistance,
                        double resistivity, const DowellWinding& dowell) {
    return CopperLossOf(Spectrum(current), frequency, resistance, resistivity, dowell);
}

double DowellFactors::At(int n, double delta1, double layers) {
    if (delta1 != delta1_ || layers != layers_) {
        delta1_ = delta1;
        layers_ = layers;
        factors_.clear();
    }
    while (static_cast<int>(factors_.size()) < n) {
        const double next = static_cast<double>(factors_.size() + 1);
        factors_.push_back(DowellFactor(delta1 * std::sqrt(next), layers));
    }
    return factors_[static_cast<std::size_t>(n) - 1];
}

CopperLoss CopperLossOf(const Spectrum& spectrum, double frequency, double resistance,
                        double resistivity, const DowellWinding& dowell, DowellFactors* factors) {
    DowellFactors own;
    DowellFactors& dowellFactors = factors ? *factors : own;
    CopperLoss loss;
    loss.dc = resistance * spectrum.Mean() * spectrum.Mean();
    const double bound = spectrum.Bound();
    // Δ_n = (h/δ₁)·√η·√n.
    const double delta1 =
        dowell.height / SkinDepth(resistivity, frequency) * std::sqrt(dowell.porosity);
    constexpr int kMostHarmonics = 100000;
    for (int n = 1; n <= kMostHarmonics; ++n) {
        const double square = spectrum.Square(n);
        const double factor = dowellFactors.At(n, delta1, dowell.layers);
        loss.ripple += resistance * square;
        loss.eddy += resistance * square * (factor - 1);
        loss.harmonics = n;
        // The rest: Σ_{m>n} A/m⁴·F_R(n)·(m/n)² ≤ A·F_R(n)/(n²·n).
        const double rest = resistance * bound * factor / (static_cast<double>(n) * n * n);
        if (rest <= 1E-4 * (loss.ripple + loss.eddy) || bound == 0) break;
    }
    return loss;
}

}  // namespace magnetics
