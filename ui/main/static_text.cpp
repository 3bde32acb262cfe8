#include "ui/main/static_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace ui {

StaticText::StaticText(QWidget* host, const QString& text, const QFont& font, const QColor& colour,
                       QPoint position)
    : host_(host), text_(text), font_(font), colour_(colour), geometry_(position, QSize()) {
    Resize();
}

void StaticText::Resize() {
    const QFontMetrics metrics(font_);
    geometry_.setSize(QSize(metrics.horizontalAdvance(text_), metrics.height()));
}

void StaticText::setText(const QString& text) {
    if (text == text_) return;
    const QRect before = geometry_;
    text_ = text;
    Resize();
    host_->update(before.united(geometry_));
}

void StaticText::move(QPoint position) {
    const QRect before = geometry_;
    geometry_.moveTopLeft(position);
    host_->update(before.united(geometry_));
}

void StaticText::Paint(QPainter& painter) const {
    if (text_.isEmpty()) return;
    painter.setFont(font_);
    painter.setPen(colour_);
    painter.drawText(geometry_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text_);
}

}  // namespace ui
