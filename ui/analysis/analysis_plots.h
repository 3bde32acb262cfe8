#pragma once

#include "analysis/analysis.h"
#include "texts/language.h"
#include "ui/analysis/plot.h"

namespace ui {

// The plots of the analysis of one tab, for the analysis window and the
// report: the choke current over two periods at the ends of the input range,
// at its worst point and at the input of the largest peak current; and over
// the input voltage the inductance that keeps the entered ripple against the
// recommended one, with the peak and valley currents that the recommended one
// gives. Where nothing can be drawn, a plot holds the message saying why.
Plot WaveformPlot(const analysis::Result& result, texts::Language language);
Plot RangePlot(const analysis::Result& result, texts::Language language);
// With a material: the share of the initial permeability over the DC field,
// the span of the DC field over the input range shaded, the peak field marked.
Plot RollOffPlot(const analysis::Result& result, texts::Language language);

}  // namespace ui
