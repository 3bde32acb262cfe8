#include "ui/analysis/analysis_plots.h"

#include "analysis/waveforms.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "ui/common/utf8.h"

namespace ui {
namespace {

using texts::TextId;

QString Tr(TextId id, texts::Language language) { return FromUtf8(texts::Text(id, language)); }

QString Volts(double v) { return FromUtf8(texts::Figure(v, worksheet::Pattern::TwoDecimals)); }

std::vector<QPointF> Points(const analysis::Curve& curve) {
    std::vector<QPointF> points;
    points.reserve(curve.size());
    for (const auto& [x, y] : curve) points.emplace_back(x, y);
    return points;
}

// The colours of the low limit, the high limit and the worst point.
const QColor kLowColour(0, 110, 200);
const QColor kHighColour(200, 60, 30);
const QColor kWorstColour(120, 40, 160);

}  // namespace

Plot WaveformPlot(const analysis::Result& result, texts::Language language) {
    Plot plot;
    plot.title = Tr(TextId::WaveformPlot, language);
    plot.xLabel = Tr(TextId::AxisTime, language);
    plot.yLabel = Tr(TextId::AxisCurrent, language);
    plot.belowZeroLabel = Tr(TextId::NotPhysical, language);
    plot.zeroLine = true;
    // The current needs the recommended inductance and a regulating converter.
    if (!result.model || !result.worstInput) return plot;
    const analysis::Model& m = *result.model;
    if (m.core) {
        plot.rightLabel = Tr(TextId::AxisFlux, language);
        plot.rightPerLeft = m.Flux(1);
    }
    const auto add = [&](double v, TextId name, const QColor& colour) {
        PlotSeries series{Tr(name, language).arg(Volts(v)), colour,
                          Points(analysis::CurrentOverTwoPeriods(m, v))};
        plot.markers.push_back({series.points[1], Tr(TextId::PeakMark, language), colour});
        plot.markers.push_back({series.points[2], Tr(TextId::ValleyMark, language), colour});
        plot.series.push_back(std::move(series));
    };
    add(m.low, TextId::AtLowLimit, kLowColour);
    if (m.high != m.low) add(m.high, TextId::AtHighLimit, kHighColour);
    if (*result.worstInput != m.low && *result.worstInput != m.high) {
        add(*result.worstInput, TextId::AtWorstInput, kWorstColour);
    }
    return plot;
}

Plot RangePlot(const analysis::Result& result, texts::Language language) {
    Plot plot;
    plot.title = Tr(TextId::RangePlot, language);
    plot.xLabel = Tr(TextId::AxisInput, language);
    plot.yLabel = Tr(TextId::AxisInductance, language);
    if (!result.model) return plot;
    const analysis::Model& m = *result.model;
    const auto [from, to] = analysis::PlotSpan(m);
    constexpr int kPoints = 161;
    plot.series.push_back({Tr(TextId::NeededInductance, language), kLowColour,
                           Points(analysis::NeededInductanceOver(m, from, to, kPoints))});
    plot.bands.push_back({m.low, m.high, Tr(TextId::EnteredRange, language)});
    // Without a usable recommended inductance only the needed one is drawn.
    if (!(m.inductance > 0)) return plot;
    plot.rightLabel = Tr(TextId::AxisRipple, language);
    plot.series.push_back({Tr(TextId::RippleWithRecommended, language), kHighColour,
                           Points(analysis::RippleOver(m, from, to, kPoints)), true});
    // The recommended inductance for comparison: wherever the needed one lies
    // above it, the ripple exceeds the entered one.
    const double recommended = m.inductance * 1E6;
    plot.series.push_back({Tr(TextId::RecommendedInductance, language),
                           QColor(110, 110, 110),
                           {QPointF(from, recommended), QPointF(to, recommended)}});
    if (result.worstInput) {
        plot.markers.push_back({QPointF(*result.worstInput, *result.inductanceNeeded),
                                Tr(TextId::WorstPoint, language), kWorstColour});
    }
    return plot;
}

}  // namespace ui
