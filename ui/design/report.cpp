#include "ui/design/report.h"

#include "analysis/analysis.h"
#include "texts/build_texts.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "texts/core_section_texts.h"
#include "texts/figures.h"
#include "texts/results_table.h"
#include "texts/rows.h"
#include "texts/suggestion_texts.h"
#include "ui/analysis/analysis_plots.h"
#include "ui/common/artwork.h"
#include "ui/common/rich_symbols.h"
#include "ui/common/severity.h"
#include "ui/common/utf8.h"

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace ui {
namespace {

using texts::TextId;

QString Tr(TextId id, texts::Language language) { return FromUtf8(texts::Text(id, language)); }

// A font of the report. The page is in points. A font's point size counts on
// the device's own resolution, which the painter's scale to points already
// covers, so the sizes are given in points of a 72 dpi device.
QFont ReportFont(const QPainter& painter, double points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points * 72.0 / painter.device()->logicalDpiY());
    font.setBold(bold);
    return font;
}

// A report page being laid out from the top: the painter, the area within
// the margins, and how far down the page is used.
struct PageCursor {
    QPainter& painter;
    QRectF area;
    double y;

    QFont Font(double points, bool bold = false) const { return ReportFont(painter, points, bold); }
    // A line of text the area's width, left aligned.
    void Line(double height, const QString& text) {
        painter.drawText(QRectF(area.left(), y, area.width(), height),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }
};

// Title, date and tab.
void PaintTitle(PageCursor& page, worksheet::Tab tab, texts::Language language, QDate date) {
    QPainter& painter = page.painter;
    const QRectF& area = page.area;
    painter.setFont(page.Font(15, true));
    page.Line(22, Tr(TextId::Title, language));
    painter.setFont(page.Font(9));
    painter.drawText(
        QRectF(area.left(), page.y, area.width(), 22), Qt::AlignRight | Qt::AlignVCenter,
        QLocale(FromUtf8(texts::InfoOf(language).locale)).toString(date, QLocale::LongFormat));
    page.y += 26;
    painter.setFont(page.Font(12, true));
    page.Line(18, Tr(tab == worksheet::Tab::Up ? TextId::TabUp : TextId::TabDown, language));
    page.y += 22;
}

constexpr double kRowHeight = 12.5;
const QString kNotValid = QStringLiteral("—");
constexpr double kColumnWidth = 175;

// One worksheet row: symbol with subscript, value, unit.
void PaintSheetRow(PageCursor& page, double x, double top, const worksheet::Sheet& sheet,
                   const analysis::Result& result, worksheet::Cell cell, texts::Language language) {
    QPainter& painter = page.painter;
    QString value = FromUtf8(worksheet::IsInput(cell) ? sheet[cell] : sheet.Label(cell));
    // A figure kept from an earlier value is marked, and the mark explained below.
    if (!worksheet::IsInput(cell) && sheet.Kept(cell)) value += u'*';
    // A figure without a physical meaning is not printed: a dash, explained below.
    if (!texts::InvalidReasonText(result.invalid, cell, language).empty()) value = kNotValid;
    // A value too long for its column ends in "…": cut off, it would read
    // as another, plausible number.
    const QFontMetricsF metrics(painter.font(), painter.device());
    value = metrics.elidedText(value, Qt::ElideRight, 50);
    // The symbol, and its subscript set as a subscript: smaller and lower.
    const texts::Row& row = texts::RowFor(cell);
    const QString mainSymbol = FromUtf8(texts::Text(row.symbol, language));
    painter.drawText(QRectF(x, top, 95, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, mainSymbol);
    if (row.subscript != TextId::None) {
        const QFont font = painter.font();
        painter.setFont(page.Font(6));
        painter.drawText(
            QRectF(x + metrics.horizontalAdvance(mainSymbol) + 0.5, top + 3, 95, kRowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(texts::Text(row.subscript, language)));
        painter.setFont(font);
    }
    painter.drawText(QRectF(x + 95, top, 50, kRowHeight), Qt::AlignRight | Qt::AlignVCenter, value);
    painter.drawText(QRectF(x + 150, top, 30, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     FromUtf8(texts::Text(row.unit, language)));
}

// The worksheet: the input frames in the left column, each under its
// caption; every result in the middle column under the caption of the first
// result frame; the schematic on the right.
void PaintSheet(PageCursor& page, const worksheet::Sheet& sheet, const analysis::Result& result,
                worksheet::Tab tab, texts::Language language) {
    QPainter& painter = page.painter;
    const QRectF& area = page.area;
    const auto heading = [&](double x, double top, TextId id) {
        painter.setFont(page.Font(9, true));
        QString text = Tr(id, language).trimmed();
        painter.drawText(QRectF(x, top, kColumnWidth, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        painter.setFont(page.Font(8.5));
    };
    double left = page.y;
    double middle = page.y;
    const double middleX = area.left() + kColumnWidth + 10;
    bool firstInputFrame = true;
    bool resultsHeading = false;
    for (const texts::FrameTexts& frame : texts::kFrames) {
        if (!texts::FrameShownOn(frame.id, tab)) continue;
        const bool inputs = worksheet::IsInput(
            std::find_if(texts::kRows.begin(), texts::kRows.end(), [&](const texts::Row& row) {
                return row.frame == frame.id;
            })->cell);
        if (inputs) {
            if (!firstInputFrame) left += 6;
            firstInputFrame = false;
            heading(area.left(), left, frame.caption);
            left += kRowHeight + 2;
        } else if (!resultsHeading) {
            resultsHeading = true;
            heading(middleX, middle, frame.caption);
            middle += kRowHeight + 2;
        }
        for (const texts::Row& row : texts::kRows) {
            if (row.frame != frame.id || !texts::ShownOn(row.cell, tab)) continue;
            double& top = inputs ? left : middle;
            PaintSheetRow(page, inputs ? area.left() : middleX, top, sheet, result, row.cell,
                          language);
            top += kRowHeight;
        }
    }
    // The schematic, drawn from the finest artwork.
    const QPixmap schematic =
        ArtworkFile(QLatin1String(tab == worksheet::Tab::Up ? "boost@3x.png" : "buck@3x.png"), 3);
    const QRectF picture(area.right() - 128, page.y, 128, 145);
    painter.drawPixmap(picture, schematic, QRectF(schematic.rect()));
    page.y = std::max({left, middle, picture.bottom()}) + 8;
}

// The size line (grey where the energy it is read from is not valid), the
// note on figures kept from earlier values and on those not printed.
void PaintSizeLine(PageCursor& page, const worksheet::Sheet& sheet, const analysis::Result& result,
                   const QString& sizeLine, texts::Language language) {
    page.painter.setFont(page.Font(9, true));
    page.painter.setPen(texts::SizeLineInvalid(result.invalid) ? Qt::gray : Qt::black);
    page.Line(14, sizeLine);
    page.painter.setPen(Qt::black);
    page.y += 20;
    const std::string invalidNote = texts::InvalidReportNote(result.invalid, language);
    if (!invalidNote.empty()) {
        page.painter.setFont(page.Font(8.5));
        page.painter.drawText(QRectF(page.area.left(), page.y - 4, page.area.width(), 12),
                              Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(invalidNote));
        page.y += 12;
    }
    if (sheet.kept.any()) {
        page.painter.setFont(page.Font(8.5));
        page.painter.drawText(QRectF(page.area.left(), page.y - 4, page.area.width(), 12),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              Tr(TextId::ReportKeptNote, language));
        page.y += 12;
    }
}

// The glyph of a severity, as the report marks checks and figures with it.
QString Glyph(analysis::Severity severity) {
    return FromUtf8(texts::SeverityGlyph(severity)) + u' ';
}

// The checks over the range, each after its severity's glyph (which survives
// black-and-white printing), the key to the glyphs beside the heading.
void PaintChecks(PageCursor& page, const analysis::Result& result, texts::Language language) {
    page.painter.setFont(page.Font(9, true));
    page.Line(14, Tr(TextId::ChecksHeading, language));
    page.painter.setFont(page.Font(8));
    page.painter.drawText(QRectF(page.area.left(), page.y, page.area.width(), 14),
                          Qt::AlignRight | Qt::AlignVCenter,
                          FromUtf8(texts::Fill(texts::Text(TextId::SeverityLegend, language),
                                               {texts::SeverityGlyph(analysis::Severity::Error),
                                                texts::SeverityGlyph(analysis::Severity::Warning),
                                                texts::SeverityGlyph(analysis::Severity::Info)})));
    page.y += 15;
    page.painter.setFont(page.Font(8.5));
    const std::vector<std::string> quoted = texts::QuotedTexts(result);
    for (const texts::CheckLine& line : texts::SeverityCheckLines(result, language)) {
        page.painter.setPen(SeverityInk(line.severity));
        page.y +=
            DrawRichWrapped(page.painter,
                            QRectF(page.area.left() + 8, page.y, page.area.width() - 8, 200),
                            Glyph(line.severity).toHtmlEscaped() + RichSymbols(line.text, quoted)) +
            3;
    }
    page.painter.setPen(Qt::black);
    page.y += 4;
}

// The operating points: a table whose columns are as wide as their texts,
// then the notes below it.
void PaintOperatingPoints(PageCursor& page, const analysis::Result& result,
                          texts::Language language) {
    const auto table = texts::OperatingPointTable(result, language);
    if (table.empty()) return;
    QPainter& painter = page.painter;
    const QRectF& area = page.area;
    painter.setFont(page.Font(9, true));
    page.Line(14, Tr(TextId::OperatingPoints, language));
    page.y += 15;
    // Each column as wide as its widest text in the font it is set in (the
    // headings bold): no heading is clipped in any language.
    std::vector<double> widths(table.front().size(), 0);
    for (std::size_t r = 0; r < table.size(); ++r) {
        const QFontMetricsF metrics(page.Font(7.5, r == 0), painter.device());
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(FromUtf8(table[r][c])));
        }
    }
    const double gap = 8;
    for (std::size_t r = 0; r < table.size(); ++r) {
        painter.setFont(page.Font(7.5, r == 0));
        double x = area.left() + 8;
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            // Names and modes to the left, figures to the right.
            const auto align = texts::PointColumnIsText(c) ? Qt::AlignLeft : Qt::AlignRight;
            painter.drawText(QRectF(x, page.y, widths[c] + 2, 10), align | Qt::AlignVCenter,
                             FromUtf8(table[r][c]));
            x += widths[c] + gap;
        }
        page.y += 10.5;
    }
    painter.setFont(page.Font(7.5));
    const std::vector<std::string> quoted = texts::QuotedTexts(result);
    for (const std::string& line : texts::OperatingPointNotes(result, language)) {
        // A long note wraps rather than runs off the page.
        page.y += DrawRichWrapped(painter, QRectF(area.left() + 8, page.y, area.width() - 8, 40),
                                  RichSymbols(line, quoted)) +
                  1.5;
    }
    page.y += 3;
}

}  // namespace

namespace {

// The analysis plots of the report, in their order.
using PlotOf = Plot (*)(const analysis::Result&, texts::Language);
constexpr PlotOf kReportPlots[] = {WaveformPlot, RangePlot};
constexpr int kReportPlotCount = static_cast<int>(std::size(kReportPlots));

// Plots [first, last) one above the other in an area, painted as in the window.
void PaintPlots(QPainter& painter, const QRectF& area, const analysis::Result& result,
                texts::Language language, int first, int last) {
    painter.setFont(ReportFont(painter, 7.5, false));
    const int count = last - first;
    const double plotHeight = (area.height() - 8 * (count - 1)) / count;
    for (int i = first; i < last; ++i) {
        const double top = area.top() + (i - first) * (plotHeight + 8);
        PaintPlot(painter, QRectF(area.left(), top, area.width(), plotHeight),
                  kReportPlots[i](result, language));
    }
}

// A plot is read at 45 mm high or more; below that a plot goes to a page of
// its own rather than shrink.
constexpr double kLeastPlotHeight = 45 / 25.4 * 72;

// The plots the first page had no room for, on a page of their own, each as
// high as it would be beside the others there.
void PaintPlotsPage(QPainter& painter, const QRectF& page, const analysis::Result& result,
                    worksheet::Tab tab, texts::Language language, int first) {
    painter.save();
    painter.setPen(Qt::black);
    PageCursor cursor{painter, page.adjusted(40, 40, -40, -40), 0};
    cursor.y = cursor.area.top();
    painter.setFont(cursor.Font(12, true));
    cursor.Line(18, Tr(tab == worksheet::Tab::Up ? TextId::TabUp : TextId::TabDown, language));
    cursor.y += 24;
    const int count = kReportPlotCount - first;
    const double height =
        std::min(cursor.area.bottom() - cursor.y, cursor.area.width() * 0.55 * count);
    PaintPlots(painter, QRectF(cursor.area.left(), cursor.y, cursor.area.width(), height), result,
               language, first, kReportPlotCount);
    painter.restore();
}

}  // namespace

int PaintReport(QPainter& painter, const QRectF& page, const worksheet::Sheet& sheet,
                const analysis::Result& result, worksheet::Tab tab, const QString& sizeLine,
                texts::Language language, QDate date) {
    painter.save();
    painter.setPen(Qt::black);
    PageCursor cursor{painter, page.adjusted(40, 40, -40, -40), 0};
    cursor.y = cursor.area.top();
    const QRectF& area = cursor.area;
    PaintTitle(cursor, tab, language, date);
    PaintSheet(cursor, sheet, result, tab, language);
    PaintSizeLine(cursor, sheet, result, sizeLine, language);
    PaintChecks(cursor, result, language);
    PaintOperatingPoints(cursor, result, language);
    // What the analysis assumes.
    painter.setFont(cursor.Font(7));
    cursor.y += DrawRichWrapped(painter, QRectF(area.left(), cursor.y, area.width(), 60),
                                RichSymbols(texts::Text(TextId::AnalysisNotes, language))) +
                6;

    // The analysis plots, painted as in the window, as many as have room.
    const double room = area.bottom() - cursor.y;
    const int fit =
        std::clamp(static_cast<int>((room + 8) / (kLeastPlotHeight + 8)), 0, kReportPlotCount);
    if (fit > 0) {
        PaintPlots(painter, QRectF(area.left(), cursor.y, area.width(), room), result, language, 0,
                   fit);
    }
    painter.restore();
    return fit;
}

namespace {

// A later page's heading, "Down: The choke as built", at the top of `area`;
// gives the y below it.
double PaintPageHeading(QPainter& painter, const QRectF& area, worksheet::Tab tab, TextId heading,
                        texts::Language language) {
    painter.setFont(ReportFont(painter, 12, true));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 18),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     Tr(tab == worksheet::Tab::Up ? TextId::TabUp : TextId::TabDown, language) +
                         QStringLiteral(": ") + Tr(heading, language));
    return area.top() + 24;
}

// Rows of label and value from the top of `area` at y, the labels' symbols
// set as the sheet sets them, a judged figure with its glyph; gives the y
// below them.
double PaintRows(QPainter& painter, const QRectF& area, double y,
                 const std::vector<texts::CoreLine>& lines, std::span<const std::string> quoted) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    double labelWidth = 0;
    for (const texts::CoreLine& line : lines) {
        labelWidth = std::max(labelWidth, SymbolsWidth(painter, line.label));
    }
    const double rowHeight = 12.5;
    for (const texts::CoreLine& line : lines) {
        // A figure a warning or an error judges: its glyph before the label.
        painter.setPen(line.mark ? SeverityInk(*line.mark) : QColor(Qt::black));
        if (line.mark) {
            painter.drawText(QRectF(area.left() - 12, y, 12, rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, Glyph(*line.mark));
        }
        DrawSymbols(painter, QRectF(area.left(), y, labelWidth + 4, rowHeight), line.label);
        // A value from a file may be long: it ends in "…" rather than runs off.
        const double valueWidth = area.width() - labelWidth - 16;
        const QRectF valueBox(area.left() + labelWidth + 12, y, valueWidth, rowHeight);
        if (texts::SubscriptRuns(line.value, quoted).size() > 1) {
            DrawSymbols(painter, valueBox, line.value, quoted);
        } else {
            painter.drawText(valueBox, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(FromUtf8(line.value), Qt::ElideRight, valueWidth));
        }
        y += rowHeight;
    }
    return y;
}

// The build sheet, with a ring and a wire: what to wind (the ring, the
// material, the turns, the wire and its layers, its length and R_DC), the
// losses and temperatures, and what they assume.
void PaintBuildSheet(QPainter& painter, const QRectF& page, const analysis::Result& result,
                     const worksheet::Sheet& sheet, worksheet::Tab tab, texts::Language language) {
    painter.save();
    painter.setPen(Qt::black);
    const QRectF area = page.adjusted(40, 40, -40, -40);
    double y = PaintPageHeading(painter, area, tab, TextId::BuildHeading, language);
    std::vector<texts::CoreLine> lines;
    if (result.core) {
        const auto inputs = texts::CoreInputLines(*result.core, language);
        lines.push_back(inputs.front());  // the material
    }
    lines.push_back({texts::SymbolText(worksheet::Cell::H15, language), sheet[worksheet::Cell::H15],
                     std::nullopt});
    if (result.build) {
        const auto built = texts::BuildLines(*result.build, language);
        lines.insert(lines.end(), built.begin(), built.end());
    }
    painter.setFont(ReportFont(painter, 8.5, false));
    y = PaintRows(painter, area, y, lines, texts::QuotedTexts(result)) + 8;
    // What keeps the choke (or a part of it) from being figured.
    if (const std::string problem = texts::BuildProblemText(result, language); !problem.empty()) {
        painter.setFont(ReportFont(painter, 8, false));
        y += DrawRichWrapped(painter, QRectF(area.left(), y, area.width(), 80),
                             RichSymbols(problem, texts::QuotedTexts(result))) +
             6;
    }
    if (result.build) {
        painter.setFont(ReportFont(painter, 7, false));
        DrawRichWrapped(painter, QRectF(area.left(), y, area.width(), 200),
                        RichSymbols(texts::Text(TextId::BuildNotes, language)));
    }
    painter.restore();
}

// The second page, with a material chosen: the core section's inputs and
// figures, the material, the notes and the roll-off plot.
void PaintCoreReport(QPainter& painter, const QRectF& page, const analysis::Result& result,
                     worksheet::Tab tab, texts::Language language) {
    const analysis::CoreResult& core = *result.core;
    painter.save();
    painter.setPen(Qt::black);
    const auto Font = [&painter](double points, bool bold = false) {
        return ReportFont(painter, points, bold);
    };
    const QRectF area = page.adjusted(40, 40, -40, -40);
    double y = PaintPageHeading(painter, area, tab, TextId::CoreHeading, language);
    // Inputs, then figures: label and value, a row each.
    auto lines = texts::CoreInputLines(core, language);
    const auto figures =
        texts::CoreFigureLines(core, result.checks, language, texts::ShowsBuildLosses(result));
    lines.insert(lines.end(), figures.begin(), figures.end());
    painter.setFont(Font(8.5));
    y = PaintRows(painter, area, y, lines, texts::QuotedTexts(result));
    painter.setPen(Qt::black);
    y += 6;
    // The material, why figures are missing, and what the figures assume.
    std::vector<std::string> about =
        texts::CoreAboutLines(core, language, texts::ShowsBuildLosses(result));
    about.emplace_back(texts::Text(TextId::CoreFitsNote, language));
    const std::vector<std::string> quoted = texts::QuotedTexts(result);
    painter.setFont(Font(8));
    for (const std::string& text : about) {
        y += DrawRichWrapped(painter, QRectF(area.left(), y, area.width(), 80),
                             RichSymbols(text, quoted)) +
             3;
    }
    painter.setFont(Font(7));
    y += DrawRichWrapped(painter, QRectF(area.left(), y + 3, area.width(), 80),
                         RichSymbols(texts::Text(texts::CoreNotesOf(result), language))) +
         12;
    painter.setFont(Font(7.5));
    const double plotHeight = std::min(260.0, area.bottom() - y);
    PaintPlot(painter, QRectF(area.left(), y, area.width(), plotHeight),
              RollOffPlot(result, language));
    painter.restore();
}

// The suggestions of a search: the table's brief columns, a row each in
// rank, as many as the page holds, then what the search tried and rejected.
void PaintSuggestions(QPainter& painter, const QRectF& page, const search::Outcome& outcome,
                      worksheet::Tab tab, texts::Language language) {
    painter.save();
    painter.setPen(Qt::black);
    const QRectF area = page.adjusted(30, 40, -30, -40);
    double y = PaintPageHeading(painter, area, tab, TextId::SuggestTitle, language);
    const std::vector<const texts::SuggestionColumn*> columns = texts::BriefSuggestionColumns();
    painter.setFont(ReportFont(painter, 6.5, false));
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Each column as wide as its widest text.
    std::vector<QStringList> rows;
    QStringList heading{Tr(TextId::SuggestRank, language)};
    for (const auto* c : columns) heading << Tr(c->heading, language);
    rows.push_back(heading);
    int rank = 0;
    for (const search::Suggestion& s : outcome.suggestions) {
        QStringList row{QString::number(++rank)};
        for (const auto* c : columns) row << FromUtf8(texts::SuggestionCell(c->value(s), language));
        rows.push_back(row);
    }
    // Each column as wide as its widest figure (the headings wrap); too wide
    // for the page, the widest columns are capped alike and their texts elided.
    std::vector<double> widths(static_cast<std::size_t>(heading.size()), 0);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        for (int i = 0; i < rows[r].size(); ++i) {
            auto& w = widths[static_cast<std::size_t>(i)];
            w = std::max(w, metrics.horizontalAdvance(rows[r][i]) + 6);
        }
    }
    for (int i = 0; i < heading.size(); ++i) {
        // A heading's longest word sets the least width.
        for (const QString& word : heading[i].split(u' ')) {
            auto& w = widths[static_cast<std::size_t>(i)];
            w = std::max(w, metrics.horizontalAdvance(word) + 6);
        }
    }
    const auto sum = [&](double cap) {
        double total = 0;
        for (const double w : widths) total += std::min(w, cap);
        return total;
    };
    double cap = *std::max_element(widths.begin(), widths.end());
    while (cap > 20 && sum(cap) > area.width()) cap -= 1;
    for (double& w : widths) w = std::min(w, cap);
    const double rowHeight = metrics.height() + 3;
    const double summaryRoom = 60;
    const auto textColumn = [&](int i) {
        return i > 0 && !outcome.suggestions.empty() &&
               std::holds_alternative<std::string>(
                   columns[static_cast<std::size_t>(i) - 1]->value(outcome.suggestions.front()));
    };
    for (std::size_t r = 0; r < rows.size() && y + rowHeight * 3 < area.bottom() - summaryRoom;
         ++r) {
        double x = area.left();
        const double height = r == 0 ? rowHeight * 3 : rowHeight;
        painter.setFont(ReportFont(painter, 6.5, r == 0));
        for (int i = 0; i < rows[r].size(); ++i) {
            const double w = widths[static_cast<std::size_t>(i)];
            const QRectF box(x, y, w - 3, height);
            const Qt::Alignment side = textColumn(i) || r == 0 ? Qt::AlignLeft : Qt::AlignRight;
            if (r == 0) {
                painter.drawText(box, side | Qt::AlignBottom | Qt::TextWordWrap, rows[r][i]);
            } else {
                painter.drawText(box, side | Qt::AlignVCenter,
                                 metrics.elidedText(rows[r][i], Qt::ElideRight, w - 3));
            }
            x += w;
        }
        y += height;
        if (r == 0) painter.drawLine(QPointF(area.left(), y - 1), QPointF(x, y - 1));
    }
    painter.setFont(ReportFont(painter, 7.5, false));
    if (outcome.suggestions.empty()) {
        painter.drawText(QRectF(area.left(), y, area.width(), rowHeight), Qt::AlignLeft,
                         Tr(TextId::SuggestNone, language));
        y += rowHeight;
    }
    DrawRichWrapped(painter, QRectF(area.left(), y + 6, area.width(), summaryRoom),
                    RichSymbols(texts::SuggestionSummary(outcome, language)));
    painter.restore();
}

}  // namespace

