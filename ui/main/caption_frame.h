#pragma once

#include "ui/main/static_text.h"

#include <QGroupBox>

#include <memory>
#include <vector>

namespace ui {

// A frame whose caption sits on the frame line, which the caption (its
// trailing blanks included) interrupts, so that small labels can be laid into
// the gap after the caption's text. It also draws the static texts of its rows.
class CaptionFrame : public QGroupBox {
    Q_OBJECT

  public:
    using QGroupBox::QGroupBox;
    ~CaptionFrame() override;

    StaticText* AddText(const QString& text, const QFont& font, const QColor& colour,
                        QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<std::unique_ptr<StaticText>> texts_;
};

}  // namespace ui
