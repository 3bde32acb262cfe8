#pragma once

#include "analysis/analysis.h"
#include "texts/language.h"
#include "ui/analysis/plot.h"

namespace ui {

// The plots of the analysis of one tab, for the analysis window and the
// report: the choke current over two periods at the ends of the input range
// and at its worst point, and over the input voltage the inductance that keeps
// the entered ripple and the ripple with the recommended inductance.
Plot WaveformPlot(const analysis::Result& result, texts::Language language);
Plot RangePlot(const analysis::Result& result, texts::Language language);

}  // namespace ui
