#pragma once

#include "analysis/analysis.h"

#include <utility>
#include <vector>

namespace analysis {

// A curve as (x, y) points, to be joined by straight lines.
using Curve = std::vector<std::pair<double, double>>;

// The choke current over two switching periods at input voltage v, with the
// recommended inductance: t in µs, I in A. The current rises for D·T and
// falls for (1 − D)·T between valley and peak, so five points are exact.
Curve CurrentOverTwoPeriods(const Model& model, double v);

// Over the input voltages from..to (V), at count evenly spaced points: the
// inductance that keeps the entered ripple (µH), and the ripple with the
// recommended inductance (A).
Curve NeededInductanceOver(const Model& model, double from, double to, int count);
Curve RippleOver(const Model& model, double from, double to, int count);

// The span of input voltages a range plot shows: where the converter
// regulates, a little inside its ends, and never less than the entered range.
std::pair<double, double> PlotSpan(const Model& model);

}  // namespace analysis
