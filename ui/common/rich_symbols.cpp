/*
 * Turns catalogue texts with subscript markers into styled runs and renders them as escaped HTML,
 * as plain text for screen readers, or painted directly. Styled splits the output of
 * texts::SubscriptRuns into plain, quantity and subscript runs. RunFont derives each run's font
 * from the painter's font, and both DrawSymbols and SymbolsWidth measure every run in that font.
 * DrawSymbols restores the painter's font after drawing.
 */
#include "ui/common/rich_symbols.h"

#include "texts/catalogue.h"
#include "ui/common/fonts.h"
#include "ui/common/utf8.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <QTextDocument>

#include <vector>

namespace ui {
namespace {

enum class RunKind { Plain, Quantity, Subscript };

struct StyledRun {
    QString text;
    RunKind kind;
};

// The runs with the letters that carry a subscript split off their plain run.
std::vector<StyledRun> Styled(std::string_view text, std::span<const std::string> verbatim) {
    std::vector<StyledRun> styled;
    const auto runs = texts::SubscriptRuns(text, verbatim);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QString part = FromUtf8(runs[i].text);
        if (runs[i].subscript) {
            styled.push_back({part, RunKind::Subscript});
            continue;
        }
        qsizetype letters = 0;
        // Only a plain run followed by a subscript run gives up letters.
        if (i + 1 < runs.size() && runs[i + 1].subscript) {
            // Counts trailing ASCII letters back from the end. In a plain run "loss in l" before
            // the subscript "e", only "l" is split off, because the space stops the count.
            // Non-ASCII letters stay plain.
            while (letters < part.size() && part[part.size() - 1 - letters].isLetter() &&
                   part[part.size() - 1 - letters].unicode() < 0x80) {
                ++letters;
            }
        }
        // No empty plain run is added when the whole run is letters.
        if (letters < part.size())
            styled.push_back({part.left(part.size() - letters), RunKind::Plain});
        if (letters > 0) styled.push_back({part.right(letters), RunKind::Quantity});
    }
    return styled;
}

QFont RunFont(const QFont& font, RunKind kind) {
    QFont styled = font;
    if (kind == RunKind::Subscript) {
        // Fonts set in pixels report a point size of −1, so they take the pixel branch: 11 px
        // gives qRound(7.92) = 8 px, and never less than 1.
        if (font.pointSizeF() > 0) {
            styled.setPointSizeF(font.pointSizeF() * 0.72);
        } else {
            styled.setPixelSize(std::max(1, qRound(font.pixelSize() * 0.72)));
        }
    } else if (kind == RunKind::Quantity) {
        styled.setFamily(QuantityFamily());
        styled.setStyleHint(QFont::Serif);
        styled.setItalic(true);
    }
    return styled;
}

}  // namespace

QString RichSymbols(std::string_view text, std::span<const std::string> verbatim) {
    QString html;
    for (const StyledRun& run : Styled(text, verbatim)) {
        // Every run is escaped before any tag is added, so no quoted text can become markup.
        const QString escaped = run.text.toHtmlEscaped();
        switch (run.kind) {
            case RunKind::Plain:
                html += escaped;
                break;
            case RunKind::Quantity:
                // Both arguments are substituted in one pass, so a "%1" inside the escaped text is
                // not replaced again.
                html += QStringLiteral("<i style=\"font-family:'%1'\">%2</i>")
                            .arg(QuantityFamily(), escaped);
                break;
            case RunKind::Subscript:
                html += QStringLiteral("<sub>") + escaped + QStringLiteral("</sub>");
                break;
        }
    }
    return html;
}

QString RichLines(const std::vector<std::string>& lines, std::span<const std::string> verbatim) {
    QStringList rich;
    for (const std::string& line : lines) rich << RichSymbols(line, verbatim);
    return rich.join(QStringLiteral("<br>"));
}

QString PlainSymbols(std::string_view text) {
    QString plain;
    for (const texts::TextRun& run : texts::SubscriptRuns(text)) {
        // A subscript follows a space, so the runs "l" and "e" read as "l e".
        if (run.subscript) plain += u' ';
        plain += FromUtf8(run.text);
    }
    return plain;
}

double SymbolsWidth(const QPainter& painter, std::string_view text) {
    double width = 0;
    for (const StyledRun& run : Styled(text, {})) {
        // Each run is measured in its own font on the painter's device, as DrawSymbols measures
        // it.
        width += QFontMetricsF(RunFont(painter.font(), run.kind), painter.device())
                     .horizontalAdvance(run.text);
    }
    return width;
}

double DrawSymbols(QPainter& painter, const QRectF& box, std::string_view text,
                   std::span<const std::string> verbatim) {
    const QFont font = painter.font();
    // Subscripts are lowered by a quarter of the base font's ascent.
    const double lower = QFontMetricsF(font, painter.device()).ascent() * 0.25;
    double x = box.left();
    for (const StyledRun& run : Styled(text, verbatim)) {
        painter.setFont(RunFont(font, run.kind));
        const double down = run.kind == RunKind::Subscript ? lower : 0;
        // Each run's box starts at the current x and reaches the box's right edge, so every run
        // shares the same vertical centre.
        painter.drawText(QRectF(x, box.top() + down, box.right() - x, box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, run.text);
        x += QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(run.text);
    }
    // Restores the font that was set before drawing, since each run replaced it.
    painter.setFont(font);
    return x - box.left();
}

double DrawRichWrapped(QPainter& painter, const QRectF& box, const QString& richText) {
    QTextDocument document;
    // Lays out with the painter's device metrics, so the wrapping matches what is drawn.
    document.documentLayout()->setPaintDevice(painter.device());
    document.setDefaultFont(painter.font());
    // With no margin, the text starts exactly at the box's top left.
    document.setDocumentMargin(0);
    document.setTextWidth(box.width());
    document.setHtml(richText);
    painter.save();
    painter.translate(box.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout draws with the context palette, so the pen's colour is copied into it.
    context.palette.setColor(QPalette::Text, painter.pen().color());
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    // The height of the text wrapped to the box width, which is not limited to the box's height.
    return document.size().height();
}

}  // namespace ui
