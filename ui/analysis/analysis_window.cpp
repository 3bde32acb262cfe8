#include "ui/analysis/analysis_window.h"

#include "analysis/analysis.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "texts/core_section_texts.h"
#include "texts/figures.h"
#include "ui/analysis/analysis_plots.h"
#include "ui/analysis/check_list.h"
#include "ui/analysis/core_section.h"
#include "ui/common/rich_symbols.h"
#include "ui/common/utf8.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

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

AnalysisWindow::AnalysisWindow(QWidget* owner, const magnetics::MaterialSource& materials)
    : QWidget(owner, Qt::Window), materials_(materials) {
    setObjectName(QStringLiteral("analysisWindow"));
    // The content scrolls where the screen is smaller than it.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    content_ = new QWidget(scroll);
    scroll->setWidget(content_);
    auto* layout = new QVBoxLayout(content_);

    tabSwitch_ = new QTabBar(this);
    tabSwitch_->setObjectName(QStringLiteral("analysisTabs"));
    tabSwitch_->addTab(QString());
    tabSwitch_->addTab(QString());
    tabSwitch_->setDrawBase(false);
    outer->insertWidget(0, tabSwitch_);
    heading_ = new QLabel(content_);
    heading_->setObjectName(QStringLiteral("analysisHeading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    // The two plots side by side, so that the window stays within a screen's
    // height; one above the other where the window is too narrow for both.
    plots_ = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* plots = plots_;
    waveform_ = new PlotWidget(content_);
    waveform_->setObjectName(QStringLiteral("waveformPlot"));
    range_ = new PlotWidget(content_);
    range_->setObjectName(QStringLiteral("rangePlot"));
    plots->addWidget(waveform_, 1);
    plots->addWidget(range_, 1);

    points_ = new QTableWidget(content_);
    points_->setObjectName(QStringLiteral("operatingPoints"));
    points_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    points_->setSelectionMode(QAbstractItemView::NoSelection);
    points_->setFocusPolicy(Qt::NoFocus);
    points_->verticalHeader()->hide();
    points_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    points_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    points_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    pointNotes_ = new QLabel(content_);
    pointNotes_->setObjectName(QStringLiteral("operatingPointNotes"));
    pointNotes_->setTextFormat(Qt::RichText);
    pointNotes_->setWordWrap(true);  // a long line would widen the whole window

    const auto wrapped = [this](const char* name) {
        auto* label = new QLabel(content_);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return label;
    };
    checks_ = new CheckList(content_);
    checks_->setObjectName(QStringLiteral("analysisChecks"));
    notes_ = wrapped("analysisNotes");
    core_ = new CoreSection(materials, content_);
    layout->addWidget(heading_);
    layout->addLayout(plots, 1);
    layout->addWidget(points_);
    layout->addWidget(pointNotes_);
    layout->addWidget(checks_);
    layout->addWidget(core_);
    layout->addWidget(notes_);
}

QSize AnalysisWindow::sizeHint() const {
    // As wide as the content wants, within the screen; then as tall as the
    // wrapped texts need at that width, within the screen (the rest scrolls).
    const QSize screen =
        this->screen() ? this->screen()->availableGeometry().size() * 9 / 10 : QSize(1200, 700);
    const int width = std::min(content_->sizeHint().width() + 4, screen.width());
    const int height = content_->layout()->hasHeightForWidth()
                           ? content_->layout()->totalHeightForWidth(width)
                           : content_->sizeHint().height();
    return {width, std::min(height + 4, screen.height())};
}

void AnalysisWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int bothWidth = 2 * waveform_->minimumWidth() + 3 * plots_->spacing() + 40;
    plots_->setDirection(width() >= bothWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void AnalysisWindow::Show(const worksheet::Sheet& sheet, worksheet::Tab tab,
                          texts::Language language) {
    setWindowTitle(Tr(TextId::AnalysisTitle, language));
    {
        const QSignalBlocker quiet(tabSwitch_);
        tabSwitch_->setTabText(0, Tr(TextId::TabUp, language));
        tabSwitch_->setTabText(1, Tr(TextId::TabDown, language));
        tabSwitch_->setCurrentIndex(tab == worksheet::Tab::Up ? 0 : 1);
    }
    heading_->setText(Tr(tab == worksheet::Tab::Up ? TextId::TabUp : TextId::TabDown, language));
    const analysis::Result result = analysis::Analyse(sheet, tab, materials_);
    waveform_->SetPlot(WaveformPlot(result, language));
    range_->SetPlot(RangePlot(result, language));

    // The operating points: a header row, then a row per point.
    const auto table = texts::OperatingPointTable(result, language);
    points_->setVisible(!table.empty());
    points_->clear();
    points_->setRowCount(table.empty() ? 0 : static_cast<int>(table.size()) - 1);
    points_->setColumnCount(table.empty() ? 0 : static_cast<int>(table.front().size()));
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const QString text = FromUtf8(table[r][c]);
            if (r == 0) {
                points_->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(text));
                continue;
            }
            auto* item = new QTableWidgetItem(text);
            // Names and modes to the left, figures to the right.
            item->setTextAlignment((texts::PointColumnIsText(c) ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
            points_->setItem(static_cast<int>(r) - 1, static_cast<int>(c), item);
        }
    }
    points_->resizeColumnsToContents();
    points_->resizeRowsToContents();
    int height = points_->horizontalHeader()->height() + 2 * points_->frameWidth();
    for (int r = 0; r < points_->rowCount(); ++r) height += points_->rowHeight(r);
    points_->setFixedHeight(height);
    const std::vector<std::string> quoted = texts::QuotedTexts(result);
    const std::vector<std::string> notes = texts::OperatingPointNotes(result, language);
    pointNotes_->setText(RichLines(notes, quoted));
    pointNotes_->setVisible(!notes.empty());

    checks_->Show(Tr(TextId::ChecksHeading, language), texts::SeverityCheckLines(result, language),
                  quoted, language);
    core_->Show(sheet, result, tab, language);
    notes_->setText(RichSymbols(texts::Text(TextId::AnalysisNotes, language)));
}

}  // namespace ui
