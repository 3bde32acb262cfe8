#pragma once

#include "analysis/analysis.h"

#include <utility>
#include <vector>

namespace analysis {

// A curve as (x, y) points, to be joined by straight lines.
using Curve = std::vector<std::pair<double, double>>;

// The choke current over two switching periods at input voltage v, with the
// recommended inductance: t in µs, I in A. Continuous, it rises for D·T and
// falls for (1 − D)·T between valley and peak (five points); discontinuous,
// it rises from zero for D·T, falls to zero within D2·T and stays there for
// the rest of the period (seven points).
Curve CurrentOverTwoPeriods(const Model& model, double v);

// The share of the initial permeability (%) over the DC field from 0 to
// maxField (A/m), at points + 1 even steps.
Curve RollOffCurve(const magnetics::RollOff& fit, double maxField, int points);

// The span of input voltages a range plot shows: where the converter
// regulates, a little inside its ends, and never less than the entered range.
std::pair<double, double> PlotSpan(const Model& model);

}  // namespace analysis
