#include "ui/analysis/analysis_window.h"

#include "analysis/analysis.h"
#include "analysis/waveforms.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "ui/common/utf8.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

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

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 220);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotWidget::SetPlot(Plot plot) {
    plot_ = std::move(plot);
    update();
}

QSize PlotWidget::sizeHint() const { return {620, 290}; }

void PlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Black on white whatever the desktop's colours, as a printed plot.
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    PaintPlot(painter, QRectF(rect()).adjusted(4, 4, -4, -4), plot_);
}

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

AnalysisWindow::AnalysisWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("analysisWindow"));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("analysisHeading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    waveform_ = new PlotWidget(this);
    waveform_->setObjectName(QStringLiteral("waveformPlot"));
    range_ = new PlotWidget(this);
    range_->setObjectName(QStringLiteral("rangePlot"));
    checks_ = new QLabel(this);
    checks_->setObjectName(QStringLiteral("analysisChecks"));
    checks_->setWordWrap(true);
    checks_->setTextFormat(Qt::PlainText);
    checks_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(heading_);
    layout->addWidget(waveform_, 1);
    layout->addWidget(range_, 1);
    layout->addWidget(checks_);
}

void AnalysisWindow::Show(const worksheet::Sheet& sheet, worksheet::Tab tab,
                          texts::Language language) {
    setWindowTitle(Tr(TextId::AnalysisTitle, language));
    heading_->setText(Tr(tab == worksheet::Tab::Up ? TextId::TabUp : TextId::TabDown, language));
    const analysis::Result result = analysis::Analyse(sheet, tab);
    waveform_->SetPlot(WaveformPlot(result, language));
    range_->SetPlot(RangePlot(result, language));

    QStringList lines{Tr(TextId::ChecksHeading, language) + u':'};
    for (const std::string& line : texts::CheckLines(result, language)) {
        lines << QStringLiteral("• ") + FromUtf8(line);
    }
    checks_->setText(lines.join(u'\n'));
}

}  // namespace ui
