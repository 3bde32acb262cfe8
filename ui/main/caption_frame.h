#pragma once

#include <QGroupBox>

namespace ui {

// A frame whose caption sits on the frame line, which the caption (its
// trailing blanks included) interrupts, so that small labels can be laid into
// the gap after the caption's text.
class CaptionFrame : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
