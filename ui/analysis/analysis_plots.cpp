#include "ui/analysis/analysis_plots.h"

#include "analysis/waveforms.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "texts/figures.h"
#include "ui/common/utf8.h"

#include <algorithm>
#include <tuple>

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

QString Amperes(double a) { return FromUtf8(texts::Figure(a, worksheet::Pattern::ThreeDecimals)); }

// The colours of the low limit, the high limit, the worst point, the point of
// the largest peak, and the valley current.
const QColor kLowColour(0, 110, 200);
const QColor kHighColour(200, 60, 30);
const QColor kWorstColour(120, 40, 160);
const QColor kPeakColour(0, 140, 70);
const QColor kValleyColour(200, 140, 0);

}  // namespace

Plot WaveformPlot(const analysis::Result& result, texts::Language language) {
    Plot plot;
    plot.labelsLeftOut = Tr(TextId::PlotLabelsLeftOut, language);
    plot.title = Tr(TextId::WaveformPlot, language);
    plot.xLabel = Tr(TextId::AxisTime, language);
    plot.yLabel = Tr(TextId::AxisCurrent, language);
    plot.zeroLine = true;
    // The current needs the recommended inductance and a regulating converter.
    if (!result.model || !result.worstInput) {
        const bool noRegulation = std::any_of(
            result.checks.begin(), result.checks.end(),
            [](const analysis::Check& c) { return c.id == analysis::CheckId::NoRegulation; });
        plot.emptyMessage =
            Tr(noRegulation ? TextId::PlotNoRegulation : TextId::PlotNoFigures, language);
        return plot;
    }
    const analysis::Model& m = *result.model;
    // With the choke under load: its inductance at each voltage, and B from
    // the integral of the incremental permeability (not in proportion to I).
    const analysis::ChokeUnderLoad* choke =
        result.followsCore && result.core && result.core->choke ? &*result.core->choke : nullptr;
    if (choke) {
        plot.rightLabel = Tr(TextId::AxisFluxUnderLoad, language);
        // A copy: the plot outlives the analysis it was drawn from.
        plot.rightOfLeft = [choke = *choke](double amps) { return choke.FluxOf(amps); };
    } else if (m.core) {
        plot.rightLabel = Tr(TextId::AxisFlux, language);
        plot.rightPerLeft = m.Flux(1);
    }
    const auto at = [&](double v) {
        analysis::Model loaded = m;
        if (choke) loaded.inductance = choke->InductanceAt(m.Current(v));
        return loaded;
    };
    const auto add = [&](double v, TextId name, const QColor& colour) {
        const analysis::Model m = at(v);
        PlotSeries series{Tr(name, language).arg(Volts(v)), colour,
                          Points(analysis::CurrentOverTwoPeriods(m, v))};
        // The first period's peak and valley (or the point the current stops), with their values.
        plot.markers.push_back(
            {series.points[1], Tr(TextId::PeakMark, language).arg(Amperes(m.Peak(v))), colour});
        plot.markers.push_back(
            {series.points[2], Tr(TextId::ValleyMark, language).arg(Amperes(m.Valley(v))), colour});
        // A current that stops: its 0 A valley gets room for its label below.
        if (!m.Continuous(v)) plot.roomBelowZero = true;
        plot.series.push_back(std::move(series));
    };
    add(m.low, TextId::AtLowLimit, kLowColour);
    if (m.high != m.low) add(m.high, TextId::AtHighLimit, kHighColour);
    const double worst = *result.worstInput;
    if (worst != m.low && worst != m.high) add(worst, TextId::AtWorstInput, kWorstColour);
    if (result.peakInput && *result.peakInput != m.low && *result.peakInput != m.high &&
        *result.peakInput != worst) {
        add(*result.peakInput, TextId::AtPeakInput, kPeakColour);
    }
    return plot;
}