bool PaintReportPage(QPagedPaintDevice& device, const worksheet::Sheet& sheet, worksheet::Tab tab,
                     const QString& sizeLine, texts::Language language, QDate date,
                     const magnetics::MaterialSource& materials,
                     const search::Outcome* suggestions) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Whatever the device's resolution, the page is laid out in points, on
    // the paper the device has.
    const double scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    const QSizeF page = device.pageLayout().fullRectPoints().size();
    const analysis::Result result = analysis::Analyse(sheet, tab, materials);
    const QRectF pageRect(QPointF(0, 0), page);
    const int painted =
        PaintReport(painter, pageRect, sheet, result, tab, sizeLine, language, date);
    if (painted < kReportPlotCount) {
        if (!device.newPage()) return false;
        PaintPlotsPage(painter, pageRect, result, tab, language, painted);
    }
    // With a material chosen, the core on a page of its own.
    if (result.core) {
        if (!device.newPage()) return false;
        PaintCoreReport(painter, pageRect, result, tab, language);
    }
    // With a ring and a wire, the build sheet; with a ring named, why it cannot be figured.
    if (result.build || result.buildProblem) {
        if (!device.newPage()) return false;
        PaintBuildSheet(painter, pageRect, result, sheet, tab, language);
    }
    if (suggestions) {
        if (!device.newPage()) return false;
        PaintSuggestions(painter, pageRect, *suggestions, tab, language);
    }
    return painter.end();
}

void SetUpReportPrinter(QPrinter& printer) {
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

QByteArray ReportPdf(const worksheet::Sheet& sheet, worksheet::Tab tab, const QString& sizeLine,
                     texts::Language language, const magnetics::MaterialSource& materials,
                     const QPageSize& paper, const search::Outcome* suggestions) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(paper);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        writer.setTitle(Tr(TextId::Title, language));
        writer.setCreator(QStringLiteral("chokedesigner"));
        PaintReportPage(writer, sheet, tab, sizeLine, language, QDate::currentDate(), materials,
                        suggestions);
    }
    return bytes;
}

}  // namespace ui
