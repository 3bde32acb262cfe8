#include "ui/analysis/analysis_window.h"

#include "analysis/analysis.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "ui/analysis/analysis_plots.h"
#include "ui/common/utf8.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ui {
namespace {

using texts::TextId;

QString Tr(TextId id, texts::Language language) { return FromUtf8(texts::Text(id, language)); }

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
