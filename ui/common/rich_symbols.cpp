#include "ui/common/rich_symbols.h"

#include "texts/catalogue.h"
#include "ui/common/utf8.h"

namespace ui {

QString RichSymbols(std::string_view catalogueText) {
    QString html;
    for (const texts::TextRun& run : texts::SubscriptRuns(catalogueText)) {
        const QString text = FromUtf8(run.text).toHtmlEscaped();
        html += run.subscript ? QStringLiteral("<sub>") + text + QStringLiteral("</sub>") : text;
    }
    return html;
}

QString PlainSymbols(std::string_view catalogueText) {
    QString plain;
    for (const texts::TextRun& run : texts::SubscriptRuns(catalogueText)) {
        if (run.subscript) plain += u' ';
        plain += FromUtf8(run.text);
    }
    return plain;
}

}  // namespace ui
