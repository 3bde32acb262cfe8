#pragma once

#include <QLabel>

namespace ui {

// A label or picture that reports a click (the link labels and link pictures).
class ClickableLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ui