Plot RangePlot(const analysis::Result& result, texts::Language language) {
    Plot plot;
    plot.labelsLeftOut = Tr(TextId::PlotLabelsLeftOut, language);
    plot.title = Tr(TextId::RangePlot, language);
    plot.xLabel = Tr(TextId::AxisInput, language);
    plot.yLabel = Tr(TextId::AxisInductance, language);
    if (!result.model) {
        plot.emptyMessage = Tr(TextId::PlotNoFigures, language);
        return plot;
    }
    const analysis::Model& m = *result.model;
    // The model covers the span that regulates; the axis and the bands show
    // the whole entered range.
    analysis::Model entered = m;
    if (result.enteredRange) std::tie(entered.low, entered.high) = *result.enteredRange;
    const auto [from, to] = analysis::PlotSpan(entered);
    // The curves only where the topology converts, a little inside its ends.
    const double margin = (m.ConvertsTo() - m.ConvertsFrom()) * 0.02;
    const double drawFrom = std::max(from, m.ConvertsFrom() + margin);
    const double drawTo = std::min(to, m.ConvertsTo() - margin);
    if (!(drawFrom < drawTo)) {
        plot.emptyMessage = Tr(TextId::PlotNoRegulation, language);
        return plot;
    }
    constexpr int kPoints = 161;
    const auto over = [&](double a, double b, auto f) {
        std::vector<QPointF> points;
        points.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const double v = a + (b - a) * i / (kPoints - 1);
            points.emplace_back(v, f(v));
        }
        return points;
    };
    plot.series.push_back({Tr(TextId::NeededInductance, language), kLowColour,
                           over(drawFrom, drawTo, [&m](double v) { return m.Needed(v); })});
    plot.bands.push_back({entered.low, entered.high, Tr(TextId::EnteredRange, language)});
    // The part of the entered range where the converter cannot convert.
    const double cannotFrom = std::min(entered.high, m.ConvertsFrom());
    const double cannotTo = std::max(entered.low, m.ConvertsTo());
    if (entered.low < cannotFrom) {
        plot.bands.push_back({entered.low, cannotFrom, Tr(TextId::CannotConvert, language), true});
    }
    if (cannotTo < entered.high) {
        plot.bands.push_back(
            {cannotTo, entered.high,
             plot.bands.back().hatched ? QString() : Tr(TextId::CannotConvert, language), true});
    }
    if (result.worstInput && result.inductanceNeeded) {
        plot.markers.push_back(
            {QPointF(*result.worstInput, *result.inductanceNeeded),
             Tr(TextId::WorstPoint, language)
                 .arg(FromUtf8(texts::InductanceNeededText(*result.inductanceNeeded))),
             kWorstColour});
    }
    // Without a usable recommended inductance only the needed one is drawn.
    if (!(m.inductance > 0)) return plot;
    // The recommended inductance for comparison: wherever the needed one lies
    // above it, the ripple exceeds the entered one.
    const double recommended = m.inductance * 1E6;
    plot.series.push_back(
        {Tr(result.regulatingSpan ? TextId::SpanInductance : TextId::RecommendedInductance,
            language),
         QColor(110, 110, 110),
         {QPointF(drawFrom, recommended), QPointF(drawTo, recommended)}});
    // The currents with it, on the right axis: what the choke must carry.
    plot.rightLabel = Tr(TextId::AxisCurrent, language);
    // The currents over the entered range only: towards the ends of the span
    // a boost's current grows without bound and would flatten the rest.
    // (One input voltage has no curve; its marker shows the peak.)
    const double currentFrom = std::max(m.low, drawFrom), currentTo = std::min(m.high, drawTo);
    if (currentFrom < currentTo) {
        plot.series.push_back({Tr(TextId::PeakWithRecommended, language), kHighColour,
                               over(currentFrom, currentTo, [&m](double v) { return m.Peak(v); }),
                               true});
        plot.series.push_back({Tr(TextId::ValleyWithRecommended, language), kValleyColour,
                               over(currentFrom, currentTo, [&m](double v) { return m.Valley(v); }),
                               true});
    }
    if (result.peakInput && result.peakCurrentMax) {
        plot.markers.push_back(
            {QPointF(*result.peakInput, *result.peakCurrentMax),
             Tr(TextId::LargestPeakPoint, language).arg(Amperes(*result.peakCurrentMax)),
             kHighColour, true});
    }
    return plot;
}

