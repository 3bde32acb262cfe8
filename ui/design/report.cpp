#include "ui/design/report.h"

#include "analysis/analysis.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "ui/analysis/analysis_window.h"
#include "ui/common/artwork.h"
#include "ui/common/utf8.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace ui {
namespace {

using texts::TextId;

QString Tr(TextId id, texts::Language language) { return FromUtf8(texts::Text(id, language)); }

QFont Font(double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

void PaintReport(QPainter& painter, const QRectF& page, const worksheet::Sheet& sheet,
                 worksheet::Tab tab, const QString& sizeLine, texts::Language language,
                 QDate date) {
    painter.save();
    painter.setPen(Qt::black);
    const QRectF area = page.adjusted(40, 40, -40, -40);
    double y = area.top();

    // Title, tab and date.
    painter.setFont(Font(15, true));
    painter.drawText(QRectF(area.left(), y, area.width(), 22), Qt::AlignLeft | Qt::AlignVCenter,
                     Tr(TextId::Title, language));
    painter.setFont(Font(9));
    painter.drawText(QRectF(area.left(), y, area.width(), 22), Qt::AlignRight | Qt::AlignVCenter,
                     QLocale(language == texts::Language::Czech ? QLocale::Czech : QLocale::English)
                         .toString(date, QLocale::LongFormat));
    y += 26;
    painter.setFont(Font(12, true));
    painter.drawText(QRectF(area.left(), y, area.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                     Tr(tab == worksheet::Tab::Up ? TextId::TabUp : TextId::TabDown, language));
    y += 22;

    // Inputs and results: symbol with subscript, value, unit, in two columns.
    const double rowHeight = 12.5;
    const double columnWidth = 175;
    const auto row = [&](double x, double top, worksheet::Cell cell) {
        const QString symbol = FromUtf8(texts::SymbolText(cell, language));
        const QString value = FromUtf8(worksheet::IsInput(cell) ? sheet[cell] : sheet.Label(cell));
        painter.drawText(QRectF(x, top, 95, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, symbol);
        painter.drawText(QRectF(x + 95, top, 50, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         value);
        painter.drawText(QRectF(x + 150, top, 30, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         FromUtf8(texts::Text(texts::TextsOf(cell).unit, language)));
    };
    const auto heading = [&](double x, double top, TextId id) {
        painter.setFont(Font(9, true));
        QString text = Tr(id, language).trimmed();
        painter.drawText(QRectF(x, top, columnWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        painter.setFont(Font(8.5));
    };
    double left = y;
    heading(area.left(), left, TextId::FrameInput);
    left += rowHeight + 2;
    for (std::size_t i = 0; i < 9; ++i)
        row(area.left(), left + i * rowHeight, worksheet::kInputCells[i]);
    left += 9 * rowHeight + 6;
    heading(area.left(), left, TextId::FrameChoke);
    left += rowHeight + 2;
    for (std::size_t i = 9; i < worksheet::kInputCount; ++i) {
        row(area.left(), left, worksheet::kInputCells[i]);
        left += rowHeight;
    }
    double middle = y;
    const double middleX = area.left() + columnWidth + 10;
    heading(middleX, middle, TextId::FrameResults);
    middle += rowHeight + 2;
    for (worksheet::Cell cell : worksheet::kComputedCells) {
        row(middleX, middle, cell);
        middle += rowHeight;
    }
    // The schematic, drawn from the finest artwork.
    const QPixmap schematic =
        ArtworkFile(QLatin1String(tab == worksheet::Tab::Up ? "boost@3x.png" : "buck@3x.png"), 3);
    const QRectF picture(area.right() - 128, y, 128, 145);
    painter.drawPixmap(picture, schematic, QRectF(schematic.rect()));
    y = std::max({left, middle, picture.bottom()}) + 8;

    painter.setFont(Font(9, true));
    painter.drawText(QRectF(area.left(), y, area.width(), 14), Qt::AlignLeft | Qt::AlignVCenter,
                     sizeLine);
    y += 20;

    // The checks.
    const analysis::Result result = analysis::Analyse(sheet, tab);
    painter.setFont(Font(9, true));
    painter.drawText(QRectF(area.left(), y, area.width(), 14), Qt::AlignLeft | Qt::AlignVCenter,
                     Tr(TextId::ChecksHeading, language));
    y += 15;
    painter.setFont(Font(8.5));
    for (const std::string& line : texts::CheckLines(result, language)) {
        const QString item = QStringLiteral("• ") + FromUtf8(line);
        const QRectF box(area.left() + 8, y, area.width() - 8, 200);
        const QRectF used = painter.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, item);
        painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft, item);
        y += used.height() + 3;
    }
    y += 6;

    // The analysis plots, painted as in the window.
    painter.setFont(Font(7.5));
    const double plotHeight = (area.bottom() - y - 8) / 2;
    PaintPlot(painter, QRectF(area.left(), y, area.width(), plotHeight),
              WaveformPlot(result, language));
    PaintPlot(painter, QRectF(area.left(), y + plotHeight + 8, area.width(), plotHeight),
              RangePlot(result, language));
    painter.restore();
}

QString ExportReport(const QString& path, const worksheet::Sheet& sheet, worksheet::Tab tab,
                     const QString& sizeLine, texts::Language language) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);  // one unit is one point
        writer.setTitle(Tr(TextId::Title, language));
        writer.setCreator(QStringLiteral("chokedesigner"));
        QPainter painter(&writer);
        PaintReport(painter, QRectF(0, 0, writer.width(), writer.height()), sheet, tab, sizeLine,
                    language, QDate::currentDate());
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) return file.errorString();
    return {};
}

}  // namespace ui
