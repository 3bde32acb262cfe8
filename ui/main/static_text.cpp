#include "ui/main/static_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace ui {

StaticText::StaticText(QWidget* host, const QString& text, const QFont& font, const QColor& colour,
                       QPoint position)
    : host_(host), text_(text), font_(font), colour_(colour), position_(position) {}

QRect StaticText::geometry() const {
    if (!size_.isValid()) {
        const QFontMetrics metrics(font_);
        size_ = QSize(metrics.horizontalAdvance(text_), metrics.height());
    }
    return QRect(position_, size_);
}

void StaticText::Repaint(const QRect& before) const { host_->update(before.united(geometry())); }

void StaticText::setText(const QString& text) {
    if (text == text_) return;
    const QRect before = geometry();
    text_ = text;
    size_ = QSize();
    Repaint(before);
}

void StaticText::move(QPoint position) {
    // While the window is being built nothing is on screen to repaint, and the
    // text need not be measured yet.
    if (!host_->isVisible()) {
        position_ = position;
        return;
    }
    const QRect before = geometry();
    position_ = position;
    Repaint(before);
}

void StaticText::Paint(QPainter& painter) const {
    if (text_.isEmpty()) return;
    painter.setFont(font_);
    painter.setPen(colour_);
    // Left-aligned and vertically centred in a line of the font's height, as a
    // label sized to its text shows it.
    const int height = QFontMetrics(font_).height();
    painter.drawText(QRect(position_, QSize(1, height)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text_);
}

}  // namespace ui
