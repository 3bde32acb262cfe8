#include "ui/analysis/check_list.h"

#include "texts/catalogue.h"
#include "ui/common/rich_symbols.h"
#include "ui/common/severity.h"
#include "ui/common/utf8.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {
namespace {
// A row's text as the analysis wrote it, for copying.
constexpr char kPlainProperty[] = "plainText";
}  // namespace

CheckList::CheckList(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("analysisChecksHeading"));
    layout->addWidget(heading_);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(2);
    layout->addLayout(rows_);
}

void CheckList::Show(const QString& heading, const std::vector<texts::CheckLine>& lines,
                     std::span<const std::string> quoted, texts::Language language) {
    heading_->setText(heading + u':');
    for (QWidget* row : shown_) delete row;
    shown_.clear();
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    for (const texts::CheckLine& line : lines) {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        const QString word = FromUtf8(texts::SeverityWord(line.severity, language));
        auto* icon = new QLabel(row);
        icon->setPixmap(SeverityIcon(line.severity, style()).pixmap(iconSize, iconSize));
        icon->setToolTip(word);
        icon->setAlignment(Qt::AlignTop);
        layout->addWidget(icon, 0, Qt::AlignTop);
        auto* text = new QLabel(RichSymbols(line.text, quoted), row);
        text->setTextFormat(Qt::RichText);
        text->setProperty(kPlainProperty, FromUtf8(line.text));
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QPalette ink = text->palette();
        ink.setColor(QPalette::WindowText, SeverityInk(line.severity));
        text->setPalette(ink);
        text->setToolTip(word);
        // Read as "Error: the text".
        text->setAccessibleName(word + QStringLiteral(": ") + FromUtf8(line.text));
        layout->addWidget(text, 1);
        if (line.suggest) {
            auto* link =
                new QLabel(QStringLiteral("<a href=\"suggest\">%1</a>")
                               .arg(FromUtf8(texts::Text(texts::TextId::SuggestOpen, language))
                                        .remove(u'&')
                                        .toHtmlEscaped()),
                           row);
            link->setObjectName(QStringLiteral("checkSuggest"));
            link->setTextFormat(Qt::RichText);
            link->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                          Qt::LinksAccessibleByKeyboard);
            connect(link, &QLabel::linkActivated, this, &CheckList::suggestRequested);
            layout->addWidget(link, 0, Qt::AlignTop);
        }
        rows_->addWidget(row);
        shown_.push_back(row);
    }
}

QString CheckList::PlainText() const {
    QStringList lines{heading_->text()};
    for (QWidget* row : shown_) {
        for (const QLabel* label : row->findChildren<QLabel*>()) {
            const QVariant plain = label->property(kPlainProperty);
            if (plain.isValid()) lines << QStringLiteral("• ") + plain.toString();
        }
    }
    return lines.join(u'\n');
}

}  // namespace ui
