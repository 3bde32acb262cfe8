#include "ui/main/caption_frame.h"

#include <QPainter>

namespace ui {

CaptionFrame::~CaptionFrame() = default;

StaticText* CaptionFrame::AddText(const QString& text, const QFont& font, const QColor& colour,
                                  QPoint position) {
    texts_.push_back(std::make_unique<StaticText>(this, text, font, colour, position));
    return texts_.back().get();
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int lineY = metrics.height() / 2;
    constexpr int kCaptionLeft = 6;
    const int captionWidth = metrics.horizontalAdvance(title()) + 2;

    const QColor line = palette().color(QPalette::Mid);
    painter.setPen(line);
    // The outline lies on the frame's edges: its right line in the last column,
    // its bottom line in the last row.
    const QRect box(0, lineY, width(), height() - lineY);
    // The frame, with a gap for the caption in its top line.
    painter.drawLine(box.left(), box.top(), kCaptionLeft - 1, box.top());
    painter.drawLine(kCaptionLeft + captionWidth, box.top(), box.right(), box.top());
    painter.drawLine(box.right(), box.top(), box.right(), box.bottom());
    painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
    painter.drawLine(box.left(), box.top(), box.left(), box.bottom());

    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRect(kCaptionLeft + 1, 0, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, title());

    for (const auto& text : texts_) text->Paint(painter);
}

}  // namespace ui