namespace {

// A gapped core keeps its permeability until it saturates: its flux density
// rises in proportion to the current. Drawn to a quarter beyond the larger of
// the largest peak current and the current that reaches saturation, with the
// saturation level and the margin kept below it, and the peak marked.
Plot FluxPlot(const analysis::Result& result, texts::Language language) {
    Plot plot;
    plot.labelsLeftOut = Tr(TextId::PlotLabelsLeftOut, language);
    plot.title = Tr(TextId::FluxPlot, language);
    plot.xLabel = Tr(TextId::AxisCurrent, language);
    plot.yLabel = Tr(TextId::AxisFlux, language);
    const auto& core = *result.core;
    if (!core.fluxPeakMax || !core.peakCurrentMaxAtLoad || !core.saturation ||
        !(*core.peakCurrentMaxAtLoad > 0)) {
        plot.emptyMessage = Tr(TextId::PlotNoFigures, language);
        return plot;
    }
    const double peak = *core.peakCurrentMaxAtLoad;
    const double perAmpere = *core.fluxPeakMax / peak;  // mT/A
    const double saturation = *core.saturation;
    const double margin = saturation * analysis::kFluxMargin;
    const double right = std::max(peak, perAmpere > 0 ? saturation / perAmpere : peak) * 1.25;
    // The proportion holds up to saturation; beyond it the line only shows
    // where the peak would lie if the core did not saturate.
    const double atSaturation = perAmpere > 0 ? std::min(right, saturation / perAmpere) : right;
    plot.series.push_back({Tr(TextId::FluxCurve, language),
                           kLowColour,
                           {QPointF(0, 0), QPointF(atSaturation, perAmpere * atSaturation)}});
    if (atSaturation < right) {
        plot.series.push_back(
            {Tr(TextId::FluxBeyondSaturation, language),
             QColor(150, 150, 150),
             {QPointF(atSaturation, perAmpere * atSaturation), QPointF(right, perAmpere * right)}});
    }
    const QString whole = FromUtf8(texts::Figure(saturation, worksheet::Pattern::Whole));
    plot.series.push_back({Tr(TextId::SaturationLine, language).arg(whole),
                           kHighColour,
                           {QPointF(0, saturation), QPointF(right, saturation)}});
    plot.series.push_back(
        {Tr(TextId::MarginLine, language)
             .arg(FromUtf8(texts::Figure(analysis::kFluxMargin * 100, worksheet::Pattern::Whole)))
             .arg(FromUtf8(texts::Figure(margin, worksheet::Pattern::Whole))),
         kValleyColour,
         {QPointF(0, margin), QPointF(right, margin)}});
    plot.markers.push_back(
        {QPointF(peak, *core.fluxPeakMax),
         Tr(TextId::PeakFluxMark, language)
             .arg(Amperes(peak))
             .arg(FromUtf8(texts::Figure(*core.fluxPeakMax, worksheet::Pattern::Whole))),
         kWorstColour});
    // Its inductance on the right axis: constant up to saturation, where the
    // model ends (beyond it the inductance collapses).
    if (core.inductanceNoLoad) {
        plot.rightLabel = Tr(TextId::AxisInductance, language);
        plot.series.push_back(
            {Tr(TextId::GappedInductance, language),
             kPeakColour,
             {QPointF(0, *core.inductanceNoLoad), QPointF(atSaturation, *core.inductanceNoLoad)},
             true});
    }
    return plot;
}

}  // namespace

Plot RollOffPlot(const analysis::Result& result, texts::Language language) {
    Plot plot;
    plot.labelsLeftOut = Tr(TextId::PlotLabelsLeftOut, language);
    plot.title = Tr(TextId::RollOffPlot, language);
    plot.xLabel = Tr(TextId::AxisField, language);
    plot.yLabel = Tr(TextId::AxisShare, language);
    plot.leftCeiling = 100;
    plot.zeroLine = true;  // the share from 0 %, so that its fall reads true to scale
    const auto& core = result.core;
    if (core && core->data && !core->data->rollOff) return FluxPlot(result, language);
    if (!core || !core->data || !core->fieldPeak || !core->fieldDcLow || !core->fieldDcHigh ||
        !core->permeabilityAtPeak || !core->permeabilityAtLoad) {
        plot.emptyMessage = Tr(TextId::PlotNoFigures, language);
        return plot;
    }
    const auto percent = [](double share) {
        return FromUtf8(texts::Significant(share, texts::Rounding::Nearest));
    };
    // A quarter beyond the largest field, so that the marks stand inside.
    double top = std::max(*core->fieldPeak, *core->fieldDcHigh) * 1.25;
    if (!(top > 0)) top = 1;
    plot.series.push_back({Tr(TextId::RollOffCurve, language), kLowColour,
                           Points(analysis::RollOffCurve(*core->data->rollOff, top, 160))});
    // One DC field (a buck, or one input voltage) has its mark only.
    if (*core->fieldDcLow < *core->fieldDcHigh) {
        plot.bands.push_back(
            {*core->fieldDcLow, *core->fieldDcHigh, Tr(TextId::DcFieldSpan, language)});
    }
    plot.markers.push_back(
        {QPointF(*core->fieldDcHigh, *core->permeabilityAtLoad),
         Tr(TextId::DcFieldMark, language).arg(percent(*core->permeabilityAtLoad)), kWorstColour});
    plot.markers.push_back(
        {QPointF(*core->fieldPeak, *core->permeabilityAtPeak),
         Tr(TextId::PeakFieldMark, language).arg(percent(*core->permeabilityAtPeak)), kHighColour});
    return plot;
}

}  // namespace ui
