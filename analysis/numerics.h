#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace analysis {

// A figure that overflowed or lost its meaning (an infinity, a NaN) is null.
inline std::optional<double> Finite(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The largest x in [from, to] of a function, given the points where its
// derivative may vanish; the ends are always candidates.
template <typename F>
double ArgMax(double from, double to, std::span<const double> stationary, F f) {
    double best = from;
    double bestValue = f(from);
    auto consider = [&](double x) {
        if (x < from || x > to) return;
        const double value = f(x);
        if (value > bestValue) {
            best = x;
            bestValue = value;
        }
    };
    consider(to);
    for (double x : stationary) consider(x);
    return best;
}

// A root of an increasing or decreasing g between a and b (g(a), g(b) of
// opposite signs), to the last bit.
template <typename G>
double Bisect(double a, double b, G g) {
    const bool rising = g(a) < g(b);
    for (int i = 0; i < 200; ++i) {
        const double mid = a + (b - a) / 2;
        if (mid <= a || mid >= b) break;
        if ((g(mid) < 0) == rising) {
            a = mid;
        } else {
            b = mid;
        }
    }
    return a + (b - a) / 2;
}

// The largest x in [from, to] of a continuous function that has a few
// smooth pieces (a kink where a conduction mode changes) and no closed form
// for its stationary points. Adaptive: the function is first evaluated at
// kSamples + 1 even steps, then around every sample that is at least as large
// as its neighbours the bracket is narrowed by golden-section search until it
// spans 1E-12 of the range, so that the value is exact to about 1E-10 even at a
// kink (and far better at a smooth maximum). The figures it serves (ripple,
// peak current and flux swing with a rolling-off core) have at most two
// maxima over an input range, far wider apart than a step.
template <typename F>
double GoldenArgMax(double from, double to, F f) {
    constexpr int kSamples = 16;
    if (!(to > from)) return from;
    const double step = (to - from) / kSamples;
    std::array<double, kSamples + 1> values;
    for (int i = 0; i <= kSamples; ++i) values[i] = f(i == kSamples ? to : from + i * step);
    double best = from;
    double bestValue = values[0];
    for (int i = 0; i <= kSamples; ++i) {
        const double x = i == kSamples ? to : from + i * step;
        const bool peak =
            (i == 0 || values[i] >= values[i - 1]) && (i == kSamples || values[i] >= values[i + 1]);
        if (!peak) continue;
        double a = i == 0 ? from : x - step;
        double b = i == kSamples ? to : x + step;
        constexpr double kInverse = 0.6180339887498949;  // (√5 − 1) / 2
        double c = b - kInverse * (b - a), d = a + kInverse * (b - a);
        double fc = f(c), fd = f(d);
        // Down to 1E-12 of the range, or to a few units in the last place of
        // the inputs where the range is narrower than that: the bracket can
        // shrink no further once its points are neighbouring doubles.
        const double tolerance =
            std::max(1E-12 * (to - from), 4 * std::numeric_limits<double>::epsilon() *
                                              std::max(std::fabs(from), std::fabs(to)));
        for (int step = 0; step < 200 && b - a > tolerance && a < c && c < d && d < b; ++step) {
            if (fc >= fd) {
                b = d;
                d = c;
                fd = fc;
                c = b - kInverse * (b - a);
                fc = f(c);
            } else {
                a = c;
                c = d;
                fc = fd;
                d = a + kInverse * (b - a);
                fd = f(d);
            }
        }
        // The sample itself, the narrowed bracket's ends and its middle.
        for (double candidate : {x, a, b, a + (b - a) / 2}) {
            const double value = f(candidate);
            if (value > bestValue) {
                best = candidate;
                bestValue = value;
            }
        }
    }
    return best;
}

// ∫ f over [a, b] to a relative tolerance, by adaptive Gauss–Kronrod (7 and
// 15 points): an interval whose two rules differ by more than its share of
// the tolerance is halved.
template <typename F>
double Integral(F f, double a, double b, double tolerance) {
    static constexpr std::array<double, 8> kNodes{
        0.991455371120812639, 0.949107912342758525, 0.864864423359769073, 0.741531185599394440,
        0.586087235467691130, 0.405845151377397167, 0.207784955007898468, 0.0};
    static constexpr std::array<double, 8> kKronrod{
        0.022935322010529225, 0.063092092629978553, 0.104790010322250184, 0.140653259715525919,
        0.169004726639267903, 0.190350578064785410, 0.204432940075298892, 0.209482141084727828};
    static constexpr std::array<double, 4> kGauss{0.129484966168869693, 0.279705391489276668,
                                                  0.381830050505118945, 0.417959183673469388};
    struct Rule {
        double kronrod;
        double error;
    };
    const auto rule = [&f](double from, double to) {
        const double centre = (from + to) / 2, half = (to - from) / 2;
        const double mid = f(centre);
        double kronrod = kKronrod[7] * mid, gauss = kGauss[3] * mid;
        for (int i = 0; i < 7; ++i) {
            const double sum = f(centre - half * kNodes[i]) + f(centre + half * kNodes[i]);
            kronrod += kKronrod[i] * sum;
            if (i % 2 == 1) gauss += kGauss[i / 2] * sum;
        }
        return Rule{kronrod * half, std::fabs((kronrod - gauss) * half)};
    };
    const Rule whole = rule(a, b);
    const double allowed = tolerance * std::fabs(whole.kronrod);
    // Depth-first halving; an interval is accepted when its error is within
    // its share of the allowed error.
    const auto refine = [&](auto& self, double from, double to, Rule r, int depth) -> double {
        if (r.error <= allowed * (to - from) / (b - a) || depth >= 40) return r.kronrod;
        const double mid = (from + to) / 2;
        return self(self, from, mid, rule(from, mid), depth + 1) +
               self(self, mid, to, rule(mid, to), depth + 1);
    };
    return refine(refine, a, b, whole, 0);
}

}  // namespace analysis
